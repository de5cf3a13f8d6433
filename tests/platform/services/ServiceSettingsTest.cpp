/*
 * Checks how service settings are put together from JSON text and environment variables, and how
 * they are kept from leaking into logs. FromText() merges both sources, with the environment
 * winning, and refuses numbers that are not finite or out of range; GetNumber() then answers with
 * the caller's default. LogCapture records the messages meanwhile, so it has to exist before
 * FromText() is called. The table of bad numbers runs the same checks for either source.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/ServiceSettings.h"

namespace platform {
namespace {

TEST(ServiceSettingsTest, EnvironmentWinsOverTheFile) {
    const auto settings = ServiceSettings::FromText(
        R"({"ads.unit.rewarded": "file-unit", "ads.load_delay_seconds": 2.5, "attribution.app_token": "tok"})",
        {{"ZOV_ADS_UNIT_REWARDED", "env-unit"}});
    EXPECT_EQ(settings.Get("ads.unit.rewarded"), "env-unit");
    EXPECT_EQ(settings.Get("attribution.app_token"), "tok");
    EXPECT_DOUBLE_EQ(settings.GetNumber("ads.load_delay_seconds", 1.0), 2.5);
    // The key is in neither source, so the caller's default comes back.
    EXPECT_DOUBLE_EQ(settings.GetNumber("ads.rewarded_seconds", 5.0), 5.0);
    // The variable name is the key in capitals with dots turned into underscores, behind a fixed
    // prefix.
    EXPECT_EQ(ServiceSettings::EnvironmentName("ads.unit.app_open"), "ZOV_ADS_UNIT_APP_OPEN");
}

// One ad unit id is the beginning of the other. Replacing the shorter one first would turn
// "unit-b-long" into "***-long" and leave part of the id readable. The word "loaded" is also a
// setting's value, but not a secret one, so it stays.
TEST(ServiceSettingsTest, RedactRemovesEverySecretButNothingElse) {
    const auto settings = ServiceSettings::FromText(
        R"({"ads.sdk_key": "KEY123", "ads.unit.banner": "unit-b", "ads.unit.interstitial": "unit-b-long",
            "ads.load_outcome": "loaded"})",
        {});
    EXPECT_EQ(settings.Redact("load unit-b-long / unit-b with KEY123: loaded"),
              "load *** / *** with ***: loaded");
}

// The text breaks off after the key, so nothing from it may be kept, and the one error logged must
// not quote the input it failed on.
TEST(ServiceSettingsTest, BrokenFileIsReportedWithoutItsText) {
    LogCapture log;
    const auto settings = ServiceSettings::FromText(R"({"ads.sdk_key": "SECRETKEY", )", {});
    EXPECT_FALSE(settings.Has("ads.sdk_key"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_FALSE(log.Contains("SECRETKEY"));
}

// Every numeric setting, from the file or the environment, that is not a finite number within its range is
// refused with a message naming it and where it came from, and its reader gets the default.
struct BadNumber {
    // Used as the test's name by the generator at the end of the suite, so it must be unique and
    // made of letters, digits or underscores.
    const char* name;
    std::string fileText;
    std::map<std::string, std::string> environment;
    // The setting's name in its dotted form, also when the value comes from an environment
    // variable.
    const char* key;
    // What the message must name as the source: the settings file or the variable.
    const char* origin;
};

class ServiceSettingsBadNumber : public ::testing::TestWithParam<BadNumber> {};

TEST_P(ServiceSettingsBadNumber, IsRefusedNamingTheSettingAndTheDefaultIsUsed) {
    const BadNumber& c = GetParam();
    LogCapture log;
    const auto settings = ServiceSettings::FromText(c.fileText, c.environment);
    EXPECT_FALSE(settings.Has(c.key));
    EXPECT_DOUBLE_EQ(settings.GetNumber(c.key, 5.0), 5.0);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(c.key));
    EXPECT_TRUE(log.Contains(c.origin));
    EXPECT_TRUE(log.Contains("the default is used"));
}

// The cases fail for different reasons: 1e10 is finite but out of range, "soon" is no number, and
// 1e400 is beyond what a double can hold. In the last case the file has a good 2, yet the refused
// "-inf" from the environment does not fall back to it; the setting counts as absent and the
// default is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceSettingsBadNumber,
    ::testing::Values(
        BadNumber{
            "FileHuge", R"({"ads.rewarded_seconds": 1e10})", {}, "ads.rewarded_seconds", "services.json"},
        BadNumber{
            "FileInfText", R"({"ads.rewarded_seconds": "inf"})", {}, "ads.rewarded_seconds", "services.json"},
        BadNumber{"FileNanText",
                  R"({"ads.load_delay_seconds": "nan"})",
                  {},
                  "ads.load_delay_seconds",
                  "services.json"},
        BadNumber{"FileNegative",
                  R"({"ads.load_delay_seconds": -1})",
                  {},
                  "ads.load_delay_seconds",
                  "services.json"},
        BadNumber{"FileNotANumber",
                  R"({"ads.rewarded_seconds": "soon"})",
                  {},
                  "ads.rewarded_seconds",
                  "services.json"},
        BadNumber{"EnvNan",
                  "",
                  {{"ZOV_ADS_REWARDED_SECONDS", "nan"}},
                  "ads.rewarded_seconds",
                  "ZOV_ADS_REWARDED_SECONDS"},
        BadNumber{"EnvBeyondDouble",
                  "",
                  {{"ZOV_ADS_REWARDED_SECONDS", "1e400"}},
                  "ads.rewarded_seconds",
                  "ZOV_ADS_REWARDED_SECONDS"},
        BadNumber{"EnvInfOverAGoodFile",
                  R"({"ads.load_delay_seconds": 2})",
                  {{"ZOV_ADS_LOAD_DELAY_SECONDS", "-inf"}},
                  "ads.load_delay_seconds",
                  "ZOV_ADS_LOAD_DELAY_SECONDS"}),
    [](const auto& param) { return std::string(param.param.name); });

// 600 and 0 are accepted without a message. A refused Set() does not leave the earlier 600 in
// place: the reader gets its own default of 5.
TEST(ServiceSettingsTest, NumbersWithinRangeAreKeptAndLaterSetsAreCheckedToo) {
    LogCapture log;
    auto settings =
        ServiceSettings::FromText(R"({"ads.rewarded_seconds": 600, "ads.load_delay_seconds": 0})", {});
    EXPECT_DOUBLE_EQ(settings.GetNumber("ads.rewarded_seconds", 5.0), 600.0);
    EXPECT_DOUBLE_EQ(settings.GetNumber("ads.load_delay_seconds", 1.0), 0.0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    settings.Set("ads.rewarded_seconds", "nan");
    EXPECT_DOUBLE_EQ(settings.GetNumber("ads.rewarded_seconds", 5.0), 5.0);
}

}  // namespace
}  // namespace platform
