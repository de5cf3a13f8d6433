/*
 * Forwards both factories to SqlitePreferenceStore, so code that includes only the interface gets
 * a store without naming the SQLite class.
 */
#include "platform/prefs/PreferenceStore.h"

#include "platform/prefs/SqlitePreferenceStore.h"

namespace platform {

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    return SqlitePreferenceStore::OpenInMemory();
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const std::filesystem::path& file) {
    return SqlitePreferenceStore::OpenFile(file);
}

}  // namespace platform
