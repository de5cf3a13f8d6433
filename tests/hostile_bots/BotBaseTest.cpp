// The hostile bots' base on a small floor: the chase start of an inactive bot, the voice's repeat, the
// death's slide (straight up, under a ceiling, short of a wall, without an attacker) and an action's
// animation.

#include <memory>
#include <string>
#include <vector>

#include "hostile_bots/BotVXT.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "tests/hostile_bots/HostileBotsFixture.h"
#include "tests/support/Matchers.h"

namespace hostile_bots::testing {
namespace {

using platform::GameObject;
using platform::Vector3;
using test_support::Near;
using ZOVExtension::Audio::testing::SilentClip;

// A bot with no decisions of its own: the base alone, on the placeholder state.
class ProbeBot : public BotVXT<ProbeBot> {
  public:
    // Builds the state machine with no state added to it, and switches the agent on if there is a
    // controller. What a test sees the bot do therefore comes from the base class.
    void Init() override {
        stateMachine = std::make_unique<ZOVExtension::StateMachine<ProbeBot>>(this, updateInterval);
        if (NavmeshAgentControllerVXT* agent = AgentController()) agent->Active(true);
    }
};

class BotBaseTest : public HostileBotsTest {
  protected:
    static constexpr float kRadius = 0.4f;
    static constexpr float kHeight = 1.8f;

    // A probe bot standing at `at` with the police model, its health and, unless told otherwise, the trigger
    // area it chases in; the area is a 6 x 6 box around `areaAt`.
    ProbeBot* MakeBot(Vector3 at, bool withArea = true, bool withHealth = true) {
        // The holder is switched off before the bot is parented to it, so the components added
        // below get their fields filled in before they wake. Wake() at the end switches the holder
        // on and runs one frame. Destroying the holder later takes the bot and its model with it.
        holder = GameObject::Create("Bot Holder");
        holder->SetActive(false);
        GameObject* go = GameObject::Create("Probe");
        go->transform()->SetParent(holder->transform(), false);
        go->transform()->SetPosition(at);
        go->SetLayer(test_support::PlayerRig::kBotLayer);
        auto* agent = go->AddComponent<platform::NavMeshAgent>();
        agent->radius = kRadius;
        agent->height = kHeight;
        agent->speed = 3.0f;
        go->AddComponent<NavmeshAgentControllerVXT>();
        HealthVXT* health = withHealth ? go->AddComponent<HealthVXT>() : nullptr;
        if (health) health->maxHP = 10;
        platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/Characters/Police"),
                              go->transform());
        auto* bot = go->AddComponent<ProbeBot>();
        bot->health = health;
        bot->voiceSound = SilentClip("voice", 0.3);
        bot->dieSound = SilentClip("die", 0.3);
        bot->groundLayer = kGroundMask;
        // The box is centred on the origin wherever the bot stands, covering x and z from -3 to 3.
        // A player placed at the origin is inside; the corner at (15, 0, 15) and a bot at (-8, 0,
        // -8) are outside. Without an area, the member keeps its previous value.
        if (withArea) {
            area = Area("Bot Area", Vector3(0, 0, 0), 6.0f);
            bot->playerTriggerArea = area;
        }
        Wake();
        return bot;
    }
    // Seconds of game time, noting the times the voice started.
    void RunNotingVoices(double seconds, std::vector<float>& starts) {
        // Whole frames of 1/60 s, so 90 seconds are 5400 steps. The play count is cumulative, so a
        // rise across one step means a line started in it, and the time noted is that of the
        // finished step. Lines started before the call are not noted.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0)); ++i) {
            const int before = Played("voice");
            rt.Step();
            if (Played("voice") > before) starts.push_back(platform::Time::time());
        }
    }
    // The bot killed by an attacker standing at `from` (none: a death without an attacker); then the slide.
    void Kill(ProbeBot* bot, const Vector3* from) {
        GameObject* attacker = from ? GameObject::Create("Attacker") : nullptr;
        if (attacker) attacker->transform()->SetPosition(*from);
        // 100 damage against the 10 health points set in MakeBot kills in one hit. The bot must
        // have been made with health, and the second that follows gives the slide time to end
        // before positions are compared.
        bot->health->TakeDamage(100, attacker ? attacker->transform() : nullptr);
        RunSeconds(1.0);
    }

    PlayerTriggerAreaVXT* area = nullptr;
};

