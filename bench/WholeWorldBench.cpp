// The worlds in play, headless and undrawn: the town with the rival bots and the scripted player of the soak
// tests buying at the belt, collecting, selling, locking its barrier, tapping boosters and strolling, with
// two boosters (speed and income) running with their countdowns on the play screen and the offers in play
// (the player answers their popups), the town's ambient bots strolling, and the course with the player
// standing in its police yard, chased by two police, in its boss arena, fought by the boss, or in its trap
// alley with the crates' coins flying home to it: the game as it boots (first scene, loading, the world, its
// store in a data directory). Each benchmark iteration is one frame of the runtime; the player's input for it
// is made before the clock starts. Reported: the median and the 95th percentile of a frame, the simulated
// seconds per real second, heap allocations per frame (the policy's own excluded), the frames that allocated
// and the worst frame's allocations.
//
// Beside them, the town later in play (minutes 15 to 20, when the houses are full and the rivals steal), and
// generated towns with 1 to 32 rival bots and their houses (GeneratedTown.h), each frame through FrameStats
// (median, 95th percentile, allocations per frame).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

#include "bench/AllocationCounter.h"
#include "bench/FrameStats.h"
#include "bench/GeneratedTown.h"
#include "bench/RunningBoosters.h"
#include "characters/player/PlayerVXT.h"
#include "economy/bots/PlayerBot.h"
#include "hostile_bots/ambient/IdlePlayerBotVXT.h"
#include "hostile_bots/boss/BossVXT.h"
#include "hostile_bots/police/PoliceBotVXT.h"
#include "platform/content/Resources.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SoakGame.h"
#include "tests/support/WorldTravel.h"
#include "world_objects/animation/LoopTransformAnimationVXT.h"
#include "world_objects/hazard/TrapEffectVXT.h"
#include "world_objects/interact/CoinSpawnerVXT.h"
#include "world_objects/pickup/CoinVXT.h"

namespace {

// The player of the soak staying in the world it is in.
class StayingPlayer : public soak::ScriptedPlayer {
  public:
    using ScriptedPlayer::ScriptedPlayer;

  protected:
    std::optional<std::string> TravelDestination() override { return std::nullopt; }
};

// The player of the course's benchmark: it keeps walking back to its spot in the police yard (put back
// there before the clock starts when a shove has carried it far off), and answers the popups and hints as
// the soak's player does; no other errand, tap or travel.
class YardPlayer : public StayingPlayer {
  public:
    YardPlayer(platform::ScriptedInputSource& input, uint32_t seed, platform::Vector3 spot)
        : StayingPlayer(input, seed), spot_(spot) {}
    using StayingPlayer::Player;
    void BeforeFrame(double frameSeconds) {
        PlayerVXT* player = Player();
        if (player && (player->transform()->position() - spot_).Magnitude() > 3.0f)
            player->SetPosition(spot_, platform::Quaternion::Identity());
        StayingPlayer::BeforeFrame(frameSeconds);
    }

  protected:
    std::optional<soak::Errand> FightErrand() override { return std::nullopt; }
    std::optional<soak::Errand> LockErrand() override { return std::nullopt; }
    std::optional<soak::Errand> SellErrand() override { return std::nullopt; }
    std::optional<soak::Errand> CollectErrand() override { return std::nullopt; }
    std::optional<soak::Errand> AdErrand() override { return std::nullopt; }
    std::optional<soak::Errand> PointErrand() override { return std::nullopt; }
    std::optional<soak::Errand> BuyErrand() override { return std::nullopt; }
    bool RewardTap() override { return false; }
    bool BoosterTap() override { return false; }
    // One errand that never ends: back to the spot, whenever a shove moved it.
    soak::Errand StrollErrand() override {
        soak::Errand errand;
        errand.name = "stand in the yard";
        errand.target = [spot = spot_] { return std::optional<platform::Vector3>(spot); };
        errand.within = 0.0f;
        errand.press.reset();
        errand.timeoutSeconds = 1e12;
        return errand;
    }

