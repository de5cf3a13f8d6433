// The town's economy guides in the running game: the buy guide's line to the nearest affordable conveyor
// worker of its kind, the collect guide's line to the first of the player's slots whose money has grown,
// done for good once collected there (or its worker sold) and hidden in the next run, and the Skins
// button's "new" badge, shown until the button is first pressed, also across a quit and a start.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/datas/WorldWorkersExtension.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/slots/MoneyProducerVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "economy/tutorials/BuyTutorial.h"
#include "economy/tutorials/ClickButtonTutorialVXT.h"
#include "economy/tutorials/CollectMoneyTutorial.h"
#include "platform/ui/UITestDriver.h"
#include "tests/support/TownFixture.h"
#include "ui_framework/gui/GUIController.h"

namespace {

using platform::Vector3;
using ZOVExtension::BigNumber;

class GuidesInTheTownTest : public test_support::TownTest {
  protected:
    // In play with the first-time click hints answered (they would hold the game).
    void StartUpAnswered() {
        AnswerFirstHints();
        StartUp();
    }
    std::shared_ptr<WorkerDataVXT> Record(const char* id) const {
        const auto all = WorldWorkersExtension::AllWorkers(world.get());
        return all ? all->GetData(id) : nullptr;
    }
    static platform::Transform* LineStart(const TutorialLineVXT* line) { return line->start.Get(); }
    static platform::Transform* LineEnd(const TutorialLineVXT* line) { return line->end.Get(); }
};

// ---------------------------------------------------------------------------------------------------------
// The buy guide

TEST_F(GuidesInTheTownTest, TheBuyLineLeadsToTheNearestAffordableWorkerOfItsKindUntilItsCountIsBought) {
    StartUpAnswered();
    auto* guide = platform::FindObjectOfType<BuyTutorial>();
    ASSERT_NE(guide, nullptr);
    const TutorialLineVXT* line = guide->line.Get();
    ASSERT_NE(line, nullptr);
    const auto kind = guide->workerData;
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->ID, "worker_intern") << "the first worker kind";
    const WorkerGeneratorVXT* generator = WorkerGeneratorVXT::Ins();
    std::vector<WorkerVXT*> ofKind;
    ASSERT_TRUE(rt->RunUntil(
        [&] {
            generator->GetWorker(kind.get(), ofKind);
            return ofKind.size() >= 2;
        },
        Frames(40.0)))
        << "the belt of a new game carries the first kind";

    struct Case {
        const char* name;
        BigNumber money;
        bool shown;
    };
    const Case cases[] = {{"money equal to the price", kind->Price, true},
                          {"one below the price", kind->Price - BigNumber(1.0), false},
                          {"well above it", kind->Price * 10.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->SetMoney(c.money);
        rt->Step();
        EXPECT_EQ(guide->canShow, c.shown);
        const WorkerVXT* pointed = guide->buyingWorker.Get();
        if (!c.shown) {
            EXPECT_EQ(pointed, nullptr);
            EXPECT_EQ(LineStart(line), nullptr);
            EXPECT_EQ(LineEnd(line), nullptr);
            continue;
        }
        ASSERT_NE(pointed, nullptr);
        EXPECT_EQ(LineStart(line), player->transform());
        EXPECT_EQ(LineEnd(line), pointed->transform());
        EXPECT_EQ(pointed->Data()->ID, kind->ID);
        generator->GetWorker(kind.get(), ofKind);
        const Vector3 at = player->transform()->position();
        for (const WorkerVXT* w : ofKind)
            EXPECT_LE(Vector3::Distance(at, pointed->transform()->position()),
                      Vector3::Distance(at, w->transform()->position()) + 1e-4f);
    }

    // Two of the kind at the same distance: the one spawned first; a little nearer, the other.
    Park(Vector3(0.0f, 0.05f, 5.0f));
    generator->GetWorker(kind.get(), ofKind);
    ASSERT_GE(ofKind.size(), 2u);
    WorkerVXT* first = ofKind[0];
    WorkerVXT* second = ofKind[1];
    const Vector3 at = player->transform()->position();
    for (const float offset : {3.0f, 2.5f}) {
        SCOPED_TRACE(offset);
        first->transform()->SetPosition(Vector3(at.x + 3.0f, at.y, at.z));
        second->transform()->SetPosition(Vector3(at.x - offset, at.y, at.z));
        rt->Step();
        EXPECT_EQ(guide->buyingWorker.Get(), offset == 3.0f ? first : second);
    }

    // A kind with none on the belt: nothing to point at, however rich the player is.
    const auto top = Record("worker_founder");
    ASSERT_NE(top, nullptr);
    guide->workerData = top;
    world->SetMoney(top->Price);
    rt->Step();
    EXPECT_TRUE(guide->canShow && guide->needShow);
    EXPECT_EQ(guide->buyingWorker.Get(), nullptr);
    EXPECT_EQ(LineEnd(line), nullptr);
    guide->workerData = kind;
    world->SetMoney(kind->Price);

    // showNumb bought (one, by the town's guide): cleared, and never shown again.
    ASSERT_EQ(guide->showNumb, 1);
    kind->BeBought();
    RunSeconds(3.0);
    EXPECT_FALSE(guide->needShow);
    EXPECT_EQ(guide->buyingWorker.Get(), nullptr);
    EXPECT_EQ(LineEnd(line), nullptr);
}

// ---------------------------------------------------------------------------------------------------------
// The collect guide

class CollectGuide : public GuidesInTheTownTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CollectGuide, TheFirstGrownSlotGetsTheLineItsCollectionEndsTheGuideForGood) {
    const bool bySale = GetParam();
    test_support::StoreFile store;
    StartUpAnswered();
    auto* guide = platform::FindObjectOfType<CollectMoneyTutorial>();
    ASSERT_NE(guide, nullptr);
    RunSeconds(0.5);
    // The player's house, drawn at this load, is the one watched.
    ASSERT_EQ(guide->producers.size(), house->slots.size());
    for (size_t i = 0; i < house->slots.size(); ++i)
        EXPECT_EQ(guide->producers[i].Get(), house->slots[i].Get()->Producer()) << i;

