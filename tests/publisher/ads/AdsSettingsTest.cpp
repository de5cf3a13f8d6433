/*
 * Checks how ads settings travel from a fetched text into the ads manager and the preference
 * store, and what the manager then does with them. A scripted remote configuration supplies the
 * text, the manager parses it and keeps the earlier record when the text is unusable, and the
 * banner tests apply the click limit from the current record. The last test follows initialisation
 * and ad revenue to the attribution service. Scripted ad events are followed by a frame step
 * before their effects are checked.
 */
#include <gtest/gtest.h>

#include "publisher/AttributionLogger.h"
#include "publisher/MyAPIExtention.h"
#include "publisher/remote_config/RemoteConfigManager.h"
#include "tests/publisher/AdsFixture.h"

namespace API::testing {
namespace {

using RemoteConfig::RemoteConfigManager;

class AdsSettingsTest : public AdsTest {
  protected:
    // The ads manager and a remote configuration whose fetch returns the given ads settings text.
    void FetchSettings(const std::string& text) {
        // Must be set before the configuration manager is created, so that its own fetch already
        // finds the text. The ten frames at the end give the fetch and the parsing time to finish.
        remote->fetchResult = std::map<std::string, std::string>{{"test_android", text}};
        Spawn<RemoteConfigManager>("RemoteConfig");
        StartAds();
        rt->Run(10);
    }
};

TEST_F(AdsSettingsTest, WindowsLineEndsParseAndMissingKeysAreZero) {
    // Adjacent literals join into one, so 9.5 is a plain JSON number here and not a quoted string.
    FetchSettings(
        "{\r\n  \"TimeBetweenShowFull\": 30,\r\n  \"IsShowAOA\": true,\r\n  \"MaxTimeLoadAOAInStart\": "
        "9.5\r\n}\r\n");
    ASSERT_TRUE(manager->SettingComplete());
    EXPECT_EQ(manager->RemoteSettings.TimeBetweenShowFull, 30);
    EXPECT_FLOAT_EQ(manager->RemoteSettings.MaxTimeLoadAOAInStart, 9.5f);
    EXPECT_TRUE(manager->RemoteSettings.IsShowAOA);
    EXPECT_EQ(manager->RemoteSettings.MaxClickBanner, 0);  // absent: zero, not the code default
    EXPECT_FALSE(manager->RemoteSettings.IsShowBanner);
    // Cached for the next run.
    NewRun();
    // The new run shares only the preference store with the old one. No configuration manager is
    // created and the ads stay uninitialised, so the 30 can only come from the stored record.
    StartAds(false);
    EXPECT_EQ(manager->RemoteSettings.TimeBetweenShowFull, 30);
}

TEST_F(AdsSettingsTest, InvalidTextKeepsTheSettingsAndLaterSubscribersStillRun) {
    Ads::AdsRemoteSetting cached;
    cached.TimeBetweenShowFull = 45;
    StoreSettings(cached);
    bool laterSubscriber = false;
    Spawn<RemoteConfigManager>("RemoteConfig");
    StartAds();
    auto token = RemoteConfigManager::OnFetchComplete.Subscribe([&] { laterSubscriber = true; });
    // Three ways to be unusable: cut off in the middle, a word where a number belongs, and valid
    // JSON that is not an object.
    for (const char* text : {"{\"TimeBetweenShowFull\": ", "{\"TimeBetweenShowFull\": \"soon\"}", "[1, 2]"}) {
        SCOPED_TRACE(text);
        laterSubscriber = false;
        remote->fetchResult = std::map<std::string, std::string>{{"test_android", text}};
        // The test repeats fetch, activation and SetData by hand, so that several texts can be
        // delivered within one session.
        remote->Fetch(0, nullptr);
        rt->Step();
        platform::Services::RemoteConfig().Activate(nullptr);
        RemoteConfigManager::Ins()->SetData();
        // Subscribed after the ads manager, so it is reached only if the bad text does not break
        // off the notification on the way.
        EXPECT_TRUE(laterSubscriber);
        EXPECT_FALSE(manager->SettingComplete());
        EXPECT_EQ(manager->RemoteSettings.TimeBetweenShowFull, 45);
        // The stored copy must survive as well, or the next run would start from a damaged record.
        EXPECT_EQ(
            ZOVExtension::PrefsExtension::GetValue<Ads::AdsRemoteSetting>("Settings", {}).TimeBetweenShowFull,
            45);
    }
}

TEST_F(AdsSettingsTest, EmptyTextKeepsTheCachedRecord) {
    Ads::AdsRemoteSetting cached;
    cached.MaxClickFull = 1;
    // Stored before the manager starts, so that it begins with a limit of 1; finding the 1 again
    // afterwards shows that the fetch replaced nothing.
    StoreSettings(cached);
    FetchSettings("");
    EXPECT_TRUE(manager->SettingComplete());
    EXPECT_EQ(manager->RemoteSettings.MaxClickFull, 1);
}

TEST(MyAPIExtentionTest, CheckCorrect) {
    EXPECT_EQ(MyAPIExtention::CheckCorrect(std::nullopt), "");
    // Every carriage return goes, also the last one, which has no line feed after it; the line
    // feed itself stays.
    EXPECT_EQ(MyAPIExtention::CheckCorrect(std::string("a\r\nb\r")), "a\nb");
}

TEST_F(AdsSettingsTest, BannerHidesAtItsClickLimit) {
    StartAds();
    manager->ActiveBanner(true);
    EXPECT_TRUE(ads->bannerVisible);
    EXPECT_EQ(ads->bannerBackground.a, 0.0f);  // no colour: transparent
    // Five clicks reach the limit of the default settings, while the three in the next test do
    // not.
    for (int i = 0; i < 5; ++i) ads->FireClicked(AdFormat::Banner);
    rt->Step();
    EXPECT_FALSE(ads->bannerVisible);
    EXPECT_TRUE(manager->IsAdsLeaveApp());
    platform::LogCapture log;
    // The limit also holds for a later request: the banner is refused with a log line and stays
    // hidden.
    manager->ShowBanner();
    EXPECT_TRUE(log.Contains("Can't Request Banner"));
    EXPECT_FALSE(ads->bannerVisible);
}

TEST_F(AdsSettingsTest, BannerHidesWhenFetchedSettingsLowerTheLimitBelowItsClicks) {
    StartAds();
    manager->ActiveBanner(true);
    for (int i = 0; i < 3; ++i) ads->FireClicked(AdFormat::Banner);
    rt->Step();
    ASSERT_TRUE(ads->bannerVisible);
    manager->RemoteSettings.MaxClickBanner = 2;  // as a fetch during the session would set it
    // This is the fourth click against a limit of 2. The count has jumped past the limit, so a
    // check for equality would miss it; the comparison has to be "at or above".
    ads->FireClicked(AdFormat::Banner);
    rt->Step();
    EXPECT_FALSE(ads->bannerVisible);
}

TEST(AdsRemoteSettingTest, NumbersTheFieldCannotHoldRejectTheText) {
    struct Case {
        const char* text;
        bool parses;
    };
    // The edges are those of a 32-bit integer: 2147483647 still fits, one more does not. A
    // fraction such as 30.5 is accepted for an integer field, while 1e300 is valid as a double but
    // too large for a float. One bad number rejects the whole text, not just its field.
    const Case cases[] = {
        {R"({"TimeBetweenShowFull": 2147483647})", true},
        {R"({"TimeBetweenShowFull": -2147483648})", true},
        {R"({"TimeBetweenShowFull": 30.5})", true},
        {R"({"MaxTimeLoadAOAInStart": 13})", true},
        {R"({"TimeBetweenShowFull": 2147483648})", false},
        {R"({"MaxClickBanner": 18446744073709551615})", false},
        {R"({"TimeDelayInterAfterAOA": -2147483649})", false},
        {R"({"MaxClickFull": 1e30})", false},
        {R"({"MaxTimeLoadAOAInStart": 1e300})", false},
        {R"({"MaxTimeLoadAOAInStart": -1e300})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Ads::AdsRemoteSetting::Parse(c.text).has_value(), c.parses);
    }
}

TEST_F(AdsSettingsTest, AttributionStartsOnInitialisationAndReceivesRevenue) {
    auto* logger = Spawn<AttributionLogger>("Attribution");
    (void)logger;
    // Has to happen before StartAds, whose initialisation event would otherwise pass with nobody
    // listening.
    rt->Step();  // its start step subscribes
    platform::LogCapture log;
    StartAds();
    ASSERT_EQ(attribution->starts.size(), 1u);
    EXPECT_EQ(attribution->starts[0].appToken, "apptoken-xyz");
    EXPECT_EQ(attribution->starts[0].environment, platform::AttributionEnvironment::Production);
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    manager->ShowRewardedVideo("shop", [](bool) {});
    ads->FireRevenuePaid(AdFormat::Rewarded, 0.02);
    rt->Step();
    ASSERT_EQ(attribution->revenues.size(), 1u);
    EXPECT_EQ(attribution->revenues[0].currency, "USD");
    // The placement given when the ad was shown must reach the revenue report, although the paid
    // event itself carries only the format and the amount.
    EXPECT_EQ(attribution->revenues[0].placement, "shop");
    EXPECT_EQ(attribution->revenues[0].adUnit, "unit-reward-1");
    EXPECT_DOUBLE_EQ(attribution->revenues[0].revenue, 0.02);
    // Keys and unit ids from the service settings must not appear in the log; the capture covers
    // both initialisation and the revenue report.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("apptoken"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("unit-"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("SDKKEY"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace API::testing
