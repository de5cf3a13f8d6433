// Conveyor workers: spawned from the pool under the generator, walking from the conveyor's start to its
// end, recycled there and out of the generator's lists; a pooled worker starts every life clean.

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "economy/datas/WorldWorkersExtension.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Resources.h"
#include "platform/core/Time.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldManagerVXT.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/FakeButtonPoint.h"
#include "ui_framework/follower/IWorldButtonPoint.h"

namespace economy::testing {
namespace {

using platform::Vector3;
using test_support::FakeButtonPoint;

class ConveyorWorkerTest : public EconomyTest {
  protected:
    // The ladder world's generator on a 10-unit conveyor along +x, 2 units a second, a spawn a second.
    WorkerGeneratorVXT* StartGenerator() {
        StartData("world_ladder");
        auto* start = platform::GameObject::Create("Start")->transform();
        auto* end = platform::GameObject::Create("End")->transform();
        end->SetPosition({10, 0, 0});
        gen = platform::GameObject::Create("Generator")->AddComponent<WorkerGeneratorVXT>();
        gen->workerTemplate = platform::Resources::LoadTemplate("Prefabs/Worker");
        gen->startPoint = start;
        gen->endPoint = end;
        gen->workerMoveSpeed = 2.0f;
        gen->delaySpawnTime = 1.0f;
        gen->currentPity.MaxTry = gen->buyablePity.MaxTry = gen->nextPity.MaxTry = gen->luckyPity.MaxTry =
            1 << 30;
        gen->luckySpawnRate = 0.0f;
        platform::GameObject::Create("Gameplay")->AddComponent<GameplayManagerVXT>();
        platform::GameObject::Create("World")->AddComponent<WorldManagerVXT>();
        EXPECT_TRUE(rt.RunUntil([this] { return gen->IsInitialized(); }, 200));
        return gen;
    }
    WorkerVXT* SpawnLoose() {
        return ZOVExtension::PoolObjects::Ins()->Spawn<WorkerVXT>(
            platform::Resources::LoadTemplate("Prefabs/Worker"));
    }

