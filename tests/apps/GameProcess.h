#pragma once
// Runs the game executable as a child process with its own arguments and environment changes, and gives
// back its exit status and what it printed. The child never sees a display (DISPLAY and WAYLAND_DISPLAY
// are removed unless a case sets them), so a run is the same on a desktop and in CI.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace game::testing {

struct GameRun {
    int status = -1;  // exit status; -1 when the child did not exit normally
    std::string out;
    std::string err;
};

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// env: variables to set (a value) or remove (nullopt), over this process's environment.
inline GameRun RunGame(const std::filesystem::path& executable, const std::vector<std::string>& args,
                       const std::filesystem::path& scratch,
                       std::map<std::string, std::optional<std::string>> env = {}) {
    env.emplace("DISPLAY", std::nullopt);
    env.emplace("WAYLAND_DISPLAY", std::nullopt);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!env.count(entry.substr(0, entry.find('=')))) environment.push_back(entry);
    }
    for (const auto& [name, value] : env)
        if (value) environment.push_back(name + "=" + *value);

    std::vector<std::string> argv = {executable.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> p;
        for (std::string& s : strings) p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> argvP = pointers(argv), envP = pointers(environment);

    std::filesystem::create_directories(scratch);
    const std::filesystem::path outFile = scratch / "stdout.txt", errFile = scratch / "stderr.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    GameRun run;
    pid_t pid = -1;
    if (posix_spawn(&pid, argvP[0], &files, nullptr, argvP.data(), envP.data()) == 0) {
        int wstatus = 0;
        if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
    }
    posix_spawn_file_actions_destroy(&files);
    run.out = ReadAll(outFile);
    run.err = ReadAll(errFile);
    return run;
}

}  // namespace game::testing