  private:
    platform::Vector3 spot_;
};

// Each iteration one frame of the game, played by the player; the figures of the frames measured.
// inFrame runs at the start of each measured frame, on the clock; afterFrame after it, off the clock.
template <class Player, class AfterFrame = void (*)(), class InFrame = void (*)()>
void MeasureFrames(
    benchmark::State& state, soak::SoakGame& game, Player& player, AfterFrame afterFrame = [] {},
    InFrame inFrame = [] {}) {
    std::vector<double> frames;
    frames.reserve(1 << 20);
    uint64_t allocations = 0, framesAllocating = 0, worstFrame = 0;
    double real = 0.0;
    for (auto _ : state) {
        player.BeforeFrame(game.FrameSeconds());
        const uint64_t before = bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        {
            const bench::TraceAllocations traced;  // see AllocationCounter.h
            inFrame();
            game.Step();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const uint64_t made = bench::AllocationCount() - before;
        allocations += made;
        framesAllocating += made > 0 ? 1 : 0;
        worstFrame = std::max(worstFrame, made);
        state.SetIterationTime(seconds);
        real += seconds;
        if (frames.size() < frames.capacity()) frames.push_back(seconds);
        afterFrame();
    }
    if (!frames.empty()) {
        std::sort(frames.begin(), frames.end());
        state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
        state.counters["p95_ms"] = frames[std::min(frames.size() - 1, frames.size() * 95 / 100)] * 1e3;
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["sim_per_real"] = real > 0.0 ? n * game.FrameSeconds() / real : 0.0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["frames_allocating"] = static_cast<double>(framesAllocating);
    state.counters["worst_frame_allocs"] = static_cast<double>(worstFrame);
}

// Ten seconds of play first (or the frames given): the belt at its steady count, the player out on its
// errands (or the police after it).
template <class Player>
void WarmUp(soak::SoakGame& game, Player& player, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
        player.BeforeFrame(game.FrameSeconds());
        game.Step();
    }
}

std::filesystem::path BenchDir(const char* name) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

void BM_WholeWorldFrame(benchmark::State& state) {
    const std::filesystem::path dir = BenchDir("zov-bench-world");
    {
        soak::SoakGame game({dir, 7});
        if (!game.StartPlay()) {
            state.SkipWithError("play was not entered");
            return;
        }
        StayingPlayer player(game.Input(), 7);
        WarmUp(game, player);
        bench::RunningBoosters boosters;
        if (!boosters.Start()) {
            state.SkipWithError("no boosters to run");
            return;
        }
        for (int i = 0; i < 60; ++i) {
            player.BeforeFrame(game.FrameSeconds());
            game.Step();
        }
        MeasureFrames(state, game, player);
        state.counters["rival_bots"] =
            static_cast<double>(platform::FindObjectsOfType<StealBot::PlayerBot>().size());
        state.counters["ambient_bots"] =
            static_cast<double>(platform::FindObjectsOfType<IdlePlayerBotVXT>().size());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WholeWorldFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What of the course moves, averaged over the measured frames: the loop animations (blades, the sliding wall)
// whose pose changed in a frame, the flame jets lit, and the coins that moved (in flight home; looked for
// every eighth frame, the search being the costly part). Sampled between frames, off the clock, and kept
// light, so that it leaves the next frame's caches as a frame of play would.
class CourseMotion {
  public:
    CourseMotion() {
        for (const LoopTransformAnimationVXT* loop : platform::FindObjectsOfType<LoopTransformAnimationVXT>())
            if (platform::Transform* t = loop->mainTransform.Get())
                loops_.push_back({t, t->localPosition(), t->localRotation()});
        for (const TrapEffectVXT* flame : platform::FindObjectsOfType<TrapEffectVXT>())
            if (flame->trapObject.Get()) flames_.push_back(flame->trapObject);
    }
    void Sample() {
        ++frames_;
        for (Loop& loop : loops_) {
            const platform::Transform* t = loop.transform.Get();
            if (!t) continue;
            const platform::Vector3 position = t->localPosition();
            const platform::Quaternion rotation = t->localRotation();
            loopsMoving_ +=
                (position - loop.position).Magnitude() > 1e-5f || !(rotation == loop.rotation) ? 1 : 0;
            loop.position = position;
            loop.rotation = rotation;
        }
        for (const platform::Handle<platform::GameObject>& flame : flames_)
            if (const platform::GameObject* jet = flame.Get()) flamesLit_ += jet->activeSelf() ? 1 : 0;
        if (frames_ % 8 != 0) return;
        ++coinSamples_;
        for (const CoinVXT* coin : platform::FindObjectsOfType<CoinVXT>()) {
            const platform::Vector3 at = coin->transform()->position();
            auto [it, added] = coins_.try_emplace(coin->GetInstanceID(), at);
            coinsFlying_ += !added && (it->second - at).Magnitude() > 1e-5f ? 1 : 0;
            it->second = at;
        }
    }
    void Report(benchmark::State& state) const {
        const auto mean = [](uint64_t total, uint64_t n) {
            return static_cast<double>(total) / static_cast<double>(n > 0 ? n : 1);
        };
        state.counters["loops_moving"] = mean(loopsMoving_, frames_);
        state.counters["flames_lit"] = mean(flamesLit_, frames_);
        state.counters["coins_flying"] = mean(coinsFlying_, coinSamples_);
    }

  private:
    struct Loop {
        platform::Handle<platform::Transform> transform;
        platform::Vector3 position;
        platform::Quaternion rotation;
    };
    std::vector<Loop> loops_;
    std::vector<platform::Handle<platform::GameObject>> flames_;
    std::unordered_map<int, platform::Vector3> coins_;
    uint64_t frames_ = 0, coinSamples_ = 0, loopsMoving_ = 0, flamesLit_ = 0, coinsFlying_ = 0;
};

// The course in play, entered through the screens as a person enters it, with the player standing where the
// police yard's west and east watches meet (argument 0): both police chase and shove it (it walks back, and
// is put back before a frame when a shove has carried it far off); or in the boss arena (argument 1), the
// boss awake, its bar up, chasing and shoving the player, who holds no hammer, so the fight goes on; or in
// the trap alley (argument 2), between the first two bombers' watches, with the crates' coins in flight:
// every half second one of the two crates' spawners bursts its two coins, which fly home to the player (as a
// use of the crate does; the burst is part of that frame). The whole route runs beside them (the swinging
// blades, the sliding wall and the flame jets, the moving platforms, the rainbow sign, the lamps, the
// camera's see-through sweep, the base camp's belt, the bombers at their posts, the ambient bots).
void BM_CourseWorldFrame(benchmark::State& state) {
    const std::filesystem::path dir = BenchDir("zov-bench-course");
    {
        soak::SoakGame game({dir, 7});
        if (!game.StartPlay()) {
            state.SkipWithError("play was not entered");
            return;
        }
        soak::WorldTravel travel(game.Input(), "world_course");
        for (int i = 0; i < 40 * 60 && !travel.Done(); ++i) {
            travel.BeforeFrame(game.FrameSeconds());
            game.Step();
        }
        if (!travel.Arrived()) {
            state.SkipWithError("the course was not entered");
            return;
        }
        enum Spot { Yard = 0, Arena = 1, Alley = 2 };
        const auto where = static_cast<Spot>(state.range(0));
        const platform::Vector3 spot = where == Arena   ? platform::Vector3(0.0f, 0.05f, 334.0f)
                                       : where == Alley ? platform::Vector3(0.0f, 0.05f, 281.0f)
                                                        : platform::Vector3(0.0f, 0.05f, 245.0f);
        BossVXT* boss = platform::FindObjectOfType<BossVXT>();
        if (where == Arena) {
            if (!boss) {
                state.SkipWithError("the course has no boss");
                return;
            }
            boss->Active();
        }
        const std::vector<CoinSpawnerVXT*> spawners = platform::FindObjectsOfType<CoinSpawnerVXT>();
        if (where == Alley && spawners.empty()) {
            state.SkipWithError("the course has no coin spawner");
            return;
        }
        YardPlayer yard(game.Input(), 7, spot);
        uint64_t frame = 0;
        // Valid for the frame it runs in: the spawners are scene objects of the course, which stays loaded.
        const auto burst = [&] {
            if (where != Alley || frame++ % 30 != 0) return;
            CoinSpawnerVXT* spawner = spawners[(frame / 30) % spawners.size()];
            if (PlayerVXT* player = yard.Player()) spawner->SpawnAndCollectCoin(player);
        };
        for (int i = 0; i < 600; ++i) {
            yard.BeforeFrame(game.FrameSeconds());
            burst();
            game.Step();
        }
        int chasing = 0;
        CourseMotion motion;  // the scene's loops and flames, found once
        MeasureFrames(
            state, game, yard,
            [&] {
                for (const PoliceBotVXT* police : platform::FindObjectsOfType<PoliceBotVXT>())
                    chasing += police->stateMachine && police->stateMachine->CurrentStateName.find(
                                                           "ChaseStateVXT") != std::string::npos;
                motion.Sample();
            },
            burst);
        const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["police_chasing"] = static_cast<double>(chasing) / n;
        motion.Report(state);
        if (where == Arena) state.counters["boss_awake"] = boss->IsActive && !boss->IsDefeated() ? 1.0 : 0.0;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CourseWorldFrame)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Plays `warmSeconds` of game time in the town (the shipped one, or a generated one with `rivals` rival bots
// when that is not negative), then measures the benchmark's iterations, one frame each.
void PlayThenMeasure(benchmark::State& state, const char* name, double warmSeconds, int rivals) {
    const std::filesystem::path dir = BenchDir((std::string("zov-bench-") + name).c_str());
    const std::filesystem::path shipped = platform::Resources::ContentRoot();
    std::unique_ptr<bench::GeneratedTown> town;
    if (rivals >= 0) {
        town = std::make_unique<bench::GeneratedTown>(rivals);
        platform::Resources::SetContentRoot(town->Root());
    }
    {
        soak::SoakGame game({dir, 7});
        if (!game.StartPlay()) {
            state.SkipWithError("play was not entered");
        } else {
            StayingPlayer player(game.Input(), 7);
            WarmUp(game, player, static_cast<int>(warmSeconds / game.FrameSeconds()));
            bench::FrameStats frames(static_cast<size_t>(state.max_iterations));
            for (auto _ : state) {
                player.BeforeFrame(game.FrameSeconds());
                frames.Measure([&] { game.Step(); });
            }
            frames.Report(state);
            state.counters["rival_bots"] =
                static_cast<double>(platform::FindObjectsOfType<StealBot::PlayerBot>().size());
        }
    }
    platform::Resources::SetContentRoot(shipped);
    std::filesystem::remove_all(dir);
}

// Minutes 15 to 20 of play.
void BM_WholeWorldFrameLate(benchmark::State& state) {
    PlayThenMeasure(state, "late", 15 * 60.0, -1);
}
BENCHMARK(BM_WholeWorldFrameLate)->Iterations(5 * 60 * 60)->Unit(benchmark::kMicrosecond);

// The generated town with state.range(0) rival bots: ten minutes of play (every house filled, the belt's
// pool grown to what the bots keep buying), then a minute measured.
void BM_WholeWorldFrameRivals(benchmark::State& state) {
    PlayThenMeasure(state, "rivals", 600.0, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_WholeWorldFrameRivals)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Iterations(60 * 60)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