    WorkerGeneratorVXT* gen = nullptr;
};

TEST_F(ConveyorWorkerTest, ThePrefillStandsAlongTheConveyorAndEveryWorkerWalksToTheEndWhereItIsRecycled) {
    StartGenerator();
    // Pre-filled on every resampled point short of the end, all walking towards the end, facing it, under
    // the generator (one standing on the end point itself is at the end at once).
    const auto points = gen->PrefillPoints();
    const auto onTheWay =
        std::count_if(points.begin(), points.end(), [](const Vector3& p) { return p.x < 9.0f; });
    auto workers = gen->Workers();
    ASSERT_GE(workers.size(), static_cast<size_t>(onTheWay));
    ASSERT_GE(workers.size(), 4u);
    for (WorkerVXT* w : workers) {
        EXPECT_TRUE(w->IsOnConveyor());
        EXPECT_FALSE(w->IsBought());
        EXPECT_TRUE(w->IsMoving());
        EXPECT_EQ(w->transform()->parent(), gen->transform());
        EXPECT_NE(w->Data(), nullptr);
        EXPECT_EQ(w->gameObject()->name(), w->Data()->Name);
        EXPECT_NEAR(w->transform()->forward().x, 1.0f, 1e-3f);
    }
    // The one that started on 8 has reached the end within a second of walking: recycled and dropped.
    WorkerVXT* front = *std::max_element(workers.begin(), workers.end(), [](WorkerVXT* a, WorkerVXT* b) {
        return a->transform()->position().x < b->transform()->position().x;
    });
    const platform::Handle<WorkerVXT> frontHandle(front);
    ASSERT_TRUE(rt.RunUntil([&] { return front->IsInPool; }, 120));
    EXPECT_FALSE(front->gameObject()->activeSelf());
    EXPECT_NE(front->transform()->parent(), gen->transform());
    auto live = gen->Workers();
    EXPECT_EQ(std::find(live.begin(), live.end(), front), live.end());
    auto bots = gen->BotBuyableWorkers();
    EXPECT_EQ(std::find(bots.begin(), bots.end(), front), bots.end());

    // Over ten seconds the conveyor keeps about five workers and reuses the parked ones.
    std::set<int> seen;
    for (int i = 0; i < 600; ++i) {
        rt.Step();
        for (WorkerVXT* w : gen->Workers()) seen.insert(w->gameObject()->GetInstanceID());
        EXPECT_LE(gen->Workers().size(), 6u);
    }
    EXPECT_TRUE(seen.count(frontHandle.Get()->gameObject()->GetInstanceID()))
        << "a recycled worker walks again";
    EXPECT_LE(seen.size(), 7u) << "the pool gives back parked workers rather than new ones";
    for (WorkerVXT* w : gen->Workers()) EXPECT_LT(w->transform()->position().x, 10.0f + 1e-3f);
}

TEST_F(ConveyorWorkerTest, TheBotListHoldsTheWorkersRivalBotsMayTakeAndGetWorkerFindsByRecord) {
    StartGenerator();
    const auto roster = gen->WorkerData();
    ASSERT_NE(roster, nullptr);
    for (int i = 0; i < 240; ++i) {
        rt.Step();
        const auto bots = gen->BotBuyableWorkers();
        for (WorkerVXT* w : gen->Workers()) {
            const bool listed = std::find(bots.begin(), bots.end(), w) != bots.end();
            EXPECT_EQ(listed, roster->CanBotBuy(w->Data().get())) << w->Data()->ID;
        }
    }
    WorkerVXT* any = gen->Workers().front();
    for (WorkerVXT* w : gen->GetWorker(any->Data().get()))
        EXPECT_TRUE(w->Data()->HasSameID(any->Data().get()));
    EXPECT_FALSE(gen->GetWorker(any->Data().get()).empty());
    EXPECT_TRUE(gen->GetWorker(nullptr).empty());
    // A worker that leaves the conveyor some other way (bought, taken) is dropped by its handler too.
    any->OnCollected(any);
    const auto live = gen->Workers();
    EXPECT_EQ(std::find(live.begin(), live.end(), any), live.end());
}

TEST_F(ConveyorWorkerTest, APooledWorkerCarriesNothingFromItsEarlierLife) {
    StartData("world_ladder");
    WorkerVXT* worker = SpawnLoose();
    ASSERT_NE(worker, nullptr);
    const int id = worker->GetInstanceID();
    int collected = 0;
    auto* button = worker->gameObject()->AddComponent<FakeButtonPoint>();
    worker->buyButton = button;
    EXPECT_EQ(worker->BuyButton(), button);
    worker->SetData(List("Ladder")->Datas[3]);
    worker->SetBuyState(true);
    EXPECT_FALSE(button->Interactable()) << "a bought worker's buy button is not usable";
    worker->OnCollected = [&](WorkerVXT*) { ++collected; };
    worker->agent.Get()->Active(true);
    worker->Move({0, 0, 0}, {10, 0, 0}, 2.0f);
    rt.Run(30);
    worker->Recycle();  // mid-walk

    WorkerVXT* again = SpawnLoose();
    ASSERT_EQ(again->GetInstanceID(), id) << "the pool hands the same worker out again";
    EXPECT_EQ(again->Data(), nullptr);
    EXPECT_FALSE(again->IsBought());
    EXPECT_FALSE(again->IsMovingToSlot());
    EXPECT_FALSE(again->IsOnConveyor());
    EXPECT_FALSE(again->OnCollected);
    EXPECT_FALSE(again->agent.Get()->IsActivated());
    EXPECT_TRUE(button->Interactable()) << "its buy button is usable again";
    const Vector3 parked = again->transform()->position();
    rt.Run(120);  // the old walk would have reached the end and raised its handler by now
    EXPECT_EQ(again->transform()->position(), parked);
    EXPECT_EQ(collected, 0);
    EXPECT_FALSE(again->IsInPool);
}

}  // namespace
}  // namespace economy::testing
