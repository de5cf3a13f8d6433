// The player's frame on the content's test world: its step (rotator, mover, checks, facing, animation
// state), the trigger dispatch and its skin model, standing, running, and standing in the two trigger pads
// (whose areas, group and dynamic zones the dispatch calls every frame).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "characters/player/PlayerVXT.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Camera.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "ui_framework/input/ControlPositionJoyStick.h"

namespace {

using platform::Vector2;
using platform::Vector3;

enum class Pose { Standing, Running, OnThePads };

void BM_PlayerOnTheTestWorld(benchmark::State& state) {
    const auto pose = static_cast<Pose>(state.range(0));
    platform::PlayerPrefs::Install(nullptr);
    platform::Runtime rt(std::make_unique<platform::ManualClock>(1.0 / 60.0));
    platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
    platform::GameObject::Create("Managers")->AddComponent<DataManagerVXT>();
    platform::GameObject* cam = platform::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<platform::Camera>();
    platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/TestWorld"));
    auto* player =
        platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/Player"))->GetComponent<PlayerVXT>();
    player->SetPosition(pose == Pose::OnThePads ? Vector3(5.75f, 0.05f, 5.75f) : Vector3(0, 0.05f, -6),
                        platform::Quaternion::Identity());
    player->ActiveIfAlive();
    rt.Run(30);  // data loaded, skin model on, settled
    int frame = 0;
    for (auto _ : state) {
        // Round and round in the open middle of the world.
        const float a = static_cast<float>(frame++) * 0.02f;
        ControlPositionJoyStick::OnChangeMoveInput.Invoke(
            pose == Pose::Running ? Vector2(std::cos(a), std::sin(a)) : Vector2::Zero());
        rt.Step();
    }
    platform::PlayerPrefs::Install(nullptr);
}
BENCHMARK(BM_PlayerOnTheTestWorld)
    ->Arg(static_cast<int>(Pose::Standing))
    ->Arg(static_cast<int>(Pose::Running))
    ->Arg(static_cast<int>(Pose::OnThePads));

}  // namespace
