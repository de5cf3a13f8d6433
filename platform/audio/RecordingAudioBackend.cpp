/*
 * Writes starts, pauses, resumes and stops to a bounded journal, beside a table of the live
 * voices. The table supplies the source and clip name for the later entries, so a call on a voice
 * that is not in it records nothing. Gain changes update the table alone and leave no journal
 * entry.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <cstddef>
#include <utility>

namespace platform {

void RecordingAudioBackend::Start(const VoiceStart& start) {
    // A start without a clip is still recorded and counted as live, under an empty name.
    const std::string clip = start.clip ? start.clip->name() : std::string();
    Record(Entry{Call::Start, start.voice, start.source, clip, start.offset, start.loop});
    voices_[start.voice] = Voice{start.source, clip, start.gain};
}

void RecordingAudioBackend::Pause(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Record(Entry{Call::Pause, voice, it->second.source, it->second.clip, 0.0f, false});
}

void RecordingAudioBackend::Resume(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Record(Entry{Call::Resume, voice, it->second.source, it->second.clip, 0.0f, false});
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Record(Entry{Call::Stop, voice, it->second.source, it->second.clip, 0.0f, false});
    // Erased last, because the entry above copies its source and clip through the iterator.
    voices_.erase(it);
}

void RecordingAudioBackend::SetGain(VoiceId voice, float gain) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

// A journal that has reached 65536 entries loses its oldest 32768, and the new one makes 32769.
void RecordingAudioBackend::Record(Entry entry) {
    // Dropping the older half at once keeps the cost of trimming spread thin over many calls.
    if (journal_.size() >= kJournalLimit)
        journal_.erase(journal_.begin(), journal_.begin() + static_cast<std::ptrdiff_t>(kJournalLimit / 2));
    journal_.push_back(std::move(entry));
}

// Starts already trimmed or cleared from the journal are not counted.
int RecordingAudioBackend::StartCount(const std::string& clip) const {
    int n = 0;
    for (const auto& e : journal_)
        if (e.call == Call::Start && e.clip == clip) ++n;
    return n;
}

float RecordingAudioBackend::GainOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1.0f : it->second.gain;
}

}  // namespace platform
