/*
 * Reads sheets through SheetReader from a local HTTP server and from files, and checks the parsed
 * cells, the failures, the log lines and the built addresses. Both sources share one temporary
 * folder, so the same content can be compared across them. Read starts a request and steps the
 * runtime until the callback has delivered a sheet or null. The base address and time limit are
 * static: a test sets the address before reading, and the fixture's destructor puts both back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/sheet/SheetReader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/net/Http.h"
#include "platform/system/Application.h"
#include "tests/support/LocalHttpServer.h"

namespace ZOVExtension {
namespace {

// The log checks search for the first word of this key, so a changed key must keep it.
constexpr const char* kKey = "SECRET-key_123";
constexpr const char* kSheet = "sheet-1";
// The space matters: the file on disk has it as it is, while the address must carry %20.
constexpr const char* kName = "Tuning 1";
constexpr const char* kTuning = R"({"range": "Tuning!A1:D9", "majorDimension": "ROWS", "values": [
    ["speed", "5"], ["names", "a", " b "], ["  padded  ", "  x  "], ["lonely"], ["pair", "1"]]})";

// One folder laid out as the values service's paths serves both the local server and the file source.
class SheetReaderTest : public ::testing::Test {
  protected:
    SheetReaderTest() {
        platform::Random::Seed(1234);
        // The server's port is part of the folder name, which keeps test runs going on at the same
        // time apart.
        folder = std::filesystem::temp_directory_path() / ("zov-sheets-" + std::to_string(server.port()));
        Write(kSheet, kName, kTuning);
        // The 5 is a number where the reader expects text, so this is valid JSON but not an
        // acceptable sheet.
        Write(kSheet, "Broken", "{\"values\": [[\"speed\", 5]]}");
        Write(kSheet, "Not JSON", "<html>");
        server.ServeDirectory(folder);
        server.Route("/v4/spreadsheets/down/values/Tuning%201", 500, "{}");
        server.Silent("/v4/spreadsheets/slow/values/Tuning%201");
        // A short limit, because the silent route above is only ended by running into it.
        SheetReader::SetTimeLimit(0.3);
    }
    ~SheetReaderTest() override {
        SheetReader::SetBaseAddress("");
        SheetReader::SetTimeLimit(10.0);
        platform::Application::SetOpener({});
        std::filesystem::remove_all(folder);
    }

    void Write(const std::string& id, const std::string& name, const std::string& text) {
        // On disk the names are as they are; in the address they are encoded.
        const auto dir = folder / "v4" / "spreadsheets" / id / "values";
        std::filesystem::create_directories(dir);
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // anything reads it.
        std::ofstream(dir / name) << text;
    }
    std::string FileBase() const { return "file://" + folder.string(); }

    // Reads and steps until the callback has run; `calls` counts how often it ran.
    std::shared_ptr<SheetData> Read(const std::string& id, const std::string& name, int* calls = nullptr) {
        std::shared_ptr<SheetData> got;
        int ran = 0;
        // The callback refers to locals of this function, so it has to run before Read returns.
        SheetReader::ReadFromSheet(kKey, id, name, [&](std::shared_ptr<SheetData> sheet) {
            ++ran;
            got = std::move(sheet);
        });
        // Stepping and waiting take turns, because an answer that came in during the wait is
        // handed over by a later step. The loop does not stop at the first callback, so a second
        // one would be counted and fail the check below.
        for (int i = 0; i < 5; ++i) {
            rt.Step();
            platform::Http::WaitUntilAnswered(5.0);
        }
        EXPECT_EQ(ran, 1) << "the callback runs once";
        if (calls) *calls = ran;
        return got;
    }

    // Declared before the runtime and so destroyed after it: the server is still there while the
    // runtime shuts down.
    tests::LocalHttpServer server;
    std::filesystem::path folder;
    platform::Runtime rt{std::make_unique<platform::ManualClock>(1.0 / 60.0)};
};

void ExpectTuning(const SheetData& sheet) {
    EXPECT_EQ(sheet.range, "Tuning!A1:D9");
    EXPECT_EQ(sheet.majorDimension, "ROWS");
    EXPECT_EQ(sheet.GetValue("speed"), "5");
    // Three cells make a key and a list of two. The row for "speed" has two cells, so GetValue
    // answers it and GetValues stays empty.
    EXPECT_EQ(sheet.GetValues("names"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(sheet.GetValues("speed").empty()) << "two cells: a value, not a list";
    EXPECT_EQ(sheet.GetValue("padded"), "x") << "cells are trimmed";
    EXPECT_EQ(sheet.GetValue("missing"), "");
    EXPECT_EQ(sheet.GetValue("lonely"), "") << "a row of one cell has no value";
    EXPECT_EQ(sheet.GetValue("pair"), "1");
}

TEST_F(SheetReaderTest, TheServerAndTheFileSourceGiveTheSameSheet) {
    // The file base ends in a slash here and has none in other tests, so the reader must accept
    // both without doubling or losing it.
    for (const std::string& base : {server.Url(""), FileBase() + "/"}) {
        SCOPED_TRACE(base);
        SheetReader::SetBaseAddress(base);
        platform::LogCapture log;
        const auto sheet = Read(kSheet, kName);
        ASSERT_TRUE(sheet);
        ExpectTuning(*sheet);
        EXPECT_TRUE(log.Contains("Request data from: " + SheetReader::GetShownLink(kSheet, kName)));
        EXPECT_TRUE(log.Contains("Requested data from: "));
        EXPECT_TRUE(log.Contains("[Sheet value] speed: 5"));
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
    }
    // The key reaches the service, in the query of an encoded address.
    ASSERT_EQ(server.Requests().size(), 1u);
    // Only the first pass went through the server; the second read the file, which is why one
    // request is recorded.
    EXPECT_EQ(server.Requests()[0], "/v4/spreadsheets/sheet-1/values/Tuning%201?key=SECRET-key_123");
}

TEST_F(SheetReaderTest, EveryFailureIsOneErrorLineAndNoSheet) {
    SheetReader::SetBaseAddress(server.Url(""));
    const auto earlier = Read(kSheet, kName);
    ASSERT_TRUE(earlier);

    struct Case {
        const char* name;
        std::string base;
        std::string sheet;
        std::string sheetName;
        const char* why;
    };
    const std::string refused = "http://127.0.0.1:" + std::to_string(tests::LocalHttpServer::ClosedPort());
    for (const Case& c : {
             // The part "onnect" matches the message with either a capital or a small first
             // letter.
             Case{"refused", refused, kSheet, kName, "onnect"},
             Case{"no answer", server.Url(""), "slow", kName, "no answer within"},
             Case{"not found", server.Url(""), "none", kName, "HTTP 404"},
             Case{"server error", server.Url(""), "down", kName, "HTTP 500"},
             Case{"not JSON", server.Url(""), kSheet, "Not JSON", "bad JSON"},
             Case{"not a sheet", FileBase(), kSheet, "Broken", "bad JSON"},
             Case{"missing file", FileBase(), kSheet, "Nothing", "no such file"},
             Case{"plain http elsewhere", "http://sheets.example.com", kSheet, kName,
                  "only for this machine"},
             Case{"another scheme", "ftp://127.0.0.1", kSheet, kName, "only https"},
             Case{"no service", "", kSheet, kName, "no service address"},
         }) {
        SCOPED_TRACE(c.name);
        // The address is replaced for each case, so one failure cannot lean on the case before it.
        SheetReader::SetBaseAddress(c.base);
        platform::LogCapture log;
        EXPECT_EQ(Read(c.sheet, c.sheetName), nullptr);
        // Exactly one error line: it must name the sheet by the link without the key and give the
        // reason.
        ASSERT_EQ(log.Count(platform::LogLevel::Error), 1u);
        for (const auto& l : log.Lines())
            if (l.level == platform::LogLevel::Error) {
                EXPECT_NE(l.text.find(SheetReader::GetShownLink(c.sheet, c.sheetName)), std::string::npos)
                    << l.text;
                EXPECT_NE(l.text.find(c.why), std::string::npos) << l.text;
            }
        for (const auto& l : log.Lines()) EXPECT_EQ(l.text.find("SECRET"), std::string::npos) << l.text;
        ExpectTuning(*earlier);  // what was read before still answers
    }
    // The five are the first good read and the slow, none, down and "Not JSON" cases. The closed
    // port belongs to no server, file cases use no network, and the refused addresses stop before
    // sending.
    EXPECT_EQ(server.Requests().size(), 5u) << "refused addresses are never sent";
}

TEST_F(SheetReaderTest, LongSheetsLogACappedNumberOfRows) {
    std::string rows;
    for (int i = 0; i < SheetReader::kLoggedRows + 7; ++i)
        rows +=
            std::string(i ? "," : "") + "[\"row" + std::to_string(i) + "\", \"" + std::to_string(i) + "\"]";
    Write(kSheet, "Long", "{\"values\": [" + rows + "]}");
    SheetReader::SetBaseAddress(FileBase());
    platform::LogCapture log;
    const auto sheet = Read(kSheet, "Long");
    ASSERT_TRUE(sheet);
    // Rows run up to kLoggedRows + 6, so this lookup needs kLoggedRows to be at least 20.
    EXPECT_EQ(sheet->GetValue("row26"), "26");
    int shown = 0;
    // Each match adds 1. The closing line about 7 more rows has dots after the tag instead of
    // "row", so it is not counted.
    for (const auto& line : log.Lines()) shown += line.text.find("[Sheet value] row") != std::string::npos;
    EXPECT_EQ(shown, SheetReader::kLoggedRows);
    EXPECT_TRUE(log.Contains("[Sheet value] ... and 7 more rows"));
}

TEST_F(SheetReaderTest, TheBrowserGetsTheAddressWithoutTheKey) {
    std::vector<std::string> opened;
    platform::Application::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    SheetReader::SetBaseAddress("https://sheets.example.com/");
    // The key is passed in but must not appear in the opened address, which ends up in the
    // browser.
    SheetReader::OpenLink(kKey, "id/1?x", kName);
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "https://sheets.example.com/v4/spreadsheets/id%2F1%3Fx/values/Tuning%201"}));
    // Unencoded, the slash in the ID would add a path segment and the question mark would begin
    // the query. The & in the key would start a second parameter, y=1; as %26 and %3D it stays
    // part of the key's value.
    EXPECT_EQ(SheetReader::GetLink("k&y=1", "id/1?x", kName),
              "https://sheets.example.com/v4/spreadsheets/id%2F1%3Fx/values/Tuning%201?key=k%26y%3D1")
        << "every part encoded: none can reach into another";
}

}  // namespace
}  // namespace ZOVExtension
