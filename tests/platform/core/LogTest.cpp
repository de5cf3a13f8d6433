#include "platform/core/Log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(LogTest, ColourTagsBecomeAnsiOrAreRemoved) {
    struct Case {
        const char* text;
        const char* plain;
        const char* ansi;
    };
    const Case cases[] = {
        {"<color=#FF00FF>[Ad Manager] InitAds</color>", "[Ad Manager] InitAds",
         "\x1b[95m[Ad Manager] InitAds\x1b[0m"},
        {"<color=#00FF00>init</color> done", "init done", "\x1b[92minit\x1b[0m done"},
        // Yellow of the sheet reader, an alpha byte, a dim colour, a name.
        {"<color=#FFEB04>sheet</color>", "sheet", "\x1b[93msheet\x1b[0m"},
        {"<color=#FF000080>red</color>", "red", "\x1b[91mred\x1b[0m"},
        {"<color=#800000>dark</color>", "dark", "\x1b[31mdark\x1b[0m"},
        {"<color=green>ok</color>", "ok", "\x1b[92mok\x1b[0m"},
        // Nested: the outer colour comes back after the inner tag.
        {"<color=red>a<color=blue>b</color>c</color>", "abc", "\x1b[91ma\x1b[94mb\x1b[0m\x1b[91mc\x1b[0m"},
        // A colour that is not understood is removed, without a colour.
        {"<color=#XYZ>x</color>", "x", "x"},
        // An unclosed tag is reset at the end of the line; a stray closing tag goes.
        {"<color=red>open", "open", "\x1b[91mopen\x1b[0m"},
        {"stray</color>", "stray", "stray"},
        // Text that only looks like markup is kept.
        {"a < b <b>bold</b> <color=red", "a < b <b>bold</b> <color=red", "a < b <b>bold</b> <color=red"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Log::ForTerminal(c.text, false), c.plain) << c.text;
        EXPECT_EQ(Log::ForTerminal(c.text, true), c.ansi) << c.text;
    }
}

// Restores NO_COLOR and the print level as they were.
class LogPrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* v = std::getenv("NO_COLOR")) noColor_ = v;
        unsetenv("NO_COLOR");
        level_ = Log::PrintLevel();
    }
    void TearDown() override {
        if (noColor_)
            setenv("NO_COLOR", noColor_->c_str(), 1);
        else
            unsetenv("NO_COLOR");
        Log::SetPrintLevel(level_);
    }

    // Prints the lines through a stream on `writeFd` and returns what arrives on `readFd`.
    static std::string PrintThrough(int writeFd, int readFd, std::initializer_list<LogLine> lines) {
        std::FILE* out = fdopen(writeFd, "w");
        EXPECT_NE(out, nullptr);
        if (!out) return {};
        for (const LogLine& line : lines) Log::PrintTo(out, line);
        std::fflush(out);
        std::string got;
        fcntl(readFd, F_SETFL, fcntl(readFd, F_GETFL) | O_NONBLOCK);
        char buffer[512];
        for (ssize_t n; (n = read(readFd, buffer, sizeof buffer)) > 0;)
            got.append(buffer, static_cast<size_t>(n));
        std::fclose(out);
        return got;
    }

    static std::string ToPipe(std::initializer_list<LogLine> lines) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const std::string got = PrintThrough(fds[1], fds[0], lines);
        close(fds[0]);
        return got;
    }

    static std::string ToTerminal(std::initializer_list<LogLine> lines) {
        int master = -1, slave = -1;
        termios raw{};
        cfmakeraw(&raw);  // no newline translation: the bytes arrive as written
        EXPECT_EQ(openpty(&master, &slave, nullptr, &raw, nullptr), 0);
        const std::string got = PrintThrough(slave, master, lines);
        close(master);
        return got;
    }

    std::optional<std::string> noColor_;
    LogLevel level_ = LogLevel::Info;
};

const LogLine kTagged{LogLevel::Info, "<color=#FF00FF>[Ad Manager] Show banner</color>"};
const LogLine kWarning{LogLevel::Warning, "<color=red>careful</color>"};

TEST_F(LogPrintTest, PipeGetsPlainTextTerminalGetsColours) {
    EXPECT_EQ(ToPipe({kTagged, kWarning}), "[Ad Manager] Show banner\n[warn] careful\n");
    EXPECT_EQ(ToTerminal({kTagged, kWarning}),
              "\x1b[95m[Ad Manager] Show banner\x1b[0m\n[warn] \x1b[91mcareful\x1b[0m\n");
}

TEST_F(LogPrintTest, NoColorKeepsTheTerminalPlainUnlessEmpty) {
    setenv("NO_COLOR", "1", 1);
    EXPECT_EQ(ToTerminal({kTagged}), "[Ad Manager] Show banner\n");
    // An empty NO_COLOR does not count.
    setenv("NO_COLOR", "", 1);
    EXPECT_EQ(ToTerminal({kTagged}), "\x1b[95m[Ad Manager] Show banner\x1b[0m\n");
}

TEST_F(LogPrintTest, DebugLinesOnlyAtTheDebugPrintLevel) {
    const LogLine chatter{LogLevel::Debug, "Get cam"};
    EXPECT_EQ(ToPipe({chatter, kWarning}), "[warn] careful\n");
    Log::SetPrintLevel(LogLevel::Debug);
    EXPECT_EQ(ToPipe({chatter, kWarning}), "[debug] Get cam\n[warn] careful\n");
    Log::SetPrintLevel(LogLevel::Error);
    EXPECT_EQ(ToPipe({chatter, kWarning}), "");
}

// A sink takes lines from its lowest level up, and Wants says what would reach anything: with the default
// sink, only what it prints. A capture put in its place gets everything and gives the lowest level back.
TEST_F(LogPrintTest, WantsWhatTheSinkTakesAndTheDefaultSinkPrints) {
    std::vector<LogLevel> got;
    const LogLevel previousLowest = Log::SinkLowest();
    Log::Sink previous =
        Log::SetSink([&](const LogLine& line) { got.push_back(line.level); }, LogLevel::Warning);
    EXPECT_FALSE(Log::Wants(LogLevel::Info));
    EXPECT_TRUE(Log::Wants(LogLevel::Warning));
    Log::Info("chatter");
    Log::Error("fault");
    EXPECT_EQ(got, std::vector<LogLevel>{LogLevel::Error});
    {
        LogCapture capture;
        EXPECT_TRUE(Log::Wants(LogLevel::Debug));
        Log::Debug("trace");
        EXPECT_TRUE(capture.Contains("trace"));
    }
    EXPECT_EQ(Log::SinkLowest(), LogLevel::Warning);

    Log::SetSink(&Log::PrintToStderr);
    Log::SetPrintLevel(LogLevel::Info);
    EXPECT_FALSE(Log::Wants(LogLevel::Debug));
    EXPECT_TRUE(Log::Wants(LogLevel::Info));
    Log::SetPrintLevel(LogLevel::Debug);
    EXPECT_TRUE(Log::Wants(LogLevel::Debug));
    Log::SetSink(std::move(previous), previousLowest);
}

}  // namespace
}  // namespace platform