TEST_F(BotBaseTest, AnInactiveBotRemembersThePlayerAndActiveStartsTheChaseAtOnceWithAVoiceLine) {
    ProbeBot* bot = MakeBot({-8, 0, -8});
    ASSERT_FALSE(bot->IsActive);
    Place({0, 0, 0});
    EXPECT_EQ(bot->ChasePlayer(), player) << "remembered while inactive";
    // Longer than the 15 seconds that may pass between two voice lines, so a voice running on an
    // inactive bot would have been heard.
    RunSeconds(20.0);
    EXPECT_EQ(Played("voice"), 0) << "an inactive bot says nothing";
    EXPECT_EQ(bot->lastTimePlayerEnter, 0.0f) << "and starts no chase";

    // Read just before activation with no frame in between, which is why the chase's start can be
    // compared with it directly and the voice line is already counted.
    const float woke = platform::Time::time();
    bot->Active();
    EXPECT_FLOAT_EQ(bot->lastTimePlayerEnter, woke) << "the chase starts at activation";
    EXPECT_EQ(Played("voice"), 1);

    // Leaving forgets the player; a player gone reads as none.
    Place({15, 0, 15});
    EXPECT_EQ(bot->ChasePlayer(), nullptr);
    Place({0, 0, 0});
    ASSERT_EQ(bot->ChasePlayer(), player);
    // The destruction is followed by a frame before the bot is asked again. From here on the
    // fixture's player pointer must not be used, and the closing 20 seconds run the bot with its
    // remembered player gone.
    platform::Destroy(player->gameObject());
    rt.Step();
    EXPECT_EQ(bot->ChasePlayer(), nullptr);
    EXPECT_FALSE(bot->IsPlayerInAttackRange());
    RunSeconds(20.0);
}

TEST_F(BotBaseTest, TheVoiceRepeatsEveryTenToFifteenSecondsWhileChasingAndNeverWhenMuted) {
    for (bool mute : {false, true}) {
        SCOPED_TRACE(mute ? "muted" : "speaking");
        // The play counts are cumulative, so the journal is emptied for each pass; otherwise the
        // muted and the speaking pass would add up.
        Recording().ClearJournal();
        ProbeBot* bot = MakeBot({-8, 0, -8});
        bot->mute = mute;
        // Activated while the player is still outside, so the chase begins with the entry on the
        // next line. Its first voice line plays during that placing, before the noting starts,
        // hence the extra one in the count below.
        bot->Active();
        Place({0, 0, 0});
        std::vector<float> starts;
        const float entered = platform::Time::time();
        RunNotingVoices(90.0, starts);
        Place({15, 0, 15});
        RunNotingVoices(40.0, starts);  // nobody to chase: quiet
        if (mute) {
            EXPECT_TRUE(starts.empty());
        } else {
            EXPECT_EQ(Played("voice"), static_cast<int>(starts.size()) + 1)
                << "the line at the chase's start";
            // Even with the longest gaps, 15 s plus a frame, five lines fit: 5 x 15.017 is about
            // 75.1 s, while a sixth would come at 90.1 s, just past the run.
            ASSERT_GE(starts.size(), 5u);
            float last = entered;
            for (float t : starts) {
                EXPECT_GE(t - last, 10.0f);
                // A line can start only on a frame, so a gap drawn close to 15 seconds may end up
                // to one frame late. The lower bound needs no such allowance.
                EXPECT_LE(t - last, 15.0f + 1.0f / 60.0f);
                last = t;
            }
            // The same list also covered the 40 seconds after the player left, so a line spoken to
            // nobody would push the last start past this limit.
            EXPECT_LT(last, entered + 90.5f);
        }
        platform::Destroy(holder);
        platform::Destroy(area->gameObject());
        rt.Step();
    }
}

