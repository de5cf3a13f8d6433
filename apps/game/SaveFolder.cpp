/*
 * Decides where this run's preferences live and installs the store for them, in memory or in a
 * file guarded by a directory lock. Opening a file goes through inspection, lock, then store, and
 * each step can refuse with a message and a false result before anything is installed. The lock
 * stays with the object, so it must outlive all use of the file store.
 */
#include "apps/game/SaveFolder.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/window/GameWindow.h"

namespace game {

namespace {

using platform::StoreHealth;
using platform::StoreStatus;

constexpr char kTitle[] = "ZOV Game";

void Refuse(const std::string& text, bool window) {
    std::fprintf(stderr, "zov_game: %s\n", text.c_str());
    if (window) platform::GameWindow::ShowMessage(platform::GameWindow::MessageKind::Error, kTitle, text);
}

std::string CannotKeep(const std::filesystem::path& where, const std::string& cause) {
    return "saved data cannot be kept in " + where.string() + ": " + cause +
           ". Nothing was changed there; choose another folder with --data-dir DIR, or play without saving "
           "with --no-save.";
}

}  // namespace

bool SaveFolder::Open(const std::filesystem::path& dir, bool noSave, bool window) {
    // Returns before dir is looked at, so no lock is taken and the folder plays no part in the
    // session.
    if (noSave) {
        platform::Log::Info("--no-save: playing without saving; nothing of this session is kept");
        platform::PlayerPrefs::Install(platform::PreferenceStore::OpenInMemory());
        return true;
    }
    const std::filesystem::path file = dir / platform::kPreferenceFileName;
    // Every check before the lock file is made: a folder refused here is left exactly as it was.
    const StoreHealth found = platform::PreferenceStore::Inspect(file);
    if (!found.Keeps()) {
        Refuse(CannotKeep(found.where, found.cause), window);
        return false;
    }
    std::string why;
    // The lock comes before the store is opened, so two copies of the game don't both open the
    // same file. A folder in use gets its own message, since closing the other copy cures it.
    switch (lock_.Acquire(dir, &why)) {
        case platform::DataDirectoryLock::Result::Held:
            break;
        case platform::DataDirectoryLock::Result::InUse:
            Refuse("the data directory " + dir.string() +
                       " is in use by another copy of the game; close that one first, or choose another "
                       "folder with --data-dir DIR.",
                   window);
            return false;
        case platform::DataDirectoryLock::Result::Failed:
            Refuse(CannotKeep(dir, why), window);
            return false;
    }
    // What the store says while it opens is held back: if it cannot keep the session, the one message
    // below says so instead.
    std::vector<platform::LogLine> lines;
    // The temporary sink holds a reference to the local lines, so the previous one must be put
    // back before this function returns.
    platform::Log::Sink previous =
        platform::Log::SetSink([&lines](const platform::LogLine& line) { lines.push_back(line); });
    std::unique_ptr<platform::PreferenceStore> store = platform::PreferenceStore::OpenFile(file);
    platform::Log::SetSink(previous);
    // Health is asked again because the earlier inspection ran before the lock was held and before
    // the file was really opened.
    const StoreHealth& health = store->Health();
    if (!health.Keeps()) {
        Refuse(CannotKeep(health.where.empty() ? file : health.where, health.cause), window);
        return false;
    }
    // The store can keep the session, so its held-back lines now go to the previous sink in their
    // original order.
    for (const platform::LogLine& line : lines)
        if (previous) previous(line);
    if (health.status == StoreStatus::MovedAside && window)
        platform::GameWindow::ShowMessage(
            platform::GameWindow::MessageKind::Warning, kTitle,
            "The saved game in " + file.string() + " could not be read (" + health.cause +
                "). It was moved aside to " + health.movedAside.string() +
                ", and a new save was started with the " + std::to_string(health.salvaged) +
                " values that could still be read.");
    // Ownership passes to PlayerPrefs here, which is why everything read from health comes
    // earlier.
    platform::PlayerPrefs::Install(std::move(store));
    return true;
}

SaveFolder::~SaveFolder() {
    // This body runs before lock_ is destroyed, so the file store is uninstalled while the
    // directory is still held. After --no-save no lock is held and the in-memory store stays
    // installed.
    if (lock_.Held()) platform::PlayerPrefs::Install(nullptr);
}

bool SaveFolder::Finish() {
    // Works on the installed store, so call it after Open has succeeded and before this object is
    // destroyed.
    return platform::PlayerPrefs::Store().WriteWaiting(platform::PreferenceStore::kQuitWait);
}

}  // namespace game
