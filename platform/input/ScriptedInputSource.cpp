/*
 * Hands over the events scheduled for the current poll, then the pushed ones, each once, and
 * advances the poll count.
 */
#include "platform/input/ScriptedInputSource.h"

namespace platform {

void ScriptedInputSource::Drain(std::vector<InputEvent>& out) {
    if (auto it = scheduled_.find(poll_); it != scheduled_.end()) {
        out.insert(out.end(), it->second.begin(), it->second.end());
        scheduled_.erase(it);
    }
    out.insert(out.end(), now_.begin(), now_.end());
    now_.clear();
    ++poll_;
}

}  // namespace platform
