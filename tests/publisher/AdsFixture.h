#pragma once
// The ads manager on the scripted ads service, initialised and with its first loads answered as the test
// chooses. The manual clock steps 0.1 s per frame.

#include "framework/extensions/PrefsExtension.h"
#include "platform/core/Time.h"
#include "publisher/ads/AdManager.h"
#include "publisher/ads/AdSavedSettings.h"
#include "tests/publisher/PublisherFixture.h"

namespace API::testing {

class AdsTest : public PublisherTest {
  protected:
    using AdFormat = platform::AdFormat;

    Ads::AdManager* StartAds(bool initialise = true) {
        manager = Spawn<Ads::AdManager>("AdManager");
        if (initialise) {
            ads->FireInitialized();
            rt->Step();
        }
        return manager;
    }
    static void StoreSettings(const Ads::AdsRemoteSetting& s) {
        ZOVExtension::PrefsExtension::SetValue(Ads::AdPrefsKeys::Settings, s);
    }
    static float Now() { return platform::Time::unscaledTime(); }

    Ads::AdManager* manager = nullptr;
};

}  // namespace API::testing
