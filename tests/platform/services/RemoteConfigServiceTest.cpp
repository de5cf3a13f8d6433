/*
 * Checks how remote config values are converted, fetched and made active. A value is stored as
 * text and read as a type on request, with an empty optional when the text does not fit. A service
 * moves values in two stages: Fetch() obtains them and Activate() makes them visible to
 * GetValue(), with defaults answering until then. Continuations run on the next runtime step,
 * which is why the tests step before checking them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Runtime.h"
#include "platform/services/DesktopRemoteConfigService.h"
#include "platform/services/ScriptedRemoteConfigService.h"
#include "tests/platform/prefs/TempDirectory.h"

namespace platform {
namespace {

// One text and what each typed reading must give; nullopt means that the reading is refused.
struct ConversionCase {
    const char* text;
    std::optional<bool> asBool;
    std::optional<int64_t> asLong;
    std::optional<double> asDouble;
};

TEST(ConfigValueTest, TypedReadingsFailWhenTheTextDoesNotConvert) {
    // The whole text has to convert: "12 " fails on its trailing space and "2.5" is not cut down
    // to 2. 4294967297 is one more than 32 bits can hold, so it would come out as 1 if the integer
    // were narrowed. "inf" is refused even though common parsers accept it as a double.
    const ConversionCase cases[] = {
        {"abc", std::nullopt, std::nullopt, std::nullopt},
        {"12", std::nullopt, 12, 12.0},
        {"1", true, 1, 1.0},
        {"0", false, 0, 0.0},
        {"TRUE", true, std::nullopt, std::nullopt},
        {"2.5", std::nullopt, std::nullopt, 2.5},
        {"4294967297", std::nullopt, 4294967297LL, 4294967297.0},
        {"", false, std::nullopt, std::nullopt},
        {"12 ", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ConfigValue v(c.text, ValueSource::Remote);
        EXPECT_EQ(v.BoolValue(), c.asBool);
        EXPECT_EQ(v.LongValue(), c.asLong);
        EXPECT_EQ(v.DoubleValue(), c.asDouble);
        EXPECT_EQ(v.StringValue(), c.text);
    }
}

class RemoteConfigServiceTest : public ::testing::Test {
  protected:
    Runtime rt;
};

TEST_F(RemoteConfigServiceTest, ContinuationsRunAtTheStartOfTheNextFrameWithSources) {
    ScriptedRemoteConfigService service;
    service.fetchResult = std::map<std::string, std::string>{{"a", "remote"}};
    std::vector<std::string> steps;
    // Defaults may be text, integer, float or bool, and are read back as text: 1.5f becomes "1.5"
    // and true becomes "true".
    service.SetDefaults({{"a", std::string("def")}, {"b", 3}, {"c", 1.5f}, {"d", true}},
                        [&] { steps.push_back("defaults"); });
    EXPECT_TRUE(steps.empty());
    rt.Step();
    EXPECT_EQ(steps, std::vector<std::string>{"defaults"});
    EXPECT_EQ(service.GetValue("a").StringValue(), "def");
    EXPECT_EQ(service.GetValue("a").Source(), ValueSource::Default);
    EXPECT_EQ(service.GetValue("c").StringValue(), "1.5");
    EXPECT_EQ(service.GetValue("d").StringValue(), "true");

    service.Fetch(0, [&] { steps.push_back("fetched"); });
    rt.Step();
    EXPECT_EQ(service.GetLastFetchStatus(), LastFetchStatus::Success);
    EXPECT_EQ(service.GetValue("a").StringValue(), "def");  // not active yet
    service.Activate([&] { steps.push_back("active"); });
    rt.Step();
    EXPECT_EQ(steps.back(), "active");
    EXPECT_EQ(service.GetValue("a").StringValue(), "remote");
    EXPECT_EQ(service.GetValue("a").Source(), ValueSource::Remote);
    EXPECT_EQ(service.GetValue("zzz").Source(), ValueSource::Static);
    // The key "a" has both a default and a remote value but counts once, and asking for "zzz" did
    // not add it.
    EXPECT_EQ(service.AllValues().size(), 4u);
}

TEST_F(RemoteConfigServiceTest, DesktopFetchFailsCleanlyWithoutItsFileAndReadsItWhenPresent) {
    testing::TempDirectory dir;
    DesktopRemoteConfigService service(dir.Path(), ServiceSettings{});
    bool done = false;
    // The continuation runs even though the fetch fails, so a caller waiting on it is not left
    // hanging; the status tells the outcome.
    service.Fetch(0, [&] { done = true; });
    rt.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(service.GetLastFetchStatus(), LastFetchStatus::Failure);

    // The temporary stream closes at the end of this statement, so the file is complete before the
    // fetch reads it.
    std::ofstream(dir / "remote_config.json") << R"({"use_rate": false, "level_show_inter": 4,
        "test_android": {"MaxClickFull": 2}, "name": "x"})";
    service.Fetch(0, nullptr);
    rt.Step();
    ASSERT_EQ(service.GetLastFetchStatus(), LastFetchStatus::Success);
    service.Activate(nullptr);
    // No step is taken after Activate(): the values can be read at once, and only continuations
    // wait for a frame.
    EXPECT_EQ(service.GetValue("use_rate").BoolValue(), false);
    EXPECT_EQ(service.GetValue("level_show_inter").LongValue(), 4);
    // A nested object is handed out as compact JSON text, so the space after the colon is gone.
    EXPECT_EQ(service.GetValue("test_android").StringValue(), R"({"MaxClickFull":2})");
    EXPECT_EQ(service.GetValue("name").StringValue(), "x");

    std::ofstream(dir / "remote_config.json") << "{broken";
    service.Fetch(0, nullptr);
    EXPECT_EQ(service.GetLastFetchStatus(), LastFetchStatus::Failure);
    EXPECT_EQ(service.GetValue("name").StringValue(), "x");  // active values survive a failed fetch
}

}  // namespace
}  // namespace platform
