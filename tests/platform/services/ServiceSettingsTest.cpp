#include <gtest/gtest.h>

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
    EXPECT_DOUBLE_EQ(settings.GetNumber("ads.rewarded_seconds", 5.0), 5.0);
    EXPECT_EQ(ServiceSettings::EnvironmentName("ads.unit.app_open"), "ZOV_ADS_UNIT_APP_OPEN");
}

TEST(ServiceSettingsTest, RedactRemovesEverySecretButNothingElse) {
    const auto settings = ServiceSettings::FromText(
        R"({"ads.sdk_key": "KEY123", "ads.unit.banner": "unit-b", "ads.unit.interstitial": "unit-b-long",
            "ads.load_outcome": "loaded"})",
        {});
    EXPECT_EQ(settings.Redact("load unit-b-long / unit-b with KEY123: loaded"),
              "load *** / *** with ***: loaded");
}

TEST(ServiceSettingsTest, BrokenFileIsReportedWithoutItsText) {
    LogCapture log;
    const auto settings = ServiceSettings::FromText(R"({"ads.sdk_key": "SECRETKEY", )", {});
    EXPECT_FALSE(settings.Has("ads.sdk_key"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_FALSE(log.Contains("SECRETKEY"));
}

}  // namespace
}  // namespace platform
