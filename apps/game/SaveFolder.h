#pragma once
// The run's saved data. Before play the data directory and its store file are checked, the directory is
// locked against a second copy of the game, and the preference store is installed. A session that could
// not be kept never starts: one message names the path and the cause (on standard error and, with a
// window, in a message box), nothing in the directory is changed, and the caller exits with
// kExitCannotSave. --no-save plays on a store in memory instead, and says so.

#include <filesystem>

#include "platform/prefs/DataDirectory.h"

namespace game {

class SaveFolder {
  public:
    static constexpr int kExitCannotSave = 1;

    SaveFolder() = default;
    // Closes the store (writing what waits) before the directory's lock goes, so a copy of the game started
    // next never opens a store this one still writes.
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // False (after the message) when the session could not be kept in `dir`.
    bool Open(const std::filesystem::path& dir, bool noSave, bool window);
    // At quit, before the game's objects go: writes what still waits for another program's lock (for up to
    // PreferenceStore::kQuitWait). False when some of it was lost (logged). The store stays installed for
    // what the objects write as they go; the directory stays locked until this object goes.
    bool Finish();

  private:
    platform::DataDirectoryLock lock_;
};

}  // namespace game
