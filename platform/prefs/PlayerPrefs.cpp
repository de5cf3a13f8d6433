#include "platform/prefs/PreferenceStore.h"

namespace platform {

namespace {
std::unique_ptr<PreferenceStore>& Installed() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

void PlayerPrefs::Install(std::unique_ptr<PreferenceStore> store) {
    if (!store) store = PreferenceStore::OpenInMemory();
    // The new store is opened before the old one closes, so reinstalling the same file works.
    Installed() = std::move(store);
}

PreferenceStore& PlayerPrefs::Store() {
    auto& store = Installed();
    if (!store) store = PreferenceStore::OpenInMemory();
    return *store;
}

}  // namespace platform