TEST_F(BotBaseTest, DeathDissolvesAndSlidesAwayFromTheAttackerShortOfTheGroundLayer) {
    struct Case {
        const char* name;
        bool attacker;
        Vector3 from;   // the attacker, from the bot at the origin
        float ceiling;  // bottom of a box above the bot (0: none)
        int ceilingLayer;
        float wallFace;  // x of a wall's face beyond the capsule's front (0: none)
        Vector3 expected;
    };
    // The push is (10, 1, 0) along +x: a wall 3 beyond the capsule's front is met after 3 units in x.
    const float alongWall = 3.0f - 0.01f * 10.0f / std::sqrt(101.0f);
    for (const Case& c : {
             Case{"attacker straight above", true, {0, 3, 0}, 0, 0, 0, {0, 1, 0}},
             Case{"no attacker", false, {}, 0, 0, 0, {0, 1, 0}},
             Case{"under a ground-layer ceiling", true, {0, 3, 0}, kHeight + 0.5f, 0, 0, {0, 0.49f, 0}},
             Case{"under a ceiling of another layer", true, {0, 3, 0}, kHeight + 0.5f, 5, 0, {0, 1, 0}},
             Case{"a wall 3 units away",
                  true,
                  {-4, 0, 0},
                  0,
                  0,
                  kRadius + 3.0f,
                  {alongWall, alongWall / 10, 0}},
             Case{"nothing in the way", true, {-4, 0, 0}, 0, 0, 0, {10, 1, 0}},
         }) {
        SCOPED_TRACE(c.name);
        Recording().ClearJournal();
        std::vector<GameObject*> scenery;
        // Boxes are placed by their centre, so half their thickness of 1 is added to put the
        // ceiling's underside and the wall's near face exactly at the case's values. Layer 5 is
        // not in the bot's ground mask of 1, so that ceiling does not stop the slide.
        if (c.ceiling > 0)
            scenery.push_back(
                test_support::Box("Ceiling", {0, c.ceiling + 0.5f, 0}, {4, 1, 4}, c.ceilingLayer)
                    ->gameObject());
        if (c.wallFace > 0)
            scenery.push_back(test_support::Box("Wall", {c.wallFace + 0.5f, 2, 0}, {1, 6, 6})->gameObject());
        ProbeBot* bot = MakeBot({0, 0, 0});
        platform::LogCapture log;
        Kill(bot, c.attacker ? &c.from : nullptr);
        // The tolerance of 0.002 is finer than the 0.01 gap, so a slide that ended in contact with
        // the wall or ceiling would fail.
        EXPECT_TRUE(Near(bot->transform()->position(), c.expected, 2e-3f)) << bot->transform()->position().x;
        EXPECT_FALSE(bot->IsAlive());
        EXPECT_FALSE(bot->AgentController()->Agent()->enabled()) << "its agent is off";
        EXPECT_EQ(Played("die"), 1);
        EXPECT_EQ(bot->Model()->Animator()->CurrentState(), AnimationState::Dead);
        if (c.wallFace > 0) {
            EXPECT_TRUE(log.Contains("Safe distance Wall"));
        }
        // Scenery, bot and area are separate root objects and each has to go, or a ceiling or wall
        // would stand in the way of the next case.
        for (GameObject* go : scenery) platform::Destroy(go);
        platform::Destroy(holder);
        if (area) platform::Destroy(area->gameObject());
        rt.Step();
    }
}

TEST_F(BotBaseTest, AnActionKeepsItsAnimationUntilItEnds) {
    ProbeBot* bot = MakeBot({-8, 0, -8});
    CharacterAnimatorVXT* animator = bot->Model()->Animator();
    bot->AgentController()->SetDestination({8, 0, -8});
    RunSeconds(0.5);
    // The bot must really be moving, or the comparison below would hold trivially with both values
    // at zero. It has 16 units to go at a speed of 3, so it is still walking at the end of the
    // test.
    ASSERT_GT(bot->AgentController()->SpeedPercent(), 0.5f);
    EXPECT_NEAR(animator->targetMoveVect, bot->AgentController()->SpeedPercent(), 0.05f)
        << "the move blend follows";

    // Neither value is one the walking bot would set, so any write by its own update during the
    // action would show. After 0.4 s the hit has come but the action still runs; after 0.8 s it is
    // over and the walk's state returns.
    animator->SetState(AnimationState::Dance);
    animator->targetMoveVect = 0.25f;
    int hits = 0;
    animator->Action(
        ActionType::Attack, nullptr, [&] { ++hits; }, nullptr);
    RunSeconds(0.4);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(animator->CurrentState(), AnimationState::Dance) << "not overwritten during the action";
    EXPECT_EQ(animator->targetMoveVect, 0.25f);
    RunSeconds(0.4);
    EXPECT_FALSE(animator->IsDoingAction());
    EXPECT_EQ(animator->CurrentState(), AnimationState::Locomotion) << "after it, the bot's state again";
}

TEST_F(BotBaseTest, ABotWithoutTriggerAreaOrHealthSaysSoOnceAndNeverChases) {
    struct Case {
        const char* name;
        bool area, health;
        const char* says;
    };
    for (const Case& c : {Case{"no trigger area", false, true, "no trigger area"},
                          Case{"no health", true, false, "no health"}}) {
        SCOPED_TRACE(c.name);
        platform::LogCapture log;
        // MakeBot leaves this member alone when no area is wanted, so it is cleared here to keep
        // the cleanup below from using a pointer of an earlier case.
        area = nullptr;
        ProbeBot* bot = MakeBot({-8, 0, -8}, c.area, c.health);
        bot->Active();
        Place({0, 0, 0});
        RunSeconds(20.0);
        // Counted over 20 seconds, some 1200 frames with the player in place, so a message
        // repeated by each update would show.
        EXPECT_EQ(LinesWith(log, c.says), 1);
        if (!c.area) {
            EXPECT_EQ(bot->ChasePlayer(), nullptr);
        }
        if (!c.health) {
            // A bot without a health component counts as not alive, though nothing killed it.
            EXPECT_FALSE(bot->IsAlive());
        }
        Place({15, 0, 15});
        platform::Destroy(holder);
        if (area) platform::Destroy(area->gameObject());
        rt.Step();
    }
}

}  // namespace
}  // namespace hostile_bots::testing
