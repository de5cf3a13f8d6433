#include "platform/prefs/PreferenceStore.h"

#include "tests/platform/prefs/TempDirectory.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace platform {
namespace {

// Reads one acknowledged index; false at the end of the pipe.
bool ReadAck(int fd, int32_t& index) {
    auto* bytes = reinterpret_cast<char*>(&index);
    size_t got = 0;
    while (got < sizeof index) {
        const ssize_t n = ::read(fd, bytes + got, sizeof index - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// The child: sets "k<i>" = i and reports i once the set has returned. It leaves with _exit so that no
// test-framework or sanitizer teardown runs in the copy of the test process.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int fd) {
    auto store = PreferenceStore::OpenFile(file);
    for (int32_t i = 0; i < 1'000'000; ++i) {
        store->SetInt("k" + std::to_string(i), i);
        if (::write(fd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(1);
    }
    ::_exit(0);
}

// Every set that has returned must survive the process being killed at an arbitrary moment.
TEST(PreferenceStoreDurability, AcknowledgedSetsSurviveKill) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        testing::TempDirectory dir;
        const auto file = dir / "prefs.sqlite3";
        const int32_t waitFor = std::uniform_int_distribution<int32_t>(1, 1500)(random);

        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteUntilKilled(file, fds[1]);
        }
        ::close(fds[1]);

        int32_t lastAck = -1, index = 0;
        while (lastAck + 1 < waitFor && ReadAck(fds[0], index)) lastAck = index;
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Acknowledgements written before the kill landed are still in the pipe.
        while (ReadAck(fds[0], index)) lastAck = index;
        ::close(fds[0]);
        ASSERT_GE(lastAck + 1, waitFor) << "the child stopped early";

        auto store = PreferenceStore::OpenFile(file);
        int32_t missing = 0;
        for (int32_t i = 0; i <= lastAck; ++i)
            if (store->GetInt("k" + std::to_string(i), -1) != i) ++missing;
        EXPECT_EQ(missing, 0) << "of " << lastAck + 1 << " acknowledged sets";
    }
}

}  // namespace
}  // namespace platform
