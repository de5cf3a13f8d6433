// The desktop stand-in of the ads service at start-up: the app-open placeholder follows the outcome set in
// the service settings, and the loading screen ends as the app-open rules say for each outcome.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/DesktopAdsService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenTemplates.h"
#include "platform/ui/UIFactory.h"
#include "publisher/gui/LoadingGUI.h"
#include "tests/publisher/AdsFixture.h"
#include "ui_framework/animation/GUIAnim.h"
#include "ui_framework/gui/GUIController.h"

namespace API::testing {
namespace {

platform::GameObject* BuildCover() {
    platform::GameObject* root = platform::UIFactory::CreateCanvas("L");
    root->AddComponent<platform::CanvasGroup>();
    root->AddComponent<ZOVExtension::Animation::GUIAnim>();
    root->AddComponent<LoadingGUI>();
    root->SetActive(false);
    return root;
}

class DesktopStartUpAdTest : public AdsTest {
  protected:
    void SetUp() override { platform::ScreenTemplates::Register("GUI/LoadingGUI", BuildCover); }
    void TearDown() override { platform::ScreenTemplates::Clear(); }
};

TEST_F(DesktopStartUpAdTest, TheLoadingScreenEndsAsTheAppOpenOutcomeSetForThePlaceholderSays) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> settings;
        float endsAt;
        bool closedByItself;
    };
    const Case cases[] = {
        // Loaded after 1 s, shown, closed by itself 4 s later: the bar refills and ends a second after.
        {"shown, then closed", {{"ads.close_seconds", "4"}}, 6.0f, true},
        // The show is refused by the service: the decision never completes, so the bar runs its length.
        {"refused by the service", {{"ads.show_outcome", "failed"}}, 14.0f, false},
        // Nothing ever loads: at the 13 s limit the decision is given up, then the 1 s refill.
        {"never loads", {{"ads.load_outcome", "failed"}}, 14.0f, false},
        {"loads too late", {{"ads.load_delay_seconds", "20"}, {"ads.close_seconds", "1"}}, 14.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        auto settings = platform::ServiceSettings::FromText(kSettingsText, {});
        for (const auto& [key, value] : c.settings) settings.Set(key, value);
        auto desktop = std::make_unique<platform::DesktopAdsService>(settings);
        platform::DesktopAdsService* service = desktop.get();
        platform::Services::InstallAds(std::move(desktop));
        StartAds(false);
        bool opened = false;
        auto* loading = ZOVExtension::GUI::GUIController::Ins()->Open<LoadingGUI>();
        ASSERT_NE(loading, nullptr);
        const float from = platform::Time::unscaledTime();
        bool ended = false;
        loading->CloseCallback = [&] { ended = true; };
        ASSERT_TRUE(rt->RunUntil(
            [&] {
                opened =
                    opened || service->Placeholder().screen() == platform::AdsPlaceholder::Screen::AppOpen;
                return ended;
            },
            400));
        EXPECT_NEAR(platform::Time::unscaledTime() - from, c.endsAt, 0.35f);
        EXPECT_EQ(opened, c.closedByItself) << "the placeholder showed the app-open ad";
        EXPECT_EQ(service->Placeholder().screen(), platform::AdsPlaceholder::Screen::None);
    }
}

}  // namespace
}  // namespace API::testing
