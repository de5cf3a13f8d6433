/*
 * Tests toggle buttons, the settings they store, and a marker that follows the fill of a bar. A
 * click flips the toggle's state, redraws its image and title, and raises an event on the toggle
 * itself and one shared by all toggles. The sound and vibration toggles are extra components on
 * the same object that connect this state to a stored setting. A test therefore adds and sets up
 * its components first and then steps a frame before it reads the state.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/common/PlayerDatas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/audio/ZOVAudioSettings.h"
#include "ui_framework/widgets/ImageFillFollow.h"
#include "ui_framework/widgets/SettingToggle.h"

namespace ZOVExtension::GUI::testing {
namespace {

using Audio::AudioMixerGroupType;
using Audio::ZOVAudioSettings;

// The two sprites differ in size, so a resize to native size can be seen in the width as well as
// in the sprite.
const auto kOn = platform::Sprite::Create("on", {80, 40});
const auto kOff = platform::Sprite::Create("off", {60, 30});

// Make builds a toggle but runs no frame, which leaves the test room to add a setting component
// first. It also overwrites image and title, so they refer to the toggle made last.
class ToggleButtonTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    // A toggle button with one image config and one title config; components before the first frame.
    ToggleButton* Make(const std::string& name) {
        platform::Button* b =
            platform::UIFactory::CreateButton(name, platform::UIFactory::CreateCanvas("Settings"));
        image = b->GetComponent<platform::Image>();
        title = platform::UIFactory::CreateText("Title", b->gameObject());
        auto* toggle = b->gameObject()->AddComponent<ToggleButton>();
        ToggleConfigs look;
        look.MainImage = image;
        look.SetNativeSize = true;
        look.ActiveSprite = kOn;
        look.DisableSprite = kOff;
        // Each config drives only what it names: the first has no title and the second has no
        // image, so both have to be applied for a full redraw.
        ToggleConfigs words;
        words.TitleText = title;
        words.ActiveTitle = "ON";
        words.DisableTitle = "OFF";
        toggle->configs = {look, words};
        return toggle;
    }
    static platform::Button* ButtonOf(ToggleButton* t) { return t->GetComponent<platform::Button>(); }

    platform::Image* image = nullptr;
    platform::Text* title = nullptr;
};

TEST_F(ToggleButtonTest, AClickFlipsTellsAndRedraws) {
    ToggleButton* toggle = Make("Music Toggle");
    rt.Step();
    std::vector<bool> own;
    std::vector<std::pair<std::string, bool>> global;
    auto a = toggle->OnToggle.Subscribe([&](bool v) { own.push_back(v); });
    // This event is static and shared by all toggles, so it passes the object's name along with
    // the new state to tell them apart.
    auto b = ToggleButton::OnToggleCallback.Subscribe(
        [&](const std::string& name, bool v) { global.emplace_back(name, v); });

    // The toggle starts off, so the first click turns it on and the second off again.
    ButtonOf(toggle)->Click();
    EXPECT_TRUE(toggle->isActive);
    EXPECT_EQ(image->sprite(), kOn);
    EXPECT_FLOAT_EQ(image->GetComponent<platform::RectTransform>()->sizeDelta().x, 80.0f) << "native size";
    EXPECT_EQ(title->text(), "ON");
    ButtonOf(toggle)->Click();
    EXPECT_EQ(image->sprite(), kOff);
    EXPECT_EQ(title->text(), "OFF");
    EXPECT_EQ(own, (std::vector<bool>{true, false}));
    EXPECT_EQ(global,
              (std::vector<std::pair<std::string, bool>>{{"Music Toggle", true}, {"Music Toggle", false}}));

    // The toggle is off at this point, so the title changing to "ON" shows that SetUp redraws,
    // while the event list keeps its two entries.
    toggle->SetUp(true);
    EXPECT_EQ(title->text(), "ON");
    EXPECT_EQ(own.size(), 2u) << "SetUp raises nothing";
}

TEST_F(ToggleButtonTest, SoundGroupTogglesStoreAndReadTheStoredStateOnEveryShow) {
    ToggleButton* toggle = Make("Effects Toggle");
    // Added and given its group before the first frame, so the state read at the start is that of
    // the effects group.
    auto* setting = toggle->gameObject()->AddComponent<AudioToggle>();
    setting->mixerType = AudioMixerGroupType::SFX;
    rt.Step();
    EXPECT_TRUE(toggle->isActive) << "groups are on by default";
    EXPECT_EQ(title->text(), "ON");

    ButtonOf(toggle)->Click();
    EXPECT_FALSE(ZOVAudioSettings::IsOn(AudioMixerGroupType::SFX));
    EXPECT_TRUE(ZOVAudioSettings::IsOn(AudioMixerGroupType::BgMusic)) << "only its own group";

    // Switched on elsewhere while the settings screen is closed: reopening shows it on.
    toggle->gameObject()->SetActive(false);
    // The click above left the toggle off, and nothing presses it while it is hidden. It can only
    // come back on by reading the stored setting when shown.
    ZOVAudioSettings::SetOn(AudioMixerGroupType::SFX, true);
    toggle->gameObject()->SetActive(true);
    EXPECT_TRUE(toggle->isActive);
    EXPECT_EQ(title->text(), "ON");
}

TEST_F(ToggleButtonTest, TheVibrationToggleStoresTheVibrationSwitch) {
    // Starts from a known stored value, so the two clicks must write first true and then false.
    PlayerDatas::SetCanVibrate(false);
    ToggleButton* toggle = Make("Vibration Toggle");
    toggle->gameObject()->AddComponent<VibrateToggler>();
    rt.Step();
    EXPECT_FALSE(toggle->isActive);
    ButtonOf(toggle)->Click();
    EXPECT_TRUE(PlayerDatas::CanVibrate());
    ButtonOf(toggle)->Click();
    EXPECT_FALSE(PlayerDatas::CanVibrate());
}

// The bar is 200 wide with its centre at 0, so the edge of the fill lies at (fill - 0.5) × 200. A
// fill of 0.25 gives -50, and the ends give -100 and 100.
TEST_F(ToggleButtonTest, AFillEdgeMarkerRidesTheFillOfACentredBar) {
    platform::GameObject* canvas = platform::UIFactory::CreateCanvas("HUD");
    platform::Image* barImage = platform::UIFactory::CreateImage("Bar", canvas, {}, {200, 20});
    barImage->type = platform::Image::Type::Filled;
    auto* marker = platform::UIFactory::CreateNode("Marker", barImage->gameObject(), {}, {10, 10})
                       ->AddComponent<ImageFillFollow>();
    marker->followImage = barImage;
    for (const auto& [fill, x] :
         std::vector<std::pair<float, float>>{{0.0f, -100.0f}, {0.25f, -50.0f}, {1.0f, 100.0f}}) {
        barImage->SetFillAmount(fill);
        // The marker is checked only after a frame has run, which gives it the chance to follow
        // the new fill.
        rt.Step();
        EXPECT_FLOAT_EQ(marker->rect->anchoredPosition().x, x) << "fill " << fill;
        EXPECT_FLOAT_EQ(marker->rect->anchoredPosition().y, 0.0f);
    }
}

}  // namespace
}  // namespace ZOVExtension::GUI::testing
