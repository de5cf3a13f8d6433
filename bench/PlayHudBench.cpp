// The play screen's share of a frame: the player standing on the content's test world under the gameplay
// manager, with a house holding waiting money and two boosters running, without and with the play screen
// open (its action groups, jump counter, gliding bar, money waiting at home, play time, boss bar and the
// running boosters' buttons and countdown badges all run each frame). Reports the heap allocations per frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "bench/RunningBoosters.h"
#include "characters/player/PlayerVXT.h"
#include "framework/common/DontDestroyTag.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ScreenTemplates.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "play_flow/managers/WorldManagerVXT.h"
#include "screens/GameScreens.h"
#include "tests/support/FakeWorldHouse.h"

namespace {

void BM_PlayHudFrame(benchmark::State& state) {
    const bool withScreen = state.range(0) != 0;
    auto previousSink = platform::Log::SetSink([](const platform::LogLine&) {});
    platform::PlayerPrefs::Install(nullptr);
    {
        platform::Runtime rt(std::make_unique<platform::ManualClock>(1.0 / 60.0));
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        // Without builders the player finds no play screen to open.
        if (withScreen) GameScreens::RegisterBuilders();
        platform::GameObject* root = platform::GameObject::Create("Managers");
        root->AddComponent<ZOVExtension::DontDestroyTag>();
        root->AddComponent<DataManagerVXT>();
        root->AddComponent<WorldLoaderVXT>();
        auto* gameplay = root->AddComponent<GameplayManagerVXT>();
        root->AddComponent<BoosterManagerVXT>();
        platform::GameObject* cam = platform::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<platform::Camera>();
        platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/TestWorld"));
        auto* player = platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/Player"))
                           ->GetComponent<PlayerVXT>();
        gameplay->player = player;
        auto* house = platform::GameObject::Create("House")->AddComponent<test_support::FakeWorldHouse>();
        house->waiting = ZOVExtension::BigNumber(1250.0);  // what the money group shows
        platform::GameObject::Create("World")->AddComponent<WorldManagerVXT>()->houses.emplace_back(house);
        player->SetPosition(platform::Vector3(0, 0.05f, -6), platform::Quaternion::Identity());
        rt.Run(30);  // data loaded, the house handed out, the skin model on, settled
        player->ActiveIfAlive();
        rt.Run(60);  // the screen's show and first frames
        bench::RunningBoosters boosters;
        if (!boosters.Start()) state.SkipWithError("no boosters to run");
        rt.Run(60);  // their first second: the countdowns' texts and tweens made
        const bench::AllocationScope counted;
        for (auto _ : state) rt.Step();
        bench::ReportAllocations(state, counted);
    }
    platform::ScreenTemplates::Clear();
    platform::PlayerPrefs::Install(nullptr);
    platform::Log::SetSink(std::move(previousSink));
}
BENCHMARK(BM_PlayHudFrame)->ArgName("screen")->Arg(0)->Arg(1);

}  // namespace
