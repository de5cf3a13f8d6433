// The skin-collection popup from its content template over the game's skin list: each opening adds one
// step to the first locked skin and unlocks it once complete, an earned ad owns it, and its bar's tweens
// run on real time and die with the popup however it closes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/ScriptedAdsService.h"
#include "platform/ui/UITestDriver.h"
#include "screens/offers/SaveCollectionGUIVXT.h"
#include "tests/screens/shop/ShopFixture.h"
#include "ui_framework/gui/GUIController.h"

namespace {

using platform::AdFormat;
using platform::UITestDriver;
using ZOVExtension::GUI::GUIController;

// Drives one popup through its whole cycle on the shop fixture's skins and scripted ads. A typical
// test puts the Ninja into a known state, opens the popup, lets frames run with Real and then
// compares the bar, the groups and the skin data. Fill and Percent look the popup up on each call,
// so they need one that exists. The time scale is 0 while the popup is open, which is why the bar
// can only move on real time.
class SaveCollectionTest : public shop_testing::ShopTest {
  protected:
    // The first locked skin of the list: the Ninja (five steps to collect).
    std::shared_ptr<SkinDataVXT> Ninja() const { return SkinData("skin_ninja"); }
    SaveCollectionGUIVXT* Open() {
        auto* popup = GUIController::Ins()->Open<SaveCollectionGUIVXT>();
        rt->Step();
        return popup;
    }
    static SaveCollectionGUIVXT* Popup() { return GUIController::Ins()->GetGUI<SaveCollectionGUIVXT>(); }
    static float Fill() { return Popup()->skinProgressImage.Get()->fillAmount(); }
    static std::string Percent() { return Popup()->skinProgressText.Get()->text(); }
    static bool Active(const platform::Handle<platform::GameObject>& h) { return Shown(h.Get()); }
    // True when each object has the state asked for, and also for an empty list. Asking for false
    // is not the opposite of asking for true: a list with mixed states fails both.
    static bool AllActive(const std::vector<platform::Handle<platform::GameObject>>& objects, bool active) {
        for (const auto& h : objects)
            if (Active(h) != active) return false;
        return true;
    }
    // Seconds of real time; the popup holds game time at 0.
    void Real(double seconds) { rt->Run(static_cast<int>(seconds * 60.0 + 0.5)); }
};

TEST_F(SaveCollectionTest, EachOpeningAddsAStepAndTheLastOneUnlocksTheSkin) {
    struct Case {
        const char* name;
        int total;
        int progress;
        const char* before;
        const char* after;
        float filled;
        bool unlocked;
    };
    // In the second case 4 of 5 steps give 80%, and the opening adds the fifth, so the bar runs to
    // 100% and the skin unlocks.
    const Case cases[] = {
        {"the first step of five", 5, 0, "0%", "20%", 0.2f, false},
        {"the last step of five", 5, 4, "80%", "100%", 1.0f, true},
        // A skin without a total reads as collected: no division by zero, no "nan%".
        {"a skin without a total", 0, 0, "100%", "100%", 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reuses the same skin, so the unlock and the progress left by the one before
        // must be wiped first.
        Ninja()->ResetData();
        Ninja()->TotalUnlockProgress = c.total;
        Ninja()->SetUnlockProgress(c.progress);
        // The share before this opening's step, as the opening shows it.
        SaveCollectionGUIVXT* popup = GUIController::Ins()->Open<SaveCollectionGUIVXT>();
        ASSERT_NE(popup, nullptr);
        // Read before the first frame, when the bar still shows the old share. The expected fill
        // below avoids dividing by a total of 0, just as the popup has to.
        EXPECT_EQ(Percent(), c.before);
        EXPECT_FLOAT_EQ(Fill(), c.total > 0 ? static_cast<float>(c.progress) / c.total : 1.0f);
        rt->Step();
        EXPECT_EQ(popup->nextSkin, Ninja());
        EXPECT_EQ(platform::Time::timeScale(), 0.0f);
        EXPECT_TRUE(Active(popup->skinGroup));
        EXPECT_FALSE(Active(popup->noSkinGroup));
        EXPECT_EQ(popup->skinImages.front().Get()->sprite(), Ninja()->Avatar);
        // 36 frames, enough for the bar to finish while the time scale stays 0; a tween on game
        // time would not have moved.
        Real(0.6);
        EXPECT_FLOAT_EQ(Fill(), c.filled) << "filled on real time";
        EXPECT_EQ(Percent(), c.after);
        EXPECT_EQ(Ninja()->UnlockProgress(), c.progress + 1);
        EXPECT_EQ(Ninja()->IsUnlocked(), c.unlocked);
        EXPECT_TRUE(AllActive(popup->fullProgressObjects, c.unlocked));
        EXPECT_TRUE(AllActive(popup->inProgressObjects, !c.unlocked));
        ASSERT_TRUE(UITestDriver::Tap(c.unlocked ? "SaveCollectionGUIVXT/Panel/Nice Button"
                                                 : "SaveCollectionGUIVXT/Panel/Next Button"));
        Real(0.5);
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    }
}

TEST_F(SaveCollectionTest, WithEverySkinUnlockedItShowsTheNoSkinGroup) {
    for (const auto& skin : skins->Datas) skin->Unlock();
    SaveCollectionGUIVXT* popup = Open();
    EXPECT_EQ(popup->nextSkin, nullptr);
    EXPECT_FALSE(Active(popup->skinGroup));
    EXPECT_TRUE(Active(popup->noSkinGroup));
    EXPECT_TRUE(AllActive(popup->inProgressObjects, true));
    EXPECT_TRUE(AllActive(popup->fullProgressObjects, false));
    // Nothing to own: the get button is hidden with its group, and asking does nothing.
    popup->GetSkin();
    EXPECT_EQ(ads->Count("Show", AdFormat::Rewarded), 0);
}

TEST_F(SaveCollectionTest, AnEarnedAdOwnsTheSkinARefusedOneLeavesThePopupOpen) {
    Ninja()->ResetData();
    SaveCollectionGUIVXT* popup = Open();
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    ASSERT_TRUE(UITestDriver::Tap("SaveCollectionGUIVXT/Panel/Skin/Get Button"));
    // The placement is the prefix get_skin_ followed by the skin's id, which itself starts with
    // skin_, hence the doubled word.
    EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), "get_skin_skin_ninja");
    EndRewardedAd(false);
    EXPECT_FALSE(Ninja()->IsOwned());
    EXPECT_TRUE(popup->gameObject()->activeSelf());

    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    ASSERT_TRUE(UITestDriver::Tap("SaveCollectionGUIVXT/Panel/Skin/Get Button"));
    EndRewardedAd(true);
    EXPECT_TRUE(Ninja()->IsOwned());
    EXPECT_EQ(skins->UsingID(), "skin_ninja") << "owned and worn";
    // Nothing is tapped here: the earned reward alone closes the popup.
    Real(0.5);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(SaveCollectionTest, TheBarsTweensDieWithThePopupHoweverItCloses) {
    const std::pair<const char*, std::function<void(SaveCollectionGUIVXT*)>> closings[] = {
        {"its close button",
         [](SaveCollectionGUIVXT*) { UITestDriver::Tap("SaveCollectionGUIVXT/Panel/Close Button"); }},
        {"its next button",
         [](SaveCollectionGUIVXT*) { UITestDriver::Tap("SaveCollectionGUIVXT/Panel/Next Button"); }},
        {"every screen closed", [](SaveCollectionGUIVXT*) { GUIController::Ins()->HideAllGUI(); }},
        {"switched off", [](SaveCollectionGUIVXT* p) { p->gameObject()->SetActive(false); }},
        {"destroyed", [](SaveCollectionGUIVXT* p) { platform::Destroy(p->gameObject()); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        Ninja()->ResetData();
        // One step of five is done, so the opening runs the bar from 0.2 to 0.4.
        Ninja()->SetUnlockProgress(1);
        SaveCollectionGUIVXT* popup = Open();
        ASSERT_NE(popup, nullptr);
        // Turns null once the popup is destroyed, which the raw pointer cannot tell.
        const platform::Handle<SaveCollectionGUIVXT> alive(popup);
        Real(0.1);
        const platform::Handle<platform::Image> fill = popup->skinProgressImage;
        const platform::Handle<platform::Text> text = popup->skinProgressText;
        // Taken before the close and compared after it, so the closing itself must not complete
        // the bar either.
        const float at = fill.Get()->fillAmount();
        EXPECT_GT(at, 0.2f);
        EXPECT_LT(at, 0.4f) << "halfway";
        close(popup);
        // Runs in the same frame as the close, so the text object must still be there even in the
        // destroyed case.
        const std::string shown = text.Get()->text();
        // Nothing runs on for a popup that is gone (the sanitizers would see a tween writing to it).
        Real(1.0);
        // After a destroy there is no bar left to compare; that case passes by getting through the
        // second of frames above.
        if (!alive.Get()) continue;
        EXPECT_EQ(fill.Get()->fillAmount(), at) << "the bar stopped where it was";
        EXPECT_EQ(text.Get()->text(), shown);
    }
}

TEST_F(SaveCollectionTest, PercentagesRoundToTheNearestHalvesToEven) {
    // 0.125 and 0.375 are exact in binary and give exactly 12.5 and 37.5, so they show the tie
    // rule: 12 and 38, the even neighbours. Rounding halves up would give 13 for the first.
    const std::pair<float, const char*> cases[] = {
        {0.8f, "80%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.994f, "99%"}, {1.0f, "100%"}};
    for (const auto& [share, text] : cases)
        EXPECT_EQ(SaveCollectionGUIVXT::PercentText(share), text) << share;
}

}  // namespace