    const auto intern = Record("worker_intern");
    WorkerSlotVXT* early = house->slots[2].Get();
    WorkerSlotVXT* late = house->slots[4].Get();
    ASSERT_TRUE(early->CanGetWorker() && late->CanGetWorker());
    early->InitWorker(intern);
    late->InitWorker(intern);
    const BigNumber enough = guide->tutorialMoney;

    // Collected before any line is shown: nothing.
    early->Producer()->SetCurrentValue(enough * 0.5);
    early->Producer()->Collect();
    rt->Step();
    EXPECT_FALSE(guide->isShowing);
    EXPECT_FALSE(guide->isCompleted);

    // Two grown slots: the first in the house's order gets the line, from the player.
    late->Producer()->SetCurrentValue(enough);
    early->Producer()->SetCurrentValue(enough * 1.5);
    rt->Step();
    ASSERT_TRUE(guide->isShowing);
    EXPECT_EQ(guide->currentProducer.Get(), early->Producer());
    TutorialLineVXT* line = guide->currentLine.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(LineStart(line), player->transform());
    EXPECT_EQ(LineEnd(line), early->Producer()->transform());

    // The other slot collected: the line stays.
    late->Producer()->Collect();
    rt->Step();
    EXPECT_FALSE(guide->isCompleted);
    EXPECT_EQ(guide->currentLine.Get(), line);

    // The slot pointed at collected, by walking over it or by selling its worker (which pays its money).
    if (bySale)
        early->SellWorker();
    else
        early->Producer()->Collect();
    rt->Step();
    EXPECT_TRUE(guide->isCompleted);
    EXPECT_TRUE(CollectMoneyTutorial::IsCompleted());
    EXPECT_TRUE(line->IsInPool) << "the line went back to its pool";
    EXPECT_EQ(guide->currentLine.Get(), nullptr);
    EXPECT_FALSE(guide->gameObject()->activeSelf());

    // The next run: the guide stays hidden, however much money waits.
    Quit(store.File());
    StartUpAnswered();
    guide = platform::FindObjectOfType<CollectMoneyTutorial>(true);
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Ends, CollectGuide, ::testing::Bool(), [](const auto& param) {
    return std::string(param.param ? "BySale" : "ByCollecting");
});

// ---------------------------------------------------------------------------------------------------------
// The click hint

TEST_F(GuidesInTheTownTest, TheSkinsBadgeShowsUntilTheButtonIsFirstPressedAlsoAcrossAQuit) {
    test_support::StoreFile store;
    auto badge = [] {
        const auto* hint = platform::FindObjectOfType<ClickButtonTutorialVXT>(true);
        return hint && hint->gameObject()->activeInHierarchy();
    };
    for (const bool press : {false, true}) {
        SCOPED_TRACE(press ? "pressed" : "not pressed yet");
        StartUpAnswered();
        RunSeconds(1.0);  // the play screen shown
        EXPECT_TRUE(badge());
        if (press) {
            ASSERT_TRUE(platform::UITestDriver::Tap("PlayGUIVXT/Shop"));
            rt->Step();
            EXPECT_FALSE(badge());
            ASSERT_TRUE(platform::UITestDriver::Tap("SkinGUIVXT/Panel/Close Button"));
            RunSeconds(0.5);
        }
        Quit(store.File());
    }
    StartUpAnswered();
    RunSeconds(1.0);
    EXPECT_FALSE(badge());
    EXPECT_TRUE(platform::UITestDriver::Tap("PlayGUIVXT/Shop")) << "the button itself still works";
}

}  // namespace
