#pragma once
// The game executable run as a child process, as a person runs it: its arguments, its environment with
// changes (DISPLAY and WAYLAND_DISPLAY removed unless a run sets them, so a run is the same on a desktop
// and in CI), and what it printed on standard output and error together. Start and Finish for a copy that
// runs while the test does something else; Run for one that is waited for. Header only, platform layer.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace test_support {

struct GameRun {
    int status = -1;     // exit status; -1 when the child did not exit normally (or never started)
    std::string output;  // standard output and error together
};

// Variables to set (a value) or remove (nullopt) for the child, over this process's environment.
using Environment = std::map<std::string, std::optional<std::string>>;

// Starts `executable` with `args`; its standard output and error go to `out` (read them with Finish).
inline pid_t StartGame(const std::string& executable, const std::vector<std::string>& args, int& out,
                       Environment env = {}) {
    env.emplace("DISPLAY", std::nullopt);
    env.emplace("WAYLAND_DISPLAY", std::nullopt);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!env.count(entry.substr(0, entry.find('=')))) environment.push_back(entry);
    }
    for (const auto& [name, value] : env)
        if (value) environment.push_back(name + "=" + *value);
    std::vector<std::string> all = {executable};
    all.insert(all.end(), args.begin(), args.end());
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> p;
        for (std::string& s : strings) p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> argv = pointers(all), envp = pointers(environment);

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t pid = -1;
    if (posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    out = pipeEnds[0];
    if (pid < 0) ::close(out);
    return pid;
}

// Reads what the started game prints until it exits, and its exit status.
inline GameRun FinishGame(pid_t pid, int out) {
    GameRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out, buffer, sizeof buffer)) > 0;) run.output.append(buffer, size_t(n));
    ::close(out);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline GameRun RunGame(const std::string& executable, const std::vector<std::string>& args,
                       Environment env = {}) {
    int out = -1;
    const pid_t pid = StartGame(executable, args, out, std::move(env));
    if (pid < 0) return {};
    return FinishGame(pid, out);
}

}  // namespace test_support
