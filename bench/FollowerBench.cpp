// One frame with many screen followers over world points: a projection and a rectangle mapping each.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "platform/content/Json.h"
#include "platform/content/Prefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/follower/BasicFP.h"
#include "ui_framework/follower/TransformFollowerManager.h"

namespace {

using ZOVExtension::GUI::BasicFP;
using ZOVExtension::GUI::TransformFollowerManager;

// Builds a camera, a canvas with a layer for followers, and a manager, then lays out world points
// and calls Follower() on each, all before the timed loop. The loop body is a bare runtime step,
// so setup stays out of the timing. The range sets the number of points and also scales the item
// count, which turns the result into a rate per point.
void BM_FollowersFrame(benchmark::State& state) {
    platform::Runtime rt(std::make_unique<platform::ManualClock>());
    auto* cam = platform::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 5, -10});
    cam->AddComponent<platform::Camera>();
    auto* hud = platform::GameObject::Create("HUD");
    hud->AddComponent<platform::RectTransform>();
    auto* canvas = hud->AddComponent<platform::Canvas>();
    auto* layerObject = platform::GameObject::Create("Followers");
    layerObject->transform()->SetParent(hud->transform());
    auto* layer = layerObject->AddComponent<platform::RectTransform>();
    auto* manager = hud->AddComponent<TransformFollowerManager>();
    // The manager gets its parent layer and canvas before the first Follower() call below.
    manager->worldFollowerParent = platform::Handle<platform::RectTransform>(layer);
    manager->mainCavas = platform::Handle<platform::Canvas>(canvas);
    platform::Json tree = {{"name", "Follower"},
                           {"components", {{{"type", "RectTransform"}}, {{"type", "TransformFollowerUI"}}}}};
    auto templ = std::make_shared<platform::Prefab>("Prefabs/BenchFollower", tree);
    for (int i = 0; i < state.range(0); ++i) {
        auto* point = platform::GameObject::Create("Point")->AddComponent<BasicFP>();
        // Rows of twenty along x from -10 to 9, one row per unit of z: i = 45 gives x = 5 - 10 =
        // -5 and z = 2.
        point->transform()->SetPosition(
            {static_cast<float>(i % 20) - 10.0f, 1.0f, static_cast<float>(i / 20)});
        point->followerTemplate = templ;
        point->Follower();
    }
    // One step runs before counting starts, so first-frame work of the new objects is not charged
    // to the measured frames.
    rt.Step();
    const bench::AllocationScope counted;
    for (auto _ : state) rt.Step();
    bench::ReportAllocations(state, counted);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FollowersFrame)->Arg(10)->Arg(100);

}  // namespace
