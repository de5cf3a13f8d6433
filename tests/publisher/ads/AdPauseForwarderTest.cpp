#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "publisher/ads/AdPauseForwarder.h"
#include "tests/publisher/AdsFixture.h"

namespace API::testing {
namespace {

using platform::InputEvent;

class AdPauseForwarderTest : public AdsTest {
  protected:
    void SetUp() override {
        auto s = std::make_unique<platform::ScriptedInputSource>();
        script = s.get();
        platform::InputSystem::Get().SetSource(std::move(s));
        forwarder = std::make_unique<Ads::AdPauseForwarder>(platform::InputSystem::Get());
    }
    void Frame(std::initializer_list<InputEvent> events) {
        for (const auto& e : events) script->Push(e);
        rt->Step();
    }
    platform::ScriptedInputSource* script = nullptr;
    std::unique_ptr<Ads::AdPauseForwarder> forwarder;
};

TEST_F(AdPauseForwarderTest, FocusAndPauseReachTheAdsManagerOnceEachWay) {
    // Without an ads manager the notifications go nowhere, harmlessly.
    Frame({InputEvent::Focus(false)});
    EXPECT_TRUE(forwarder->away());
    Frame({InputEvent::Focus(true)});
    EXPECT_FALSE(forwarder->away());

    // An app-open ad shown at launch and closed: the next return is that ad's own absence.
    StartAds();
    ads->FireLoaded(AdFormat::AppOpen);
    rt->Step();
    ASSERT_EQ(ads->Count("Show", AdFormat::AppOpen), 1);
    ads->FireHidden(AdFormat::AppOpen);
    rt->Step();
    ads->FireLoaded(AdFormat::AppOpen);
    RunSeconds(25);
    ASSERT_TRUE(manager->IsAdsLeaveApp());

    // Losing focus and pausing, then resuming and regaining focus: one leave and one return, so the
    // return only consumes the flag. A second forwarded return would show another ad.
    Frame({InputEvent::Focus(false)});
    Frame({InputEvent::Pause(true)});
    Frame({InputEvent::Pause(false)});
    EXPECT_TRUE(manager->IsAdsLeaveApp());  // still unfocused: not back yet
    Frame({InputEvent::Focus(true)});
    EXPECT_FALSE(manager->IsAdsLeaveApp());
    EXPECT_EQ(ads->Count("Show", AdFormat::AppOpen), 1);

    // A real absence now shows the app-open ad on return.
    Frame({InputEvent::Pause(true)});
    Frame({InputEvent::Pause(false)});
    EXPECT_EQ(ads->Count("Show", AdFormat::AppOpen), 2);
    EXPECT_EQ(ads->LastShownPlacement(AdFormat::AppOpen), "app_unpause");
}

}  // namespace
}  // namespace API::testing
