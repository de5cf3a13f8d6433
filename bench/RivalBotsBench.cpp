// One frame of four rival bots wandering the town floor from their template, each with a full house and a
// locked barrier, the gameplay manager's player standing far away.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "characters/player/PlayerVXT.h"
#include "economy/bots/IBotHouse.h"
#include "economy/bots/PlayerBot.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "tests/support/PlayerRig.h"

namespace {

using platform::GameObject;
using platform::Transform;

// A rival's house as a wandering bot sees it: every slot taken, the barrier locked for good.
class BenchHouse : public platform::Component, public IBotHouse {
  public:
    // One point serves as the start, the steal point, each slot's place and the barrier's, so it
    // must be set before a bot is given the house.
    platform::Handle<Transform> start;
    Transform* StartPoint() const override { return start.Get(); }
    Transform* StealPoint() const override { return start.Get(); }
    int SlotCount() const override { return 10; }
    // Zero free slots agrees with SlotHasWorker answering true for any index and MoveToFreeSlot
    // refusing; a change to one of these needs the others changed too.
    int AvailableCount() const override { return 0; }
    bool SlotHasWorker(int) const override { return true; }
    bool CanStealSlot(int) const override { return false; }
    Transform* SlotMovePoint(int) const override { return start.Get(); }
    bool MoveToFreeSlot(WorkerVXT*) override { return false; }
    void RemoveWorker(int) override {}
    WorkerVXT* StealWorker(int) override { return nullptr; }
    void DeliverStolen(WorkerCollector*, const char*) override {}
    PlayerVXT* StealingPlayer() const override { return nullptr; }
    // The barrier's answers are constants and LockBarrier does nothing, so its state stays the
    // same however long the benchmark runs.
    float BarrierTimeLock() const override { return 1e6f; }
    bool IsBarrierLocked() const override { return true; }
    float BarrierLastUnlockTime() const override { return -1e6f; }
    void LockBarrier() override {}
    Transform* BarrierMovePoint() const override { return start.Get(); }
};

void BM_RivalBotsFrame(benchmark::State& state) {
    platform::PlayerPrefs::Install(nullptr);
    platform::Random::Seed(7);
    platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
    platform::Runtime rt(std::make_unique<platform::ManualClock>());
    // The navigation world is reached through a global accessor, so it is emptied here before the
    // floor is built and again at the end, to leave nothing for another benchmark.
    platform::NavMeshWorld::Get().Clear();
    auto* floor = GameObject::Create("Floor");
    // A box one unit high centred at -0.5 has its top at y = 0, the height at which the player and
    // the bots' start points are set.
    floor->transform()->SetPosition({0, -0.5f, 0});
    auto* box = floor->AddComponent<platform::BoxCollider>();
    box->size = {80, 1, 80};
    // Set before Build(), which gathers the floor for the bots to walk on.
    box->navigationStatic = true;
    platform::NavMeshWorld::Get().Build();
    auto* data = GameObject::Create("Data")->AddComponent<DataManagerVXT>();
    rt.RunUntil([data] { return data->IsLoaded(); }, 60);
    PlayerVXT* player = test_support::PlayerRig({}).Activate();
    player->transform()->SetPosition({35, 0, 35});
    GameObject::Create("Gameplay")->AddComponent<GameplayManagerVXT>()->player = player;

    auto templ = platform::Resources::LoadTemplate("Prefabs/Bot");
    for (int i = 0; i < 4; ++i) {
        auto* house = GameObject::Create("House")->AddComponent<BenchHouse>();
        auto* start = GameObject::Create("Start")->transform();
        // Four starts 16 apart: x is -24, -8, 8 and 24 at z = 20, all on the floor, which reaches
        // 40 each way. The nearest to the player at (35, 35) is about 18.6 units off.
        start->SetPosition({-24.0f + 16.0f * static_cast<float>(i), 0, 20});
        house->start = start;
        auto* bot = ZOVExtension::PoolObjects::Ins()->Spawn<StealBot::PlayerBot>(templ);
        bot->SetHouse(house);
        bot->SetName("Bot");
        bot->Init(start->position());
    }
    // These frames run before the counting scope opens, so allocations from spawning and the bots'
    // first steps stay out of the figures.
    rt.Run(120);
    const bench::AllocationScope counted;
    for (auto _ : state) rt.Step();
    bench::ReportAllocations(state, counted);
    // Each iteration steps four bots, so the item rate reads as bot frames: 1000 iterations count
    // as 4000 items. The 4 must match the spawning loop's bound.
    state.SetItemsProcessed(state.iterations() * 4);
    platform::NavMeshWorld::Get().Clear();
}
BENCHMARK(BM_RivalBotsFrame);

}  // namespace
