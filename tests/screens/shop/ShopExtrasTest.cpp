// The shop's pieces that play does not reach: the one-skin offer from its content template, the blind-box
// reveal over a paused game, and a shop tab.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/animation/CharacterAnimatorVXT.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITestDriver.h"
#include "screens/shop/BlindBoxxVXT.h"
#include "screens/shop/GetSkinGUI.h"
#include "screens/shop/TabVXT.h"
#include "tests/screens/shop/ShopFixture.h"
#include "ui_framework/animation/SpringAnimation.h"

namespace {

using platform::AdFormat;
using platform::GameObject;
using platform::Vector3;
using ZOVExtension::GUI::GUIController;

class ShopExtrasTest : public shop_testing::ShopTest {
  protected:
    std::shared_ptr<SkinDataVXT> Worker() const { return SkinData("skin_worker"); }
};

// Runs the offer twice in one world, first with the ad refused and then with it earned. The
// refused pass must leave nothing behind that the earned one could trip over.
TEST_F(ShopExtrasTest, TheOneSkinOfferOwnsItsSkinOnlyAfterAnEarnedAd) {
    for (bool earned : {false, true}) {
        SCOPED_TRACE(earned);
        // Resets the record on both passes, so ownership seen later can come only from the ad
        // shown in this pass.
        Worker()->ResetData();
        auto* offer = GUIController::Ins()->Open<GetSkinGUI>();
        ASSERT_NE(offer, nullptr);
        offer->SetSkin(Worker());
        rt->Step();
        // The skin dances on the preview while the game is paused.
        EXPECT_EQ(platform::Time::timeScale(), 0.0f);
        CharacterModelVXT* model = offer->graphic.Get()->Model();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->Animator()->CurrentState(), AnimationState::Dance);

        ads->FireLoaded(AdFormat::Rewarded);
        rt->Step();
        ASSERT_TRUE(platform::UITestDriver::Tap("GetSkinGUI/Panel/Get Button"));
        EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), GetSkinGUI::kPlacement);
        EndRewardedAd(earned);
        EXPECT_EQ(Worker()->IsOwned(), earned);
        EXPECT_EQ(skins->UsingID(), earned ? "skin_worker" : "skin_rookie");
        rt->Run(30);
        EXPECT_EQ(offer->gameObject()->activeSelf(), !earned) << "closed once owned";
        // A refused ad leaves the offer open, so the test closes it. The half second that follows
        // lets the closing finish and the time scale return to 1, which the next pass expects to
        // see at 0 again once its offer is open.
        if (!earned) offer->Close();
        rt->Run(30);
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    }
}

