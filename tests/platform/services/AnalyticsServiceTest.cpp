/*
 * Runs the desktop analytics service against a real folder below the system's temporary directory
 * and reads the written file back, one JSON document per line. One test follows events across two
 * sessions; the other blocks the data folder, frees it and blocks it again while counting the
 * error lines in the log. Both delete their folder before and after, because the service appends
 * and old lines would spoil the counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/DesktopAnalyticsService.h"

namespace platform {
namespace {

// A line that is not complete JSON makes parse throw, which fails the calling test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(DesktopAnalyticsServiceTest, AppendsJsonLinesWithParametersInOrderOnlyWhileCollecting) {
    const auto dir = std::filesystem::temp_directory_path() / "zov_analytics_test";
    std::filesystem::remove_all(dir);
    {
        DesktopAnalyticsService service(dir / "data");
        service.LogEvent("before", {});  // collection is off until turned on
        service.SetAnalyticsCollectionEnabled(true);
        service.LogEvent("ad_impression", {{"currency", "USD"}, {"value", 0.5}, {"ad_format", "INTER"}});
        // Read while the service is still alive, so a line has to reach the file without waiting
        // for the service to be destroyed.
        const auto lines = ReadLines(service.File());
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1]["event"], "ad_impression");
        const auto& params = lines[1]["parameters"];
        ASSERT_EQ(params.size(), 3u);
        // Parameters are stored as an array of name and value pairs, which keeps the order they
        // were passed in; an nlohmann::json object would sort them by name.
        EXPECT_EQ(params[0], nlohmann::json::array({"currency", "USD"}));
        EXPECT_TRUE(params[1][1].is_number());
        EXPECT_DOUBLE_EQ(params[1][1].get<double>(), 0.5);
        EXPECT_EQ(params[2][0], "ad_format");
    }
    // A second session appends.
    DesktopAnalyticsService again(dir / "data");
    again.SetAnalyticsCollectionEnabled(true);
    again.LogEvent("login", {});
    // Each session leaves two lines, its event and one more, so 2 + 2 = 4. The "before" event is
    // in neither pair.
    EXPECT_EQ(ReadLines(again.File()).size(), 4u);
    std::filesystem::remove_all(dir);
}

// A data directory that cannot be written gives one error line per cause, not one per event.
TEST(DesktopAnalyticsServiceTest, AnUnwritableFileIsReportedOncePerCause) {
    const auto dir = std::filesystem::temp_directory_path() / "zov_analytics_unwritable_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // A regular file takes the name of the data folder, so the folder cannot be created and every
    // write fails.
    std::ofstream(dir / "data") << "a file where the folder should be";
    LogCapture log;
    DesktopAnalyticsService service(dir / "data");
    service.SetAnalyticsCollectionEnabled(true);
    for (int i = 0; i < 20; ++i) service.LogEvent("tick", {});
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains((dir / "data" / "analytics.jsonl").string()));
    EXPECT_TRUE(log.Contains("Not a directory"));

    // Writable again: lines get through, and a later failure is reported anew.
    std::filesystem::remove(dir / "data");
    service.LogEvent("through", {});
    // Exactly one line: the 20 ticks that failed earlier were dropped, not kept and written later.
    EXPECT_EQ(ReadLines(service.File()).size(), 1u);
    std::filesystem::remove_all(dir / "data");
    std::ofstream(dir / "data") << "again";
    service.LogEvent("lost", {});
    service.LogEvent("lost", {});
    // The successful write in between ended the first failure, so the two lost events add one
    // error line, 1 + 1 = 2.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform
