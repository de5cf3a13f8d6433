// The skin shop over the game's four skins, from its content template: the order and the selection of each
// showing, the buttons of the selected skin, the rewarded ad that owns a skin, the use button, the rows'
// looks and their pooling, and the dancing preview.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "characters/animation/CharacterAnimatorVXT.h"
#include "characters/graphic/CharacterGraphicVXT.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/ui/UITestDriver.h"
#include "tests/screens/shop/ShopFixture.h"

namespace {

using platform::AdFormat;
using platform::UITestDriver;

// The game's skins in list order, named as the cases name them.
constexpr char A[] = "skin_rookie";
constexpr char B[] = "skin_worker";
constexpr char C[] = "skin_ninja";
constexpr char D[] = "skin_astronaut";

enum class Has { Locked, Unlocked, Owned, OwnedLocked };

class SkinShopTest : public shop_testing::ShopTest {
  protected:
    void Put(const char* id, Has has) {
        auto skin = Skin(id);
        ASSERT_NE(skin, nullptr) << id;
        skin->SetIsUnlocked(has == Has::Unlocked || has == Has::Owned);
        skin->SetIsOwned(has == Has::Owned || has == Has::OwnedLocked);
    }
    // A locked, B unlocked, C owned and in use, D owned.
    void PutTheFourStates() {
        Put(A, Has::Locked);
        Put(B, Has::Unlocked);
        Put(C, Has::Owned);
        Put(D, Has::Owned);
        skins->SetUsingID(C);
    }
    std::vector<std::string> Selected() {
        std::vector<std::string> ids;
        for (SkinItemVXT* row : Rows())
            if (row->isSelecting) ids.push_back(row->HoldingData()->ID);
        return ids;
    }
    void Tap(SkinItemVXT* row) {
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->mainButton.Get()->Click());
    }
    static std::string BackgroundOf(SkinItemVXT* row) {
        const auto& sprite = row->bgImage.Get()->sprite();
        return sprite ? sprite->name() : "";
    }
    CharacterGraphicVXT* Figure() { return GUIController().GetGUI<SkinGUIVXT>()->graphic.Get(); }
    static ZOVExtension::GUI::GUIController& GUIController() {
        return *ZOVExtension::GUI::GUIController::Ins();
    }
};

TEST_F(SkinShopTest, EachShowingListsOwnedThenUnlockedThenLockedAndSelectsTheSkinInUse) {
    struct Case {
        const char* name;
        Has a, b, c, d;
        const char* using_;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"four states", Has::Locked, Has::Unlocked, Has::Owned, Has::Owned, C, {C, D, B, A}},
        // Two stable sorts: an owned skin that is locked follows the unlocked owned ones.
        {"owned but locked", Has::OwnedLocked, Has::Owned, Has::Unlocked, Has::Locked, B, {B, A, C, D}},
        {"all owned", Has::Owned, Has::Owned, Has::Owned, Has::Owned, D, {A, B, C, D}},
        {"a new game", Has::Owned, Has::Unlocked, Has::Locked, Has::Locked, A, {A, B, C, D}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(A, c.a);
        Put(B, c.b);
        Put(C, c.c);
        Put(D, c.d);
        skins->SetUsingID(c.using_);
        OpenShop();
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(Selected(), std::vector<std::string>{c.using_});
        EXPECT_TRUE(Shown(Row(c.using_)->selectedGroup.Get()));
        // The skin in use needs neither button.
        EXPECT_FALSE(UseShown());
        EXPECT_FALSE(RewardShown());
        CloseShop();
    }
}

TEST_F(SkinShopTest, RowsShowEachStateAndThePriceOfWhatIsNotOwned) {
    PutTheFourStates();
    Skin(D)->SetIsNew(true);
    OpenShop();
    struct Look {
        const char* id;
        const char* background;
        bool locked, notOwned, using_, price, newTag;
    };
    for (const Look& l : {Look{A, "RowLocked", true, false, false, true, false},
                          Look{B, "RowUnlocked", false, true, false, true, false},
                          Look{C, "RowUsing", false, false, true, false, false},
                          Look{D, "RowOwned", false, false, false, false, true}}) {
        SCOPED_TRACE(l.id);
        SkinItemVXT* row = Row(l.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(BackgroundOf(row), l.background);
        EXPECT_EQ(Shown(row->lockedGroup.Get()), l.locked);
        EXPECT_EQ(Shown(row->unlockedGroup.Get()), !l.locked);
        EXPECT_EQ(Shown(row->notOwnGroup.Get()), l.notOwned);
        EXPECT_EQ(Shown(row->usingGroup.Get()), l.using_);
        EXPECT_EQ(Shown(row->priceText.Get()->gameObject()), l.price);
        EXPECT_EQ(row->priceText.Get()->text(), std::to_string(Skin(l.id)->Price));
        EXPECT_EQ(Shown(row->newTag.Get()), l.newTag);
        EXPECT_EQ(row->avatarImage.Get()->sprite(), Skin(l.id)->Avatar);
    }
}

TEST_F(SkinShopTest, AnUnlockedSkinShowsOnlyTheRewardButtonAndAnEarnedAdOwnsAndWearsIt) {
    PutTheFourStates();
    OpenShop();
    Tap(Row(B));
    EXPECT_EQ(Selected(), std::vector<std::string>{B});
    EXPECT_TRUE(RewardShown());
    EXPECT_FALSE(UseShown());
    EXPECT_EQ(List()->rewardButton.Get()->ID, B) << "the ad is placed at the skin's ID";

    // Refused: nothing is owned, nothing changes.
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    ASSERT_TRUE(UITestDriver::Tap("SkinGUIVXT/Panel/Get Button"));
    EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), B);
    EndRewardedAd(false);
    EXPECT_FALSE(Skin(B)->IsOwned());
    EXPECT_EQ(skins->UsingID(), C);
    EXPECT_TRUE(RewardShown());

    // Earned: owned and worn; every row draws again.
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    ASSERT_TRUE(UITestDriver::Tap("SkinGUIVXT/Panel/Get Button"));
    EndRewardedAd(true);
    EXPECT_TRUE(Skin(B)->IsOwned());
    EXPECT_EQ(skins->UsingID(), B);
    EXPECT_FALSE(RewardShown());
    EXPECT_FALSE(UseShown());
    EXPECT_EQ(BackgroundOf(Row(B)), "RowUsing");
    EXPECT_TRUE(Shown(Row(B)->usingGroup.Get()));
    EXPECT_FALSE(Shown(Row(B)->notOwnGroup.Get()));
    EXPECT_EQ(BackgroundOf(Row(C)), "RowOwned");
    EXPECT_FALSE(Shown(Row(C)->usingGroup.Get()));
    EXPECT_EQ(Selected(), std::vector<std::string>{B});
}

TEST_F(SkinShopTest, UseWearsAnOwnedSkinALockedOneOffersNothingAndSelectingClearsTheNewTag) {
    PutTheFourStates();
    Skin(D)->SetIsNew(true);
    OpenShop();

    Tap(Row(A));
    EXPECT_FALSE(UseShown());
    EXPECT_FALSE(RewardShown());

    Tap(Row(D));
    EXPECT_FALSE(Skin(D)->IsNew()) << "cleared in the store";
    EXPECT_FALSE(Shown(Row(D)->newTag.Get()));
    EXPECT_TRUE(UseShown());
    EXPECT_FALSE(RewardShown());
    // The selected row again: nothing at all happens, not even to a tag set since.
    Skin(D)->SetIsNew(true);
    const CharacterModelVXT* shown = Figure()->Model();
    Tap(Row(D));
    EXPECT_TRUE(Skin(D)->IsNew());
    EXPECT_EQ(Figure()->Model(), shown);

    ASSERT_TRUE(UITestDriver::Tap("SkinGUIVXT/Panel/Use Button"));
    EXPECT_EQ(skins->UsingID(), D);
    EXPECT_FALSE(UseShown());
    EXPECT_EQ(BackgroundOf(Row(D)), "RowUsing");
    EXPECT_EQ(BackgroundOf(Row(C)), "RowOwned");
}

TEST_F(SkinShopTest, AReopeningSelectsTheSkinInUseAndKeepsNoSelectionOfTheLastShowing) {
    PutTheFourStates();
    OpenShop();
    const std::vector<SkinItemVXT*> first = Rows();
    Tap(Row(D));
    ASSERT_TRUE(UseShown());
    CloseShop();

    // Changed while the shop was closed: B is now worn.
    Put(B, Has::Owned);
    skins->SetUsingID(B);
    OpenShop();
    EXPECT_EQ(Order(), (std::vector<std::string>{B, C, D, A}));
    EXPECT_EQ(Selected(), std::vector<std::string>{B});
    EXPECT_FALSE(UseShown());
    int framed = 0;
    for (SkinItemVXT* row : Rows()) framed += Shown(row->selectedGroup.Get()) ? 1 : 0;
    EXPECT_EQ(framed, 1);
    // The rows come back from the pool.
    const std::vector<SkinItemVXT*> again = Rows();
    EXPECT_EQ(std::set<SkinItemVXT*>(first.begin(), first.end()),
              std::set<SkinItemVXT*>(again.begin(), again.end()));

    // Left with D selected and its use button shown; then the skin in use is one no longer in the list:
    // nothing is selected and the buttons act on nothing.
    Tap(Row(D));
    ASSERT_TRUE(UseShown());
    CloseShop();
    skins->SetUsingID("skin_gone");
    OpenShop();
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(UseShown());
    EXPECT_FALSE(RewardShown());
    List()->OnClickUse();
    List()->OwnSkin();
    EXPECT_EQ(skins->UsingID(), "skin_gone");
}

TEST_F(SkinShopTest, TheSelectedSkinDancesOnRealTimeWhileTheGamePauses) {
    PutTheFourStates();
    OpenShop();
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    Tap(Row(D));
    CharacterModelVXT* model = Figure()->Model();
    ASSERT_NE(model, nullptr);
    // A copy of the astronaut's model template.
    EXPECT_EQ(model->gameObject()->name().rfind("Model Astronaut", 0), 0u) << model->gameObject()->name();
    CharacterAnimatorVXT* driver = model->Animator();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->CurrentState(), AnimationState::Dance);
    EXPECT_FLOAT_EQ(driver->targetMoveVect, 1.0f);
    platform::Animator* animator = driver->GetAnimator();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->updateMode, platform::AnimatorUpdateMode::UnscaledTime);
    const double gameTime = platform::Time::time();
    rt->Run(30);
    EXPECT_TRUE(animator->IsInState("Dance"));
    EXPECT_GT(animator->CurrentStateTime(), 0.4f) << "half a second of real time";
    EXPECT_EQ(platform::Time::time(), gameTime) << "game time stands still";
}

TEST_F(SkinShopTest, RowsStopListeningWhenTheyGoAndTheShopResumesTheGameOnClosing) {
    PutTheFourStates();
    const size_t before = ListShopDataVXT::OnChangeUsing.Count();
    OpenShop();
    EXPECT_EQ(ListShopDataVXT::OnChangeUsing.Count(), before + 4) << "one per row";
    CloseShop();
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // Parked in the pool, the rows still listen; destroyed, they stop.
    OpenShop();
    EXPECT_EQ(ListShopDataVXT::OnChangeUsing.Count(), before + 4) << "pooled rows are not made again";
    for (SkinItemVXT* row : Rows()) platform::Destroy(row->gameObject());
    rt->Step();
    EXPECT_EQ(ListShopDataVXT::OnChangeUsing.Count(), before);
    Skin(D)->Use();
    EXPECT_EQ(skins->UsingID(), D);
}

}  // namespace
