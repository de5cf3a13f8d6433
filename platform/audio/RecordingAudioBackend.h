#pragma once
// The silent back-end of tests and headless runs: it plays nothing and keeps a journal of every call, so a
// test can ask what was played, on which source, and at what gain. The journal keeps the latest
// kJournalLimit calls, so an hours-long headless run does not grow it without end; its room is set aside at
// once and entries hold their clip, so a call allocates nothing.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

class RecordingAudioBackend final : public AudioBackend {
  public:
    enum class Call { Start, Pause, Resume, Stop };
    static constexpr size_t kJournalLimit = 1 << 16;
    struct Entry {
        Call call;
        VoiceId voice;
        InstanceId source;
        std::shared_ptr<const AudioClip> clip;
        float offset;  // Start only
        bool loop;     // Start only
    };

    RecordingAudioBackend();

    void Start(const VoiceStart& start) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;

    const std::vector<Entry>& Journal() const { return journal_; }
    void ClearJournal() { journal_.clear(); }
    // Starts of this clip (by name) in the journal.
    int StartCount(const std::string& clip) const;
    // Voices started and not yet stopped.
    int LiveVoices() const { return static_cast<int>(voices_.size()); }
    // The last gain given to a voice; -1 when the voice is not live.
    float GainOf(VoiceId voice) const;

  private:
    void Record(Entry entry);

    struct Voice {
        VoiceId voice;
        InstanceId source;
        std::shared_ptr<const AudioClip> clip;
        float gain;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    std::vector<Entry> journal_;
    std::vector<Voice> voices_;  // live voices, few at a time
};

}  // namespace platform
