// Character rig costs per frame: skin models animating (animator, move blend, graybox pose) and character
// controllers moving and testing the ground on a floor.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "characters/controller/SimpleCharacterControllerVXT.h"
#include "characters/graphic/CharacterModelVXT.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"

namespace {

using platform::Vector3;

void BM_SkinModelsAnimating(benchmark::State& state) {
    platform::Runtime rt(std::make_unique<platform::ManualClock>());
    platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
    // Loaded once and instantiated for each model; both happen before the timed loop and stay out
    // of the result.
    const auto templ = platform::Resources::LoadTemplate("Prefabs/Characters/Rookie");
    std::vector<CharacterAnimatorVXT*> drivers;
    for (int i = 0; i < state.range(0); ++i) {
        platform::GameObject* go = platform::Instantiate(templ);
        go->transform()->SetPosition(Vector3(static_cast<float>(i), 0, 0));
        drivers.push_back(go->GetComponent<CharacterAnimatorVXT>());
        drivers.back()->SetMoveSpeed(1.0f);
    }
    // Three frames run first, so work done only in the opening frames is neither timed nor
    // counted. The allocation scope has to be created after them, since it takes its starting
    // count when constructed.
    rt.Run(3);
    const bench::AllocationScope counted;
    for (auto _ : state) rt.Step();
    bench::ReportAllocations(state, counted);
    // Items are models times frames: 100 models over 50 iterations give 5000, so the rates for 10
    // and 100 models can be compared per model.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SkinModelsAnimating)->Arg(10)->Arg(100);

// The player's share of a frame: movement then the checks.
class Driver : public platform::Component {
  public:
    // Update uses this without a null test, so it must be set before the first frame runs.
    SCharacter::SimpleCharacterControllerVXT* mover = nullptr;

  protected:
    void Update() override {
        mover->UpdateMoveVelocity(Vector3(1, 0, 0));
        mover->UpdateMovement();
        mover->Check();
    }
};

void BM_ControllersOnAFloor(benchmark::State& state) {
    platform::Runtime rt(std::make_unique<platform::ManualClock>());
    platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
    const auto config =
        platform::Resources::Load<SCharacter::SCharacterControllerConfigVXT>("Configs/CharacterController");
    auto* floor = platform::GameObject::Create("Floor")->AddComponent<platform::BoxCollider>();
    floor->size = Vector3(1000, 1, 1000);
    // The box is 1 high and centred at -0.5, which puts its top face at y = 0.
    floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
    for (int i = 0; i < state.range(0); ++i) {
        platform::GameObject* go = platform::GameObject::Create("Character");
        go->SetLayer(3);
        // Neighbours stand 2.0 apart with a radius of 0.4, leaving a gap of 1.2, and all are
        // driven the same way along x. The capsule's centre at 0.9 is half its height of 1.8, so
        // its bottom starts at the object's own y, 0.05 above the floor.
        go->transform()->SetPosition(Vector3(static_cast<float>(i) * 2.0f, 0.05f, 0));
        auto* capsule = go->AddComponent<platform::CharacterController>();
        capsule->height = 1.8f;
        capsule->radius = 0.4f;
        capsule->center = Vector3(0, 0.9f, 0);
        auto* mover = go->AddComponent<SCharacter::SimpleCharacterControllerVXT>();
        mover->configs = config;
        mover->moveMagnitude = 1.0f;
        go->AddComponent<Driver>()->mover = mover;
    }
    rt.Run(3);
    const bench::AllocationScope counted;
    for (auto _ : state) rt.Step();
    bench::ReportAllocations(state, counted);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ControllersOnAFloor)->Arg(1)->Arg(10);

}  // namespace
