/*
 * Plays nothing: calls go into a bounded journal, while a separate list tracks the live voices and
 * their gain. Start adds a voice to that list and Stop takes it out. Pause, Resume and Stop look
 * the voice up there to fill in its source and clip, so for a voice that is not live they leave no
 * entry.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include "platform/audio/AudioClip.h"

#include <cstddef>
#include <utility>

namespace platform {

RecordingAudioBackend::RecordingAudioBackend() {
    // Address space only until used; no call of a long run moves the journal.
    journal_.reserve(kJournalLimit);
}

RecordingAudioBackend::Voice* RecordingAudioBackend::Find(VoiceId voice) {
    for (Voice& v : voices_)
        if (v.voice == voice) return &v;
    return nullptr;
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::Find(VoiceId voice) const {
    return const_cast<RecordingAudioBackend*>(this)->Find(voice);
}

// Starting an id that is still live is journaled again but overwrites its voice, so LiveVoices
// counts it once.
void RecordingAudioBackend::Start(const VoiceStart& start) {
    Record(Entry{Call::Start, start.voice, start.source, start.clip, start.offset, start.loop});
    if (Voice* v = Find(start.voice))
        *v = Voice{start.voice, start.source, start.clip, start.gain};
    else
        voices_.push_back(Voice{start.voice, start.source, start.clip, start.gain});
}

void RecordingAudioBackend::Pause(VoiceId voice) {
    if (const Voice* v = Find(voice)) Record(Entry{Call::Pause, voice, v->source, v->clip, 0.0f, false});
}

void RecordingAudioBackend::Resume(VoiceId voice) {
    if (const Voice* v = Find(voice)) Record(Entry{Call::Resume, voice, v->source, v->clip, 0.0f, false});
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    // Journaled first, because the next line overwrites the voice v points at. The last voice
    // fills the gap, so the list does not keep start order.
    Record(Entry{Call::Stop, voice, v->source, v->clip, 0.0f, false});
    *v = std::move(voices_.back());
    voices_.pop_back();
}

void RecordingAudioBackend::SetGain(VoiceId voice, float gain) {
    if (Voice* v = Find(voice)) v->gain = gain;
}

// At 65536 entries the oldest 32768 go, and the new one makes 32769.
void RecordingAudioBackend::Record(Entry entry) {
    // Dropping the older half at once keeps the cost of trimming spread thin over many calls.
    if (journal_.size() >= kJournalLimit)
        journal_.erase(journal_.begin(), journal_.begin() + static_cast<std::ptrdiff_t>(kJournalLimit / 2));
    journal_.push_back(std::move(entry));
}

int RecordingAudioBackend::StartCount(const std::string& clip) const {
    int n = 0;
    for (const auto& e : journal_)
        if (e.call == Call::Start && (e.clip ? e.clip->name() : std::string()) == clip) ++n;
    return n;
}

float RecordingAudioBackend::GainOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->gain : -1.0f;
}

}  // namespace platform