TEST_F(ShopExtrasTest, TheBlindBoxOpensRevealsItsSkinAndClosesOnRealTime) {
    // The box with its animator's two triggers, and the figure it reveals with its pop.
    auto controller = std::make_shared<platform::AnimatorController>();
    for (const char* trigger : {"Open", "Close"}) {
        platform::AnimatorParameterDef p;
        p.name = trigger;
        p.kind = "trigger";
        controller->parameters.push_back(p);
    }
    // One state and no transitions, so nothing consumes a trigger: once set it stays set until it
    // is reset, and IsTriggerSet can be read later.
    controller->states.emplace_back().name = "Idle";
    controller->defaultState = "Idle";
    GameObject* boxObject = GameObject::Create("Box");
    auto* animator = boxObject->AddComponent<platform::Animator>();
    animator->controller = controller;
    auto* box = boxObject->AddComponent<BlindBoxAnimatorVXT>();
    box->animator = animator;
    // With these times the box opens until 1.0 s and shrinks until 1.4 s, and the skin comes out
    // at 1.0 + 0.6 = 1.6 s. The checks below fall between those moments: 50 frames is 0.83 s, 80
    // is 1.33 s, 110 is 1.83 s, and 140 is 2.33 s, when the pop has ended.
    box->timeOpen = 1.0f;
    box->timeDisapear = 0.4f;
    GameObject* figure = GameObject::Create("Figure");
    auto* graphic = figure->AddComponent<CharacterGraphicVXT>();
    auto* spring = figure->AddComponent<ZOVExtension::Animation::SpringAnimation>();
    auto* reveal = GameObject::Create("Reveal")->AddComponent<BlindBoxxVXT>();
    reveal->blindBox = box;
    reveal->characterGraphic = graphic;
    reveal->springAnimation = spring;
    reveal->delayShowSkin = 0.6f;
    reveal->Close();
    ASSERT_FALSE(figure->activeSelf());
    // The Close above left its trigger set. Clearing it makes the later check prove that the
    // second Close set it anew.
    animator->ResetTrigger("Close");

    // Game time stands still from here on, so whatever moves below has to run on real time.
    platform::Time::SetTimeScale(0.0f);
    int finished = 0;
    reveal->Open(Worker(), [&] { ++finished; });
    EXPECT_TRUE(animator->IsTriggerSet("Open"));
    ASSERT_NE(graphic->Model(), nullptr) << "the skin is in the box";
    rt->Run(50);  // 0.83 s: still opening
    EXPECT_EQ(boxObject->transform()->localScale(), Vector3::One());
    EXPECT_FALSE(figure->activeSelf());
    rt->Run(30);  // 1.33 s: the box shrinks while the reveal waits, the skin not yet out
    EXPECT_LT(boxObject->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(figure->activeSelf());
    rt->Run(30);  // 1.83 s: out and dancing, popping
    EXPECT_TRUE(figure->activeSelf());
    EXPECT_EQ(graphic->Model()->Animator()->CurrentState(), AnimationState::Dance);
    EXPECT_EQ(boxObject->transform()->localScale(), Vector3::Zero());
    EXPECT_EQ(finished, 0);
    rt->Run(30);  // past the pop
    EXPECT_EQ(finished, 1);
    rt->Run(60);
    EXPECT_EQ(finished, 1) << "once";

    reveal->Close();
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_EQ(boxObject->transform()->localScale(), Vector3::One());
    EXPECT_TRUE(animator->IsTriggerSet("Close"));

    // Closed before the skin is out: the reveal is called off.
    reveal->Open(Worker(), [&] { ++finished; });
    // 70 frames is 1.17 s: the box has begun to shrink, but the skin is due only at 1.6 s. The 120
    // frames after closing run well past that moment, so a shrink or reveal still pending would
    // show in the scale, the figure or the count.
    rt->Run(70);
    reveal->Close();
    rt->Run(120);
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_EQ(boxObject->transform()->localScale(), Vector3::One());
    EXPECT_EQ(finished, 1);
}

TEST_F(ShopExtrasTest, ATabSelectsDeselectsAndShowsItsListsNewItems) {
    GameObject* go = GameObject::Create("Tab");
    auto* button = go->AddComponent<platform::Button>();
    auto* tab = go->AddComponent<TabVXT>();
    auto* bg = go->AddComponent<platform::Image>();
    auto* avatar = GameObject::Create("Avatar")->AddComponent<platform::Image>();
    GameObject* dot = GameObject::Create("Dot");
    tab->bgImage = bg;
    tab->avatarImage = avatar;
    tab->noti = dot;
    // Index 0 is the background of a deselected tab, index 1 that of a selected one.
    tab->bgSprites = {platform::Sprite::Create("Off", {10, 10}), platform::Sprite::Create("On", {10, 10})};
    tab->SetShopData(skins);
    EXPECT_EQ(tab->ShopData(), skins);
    int selects = 0;
    tab->OnSelect = [&](TabVXT* t) {
        EXPECT_EQ(t, tab);
        ++selects;
    };
    rt->Step();

    struct Step {
        const char* name;
        void (*act)(TabVXT*);
        // Set on a skin before the act; the fields after it are what the tab must show afterwards.
        bool newItem;
        bool selected;
        const char* background;
        bool dot;
    };
    // The rows run in order on one tab, and each starts from what the last one left. The fourth
    // relies on the third: UpdateNoti leaves the tab selected, yet the dot returns because the
    // skin is still new.
    const Step steps[] = {
        {"deselected, nothing new", [](TabVXT* t) { t->Deselect(); }, false, false, "Off", false},
        {"deselected, something new", [](TabVXT* t) { t->Deselect(); }, true, false, "Off", true},
        {"selected: the dot goes", [](TabVXT* t) { t->Select(); }, true, true, "On", false},
        {"dot brought up to date", [](TabVXT* t) { t->UpdateNoti(); }, true, true, "On", true},
        {"deselected after the news was seen", [](TabVXT* t) { t->Deselect(); }, false, false, "Off", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Skin("skin_ninja")->SetIsNew(s.newItem);
        s.act(tab);
        EXPECT_EQ(tab->isSelected, s.selected);
        EXPECT_EQ(bg->sprite()->name(), s.background);
        EXPECT_EQ(dot->activeSelf(), s.dot);
    }

    // A tap raises OnSelect only on a tab that is not selected.
    tab->Select(true);
    button->Click();
    EXPECT_EQ(selects, 0);
    tab->Select(false);
    button->Click();
    EXPECT_EQ(selects, 1);
    // Fewer sprites than states leave the background alone.
    tab->bgSprites.resize(1);
    // The background is "Off" since Select(false) above. Selecting needs index 1, which a list of
    // one sprite lacks, so "Off" stays.
    tab->Select(true);
    EXPECT_EQ(bg->sprite()->name(), "Off");
}

}  // namespace
