#pragma once
// A fresh runtime on the manual clock, an in-memory preference store and scripted services for each test.
// NewRun() starts another session of the game on the same preference store (a new runtime and fresh
// services), as a relaunch on the same device would.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/ScriptedAdsService.h"
#include "platform/services/ScriptedRemoteConfigService.h"
#include "platform/services/Services.h"

namespace API::testing {

inline constexpr char kSettingsText[] =
    R"({"ads.sdk_key": "SDKKEY0123456789", "ads.unit.app_open": "unit-aoa-1",
    "ads.unit.interstitial": "unit-inter-1", "ads.unit.banner": "unit-banner-1",
    "ads.unit.rewarded": "unit-reward-1", "attribution.app_token": "apptoken-xyz"})";

class PublisherTest : public ::testing::Test {
  protected:
    explicit PublisherTest(double frameDelta = 0.1) : frameDelta_(frameDelta) {
        platform::PlayerPrefs::Install(nullptr);
        StartServices();
    }
    ~PublisherTest() override {
        rt.reset();
        platform::Services::Reset();
        platform::PlayerPrefs::Install(nullptr);
    }

    void NewRun() {
        rt.reset();
        platform::Services::Reset();
        StartServices();
    }

    template <class T>
    T* Spawn(const char* name) {
        return platform::GameObject::Create(name)->AddComponent<T>();
    }

    // Steps until game time (frozen while paused) reaches the given seconds more.
    void RunSeconds(double seconds) { rt->Run(static_cast<int>(seconds / frameDelta_ + 0.5)); }
    // The rewarded ad shown last ends, watched to the reward or closed before it, and three frames pass
    // for the answer to reach its callers.
    void EndRewardedAd(bool earned) {
        if (earned) ads->FireRewardReceived();
        ads->FireHidden(platform::AdFormat::Rewarded);
        rt->Run(3);
    }

    platform::ScriptedAdsService* ads = nullptr;
    platform::ScriptedRemoteConfigService* remote = nullptr;
    platform::RecordingAttributionService* attribution = nullptr;
    platform::RecordingAnalyticsService* analytics = nullptr;
    std::unique_ptr<platform::Runtime> rt;

  private:
    void StartServices() {
        platform::Random::Seed(1234);
        platform::Services::InstallSettings(platform::ServiceSettings::FromText(kSettingsText, {}));
        auto a = std::make_unique<platform::ScriptedAdsService>();
        auto r = std::make_unique<platform::ScriptedRemoteConfigService>();
        auto t = std::make_unique<platform::RecordingAttributionService>();
        ads = a.get();
        remote = r.get();
        attribution = t.get();
        auto an = std::make_unique<platform::RecordingAnalyticsService>();
        analytics = an.get();
        platform::Services::InstallAnalytics(std::move(an));
        platform::Services::InstallAds(std::move(a));
        platform::Services::InstallRemoteConfig(std::move(r));
        platform::Services::InstallAttribution(std::move(t));
        rt = std::make_unique<platform::Runtime>(std::make_unique<platform::ManualClock>(frameDelta_));
    }

    double frameDelta_;
};

}  // namespace API::testing
