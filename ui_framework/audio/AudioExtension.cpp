/*
 * Returns a batch of pooled sounds; handles whose item is gone are skipped, and clearing the list
 * keeps the caller from touching items that may be reused.
 */
#include "ui_framework/audio/AudioExtension.h"

namespace ZOVExtension::Audio {

void AudioExtension::Recyle(std::vector<platform::Handle<AudioItem>>& items) {
    for (const auto& handle : items)
        if (AudioItem* item = handle.Get()) item->Recyle();
    items.clear();
}

}  // namespace ZOVExtension::Audio
