#pragma once
// Another program holding the game's store: the sqlite3 shell, started on the file, takes and gives back a
// write transaction on command, as a user looking into the save (or a backup tool) would. Each call returns
// once the shell has done it. Header only, so the platform's tests use it without the game's libraries.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

extern char** environ;

namespace soak {

class StoreLocker {
  public:
    explicit StoreLocker(const std::filesystem::path& file) {
        int in[2], out[2];
        if (::pipe(in) != 0) return;
        if (::pipe(out) != 0) {
            ::close(in[0]), ::close(in[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string path = file.string();
        // -bail: a command that fails ends the shell, so its marker never comes and the call says false.
        char shell[] = "sqlite3", batch[] = "-batch", bail[] = "-bail";
        char* argv[] = {shell, batch, bail, path.data(), nullptr};
        if (posix_spawnp(&pid_, "sqlite3", &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        commands_ = ::fdopen(in[1], "w");
        replies_ = ::fdopen(out[0], "r");
        // Waits for a lock the game holds for the moment of one set.
        running_ = pid_ > 0 && Run(".timeout 5000");
    }
    ~StoreLocker() {
        if (commands_) std::fclose(commands_);  // end of input: the shell rolls back and leaves
        if (replies_) std::fclose(replies_);
        if (pid_ > 0) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    StoreLocker(const StoreLocker&) = delete;
    StoreLocker& operator=(const StoreLocker&) = delete;

    // False when the shell could not be started (the sqlite3 package is missing).
    bool Running() const { return running_; }
    bool Lock() { return Run("BEGIN IMMEDIATE"); }
    bool Unlock() { return Run("ROLLBACK"); }

  private:
    // Runs the command, then a marker query, and reads up to the marker's line: the command is done.
    bool Run(const std::string& command) {
        if (!commands_ || !replies_) return false;
        const bool dot = command.front() == '.';
        std::fprintf(commands_, "%s%s\nSELECT 'done';\n", command.c_str(), dot ? "" : ";");
        std::fflush(commands_);
        char line[256];
        while (std::fgets(line, sizeof line, replies_))
            if (std::string(line) == "done\n") return true;
        return false;
    }

    pid_t pid_ = -1;
    std::FILE* commands_ = nullptr;
    std::FILE* replies_ = nullptr;
    bool running_ = false;
};

}  // namespace soak
