// Frame loop costs: one frame over many active components, routine resumption, event dispatch.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/core/Event.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace {

// Measures the runtime with components that do almost nothing, so the time is mostly the loop's
// own overhead. Spinner costs one virtual Update per frame and Waiter one routine resumption per
// frame. The frame benchmarks create their objects, take one uncounted step, then time and count
// allocations over further steps. Event dispatch runs without a runtime, and the destruction
// benchmark rebuilds its objects in every iteration.
class Spinner : public platform::Component {
  public:
    float angle = 0.0f;

  protected:
    void Update() override { angle += 1.0f; }
};

class Waiter : public platform::Component {
  public:
    int ticks = 0;
    // Never finishes: each resumption adds one tick and suspends again until the next frame, so a
    // started routine stays live until its object is destroyed.
    platform::Routine Loop() {
        for (;;) {
            ++ticks;
            co_await platform::NextFrame();
        }
    }
};

void BM_FrameWithComponents(benchmark::State& state) {
    platform::Runtime rt(std::make_unique<platform::ManualClock>());
    for (int i = 0; i < state.range(0); ++i) platform::GameObject::Create("o")->AddComponent<Spinner>();
    // Keeps the first frame of the new components out of the allocation count.
    rt.Step();
    const bench::AllocationScope counted;
    for (auto _ : state) rt.Step();
    bench::ReportAllocations(state, counted);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(1000)->Arg(10000);

void BM_FrameWithRoutines(benchmark::State& state) {
    platform::Runtime rt(std::make_unique<platform::ManualClock>());
    for (int i = 0; i < state.range(0); ++i) {
        auto* w = platform::GameObject::Create("w")->AddComponent<Waiter>();
        w->StartCoroutine(w->Loop());
    }
    rt.Step();
    const bench::AllocationScope counted;
    for (auto _ : state) rt.Step();
    bench::ReportAllocations(state, counted);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRoutines)->Arg(100)->Arg(1000);

void BM_EventDispatch(benchmark::State& state) {
    platform::Event<int> e;
    // Holds the subscriptions' tokens until after the timed loop.
    std::vector<platform::EventToken> tokens;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) tokens.push_back(e.Subscribe([&sum](int v) { sum += v; }));
    const bench::AllocationScope counted;
    for (auto _ : state) e.Invoke(1);
    bench::ReportAllocations(state, counted);
    // Makes the handlers' result observable, so the compiler cannot drop the additions.
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventDispatch)->Arg(1)->Arg(16)->Arg(256);

// Destroying many objects whose components host routines, in one end-of-frame flush: as roots
// (range 1 = 0) or as children of one root (range 1 = 1).
void BM_DestroyObjectsWithRoutines(benchmark::State& state) {
    platform::Runtime rt(std::make_unique<platform::ManualClock>());
    const int count = int(state.range(0));
    const bool underOneRoot = state.range(1) != 0;
    for (auto _ : state) {
        // Creating the objects and starting their routines is left out of the time, because it
        // would otherwise be mixed with the cost of destruction.
        state.PauseTiming();
        platform::GameObject* root = underOneRoot ? platform::GameObject::Create("root") : nullptr;
        std::vector<platform::GameObject*> objects;
        objects.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            auto* go = platform::GameObject::Create("w");
            if (root) go->transform()->SetParent(root->transform());
            auto* w = go->AddComponent<Waiter>();
            w->StartCoroutine(w->Loop());
            objects.push_back(go);
        }
        // Gives the new objects and routines a normal frame before they are destroyed.
        rt.Step();
        state.ResumeTiming();
        // With a root, one call takes down all the children; without one, each object is queued
        // separately.
        if (root)
            platform::Destroy(root);
        else
            for (auto* go : objects) platform::Destroy(go);
        // The flush happens at the end of this step, so it must stay inside the timed part. The
        // pointers collected above are not used after it.
        rt.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Both variants destroy 10000 routine hosts, so their times compare directly; the extra root is
// not in the item count.
BENCHMARK(BM_DestroyObjectsWithRoutines)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);

}  // namespace
