// Hit points: the damage cooldown, death, recovery ticks and heals, with every event in a journal.
// Frames are 0.1 s of game time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/health/HealthBarVXT.h"
#include "characters/health/HealthVXT.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/animation/LoopingAnim.h"

namespace {

using platform::GameObject;

// Counts its plays.
class CountingAnimation : public ZOVExtension::Animation::SingleAnimation {
  public:
    // Finishes within the call itself, so whatever waits on the callback goes on in the same frame
    // and plays count without running frames. An empty function is allowed and skipped.
    void Play(std::function<void()> finish) override {
        ++plays;
        if (finish) finish();
    }
    void Stop() override {}
    int plays = 0;
};

class HealthTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    HealthTest() : FrameworkTest(0.1) {}

    // A health of 100 that accepts a hit at most once a second, started (its first frame has run).
    HealthVXT* MakeHealth() {
        // Replaced on every call, so a test that makes several healths hits with the newest
        // attacker; the journal shows its object name, "Attacker".
        attacker = GameObject::Create("Attacker")->transform();
        auto* h = GameObject::Create("Bot")->AddComponent<HealthVXT>();
        // Both delays are set here so that the waits in the tests can be worked out in frames: 1 s
        // is 10 frames.
        h->takeDamageTimer.timeDelay = 1.0f;
        h->recoverDelay.timeDelay = 1.0f;
        // Subscribing comes before the first frame, and the clear after it, so start-up events
        // land in the journal and are then dropped. A test starts with an empty list and a running
        // health.
        Own(h);
        rt.Step();
        journal.clear();
        return h;
    }
    // Any number of healths may be owned; they all write to the one journal without saying which
    // of them spoke. The tokens are held by the fixture for the length of the test.
    void Own(HealthVXT* h) {
        tokens.push_back(h->OnHPChanged.Subscribe([this](int c, int m) {
            journal.push_back("hp " + std::to_string(c) + "/" + std::to_string(m));
        }));
        tokens.push_back(h->OnTakeDamage.Subscribe([this](platform::Transform* agent, int c) {
            // A hit may come without an agent, so the null case is written as "none" instead of
            // reading a name.
            journal.push_back("hit by " + (agent ? agent->gameObject()->name() : std::string("none")) + " " +
                              std::to_string(c));
        }));
        tokens.push_back(h->OnDeath.Subscribe([this](platform::Transform* agent) {
            journal.push_back("death by " + (agent ? agent->gameObject()->name() : std::string("none")));
        }));
        tokens.push_back(
            h->OnHealing.Subscribe([this](int c) { journal.push_back("heal " + std::to_string(c)); }));
        tokens.push_back(
            h->OnRecover.Subscribe([this](int c) { journal.push_back("recover " + std::to_string(c)); }));
    }
    // The added half rounds to the nearest frame. 0.6 / 0.1 comes out just under 6 in floating
    // point and would be cut to 5 frames without it.
    void Seconds(double s) { rt.Run(static_cast<int>(s / 0.1 + 0.5)); }

    platform::Transform* attacker = nullptr;
    std::vector<platform::EventToken> tokens;
};

using Journal = std::vector<std::string>;

TEST_F(HealthTest, StartsFullAndAcceptsOneHitPerCooldown) {
    // Built by hand because MakeHealth clears the journal, and the event of the first frame is
    // what is checked here. No setting is touched, so the 100 points are the component's own
    // default.
    auto* h = GameObject::Create("Fresh")->AddComponent<HealthVXT>();
    Own(h);
    rt.Step();
    EXPECT_EQ(journal, Journal{"hp 100/100"});
    EXPECT_EQ(h->CurrentHP(), 100);
    journal.clear();

    h = MakeHealth();
    auto* anim = h->gameObject()->AddComponent<CountingAnimation>();
    h->animations = {anim};
    h->TakeDamage(30, attacker);
    EXPECT_EQ(journal, (Journal{"hp 70/100", "hit by Attacker 70"}));
    h->TakeDamage(30, attacker);  // inside the cooldown
    // Five frames here and six below make 1.1 s since the accepted hit. Refused hits must not
    // restart the cooldown: had the one at 0.5 s done so, just 0.6 s would have passed at the last
    // hit and it would be refused too.
    Seconds(0.5);
    h->TakeDamage(30, attacker);
    EXPECT_EQ(h->CurrentHP(), 70);
    Seconds(0.6);
    h->TakeDamage(30, attacker);
    EXPECT_EQ(h->CurrentHP(), 40);
    EXPECT_EQ(anim->plays, 2) << "animations play on accepted hits only";
    EXPECT_FLOAT_EQ(h->Percent(), 0.4f);

    h->CanTakeDamage = false;
    // Two seconds outlast the cooldown, so the refusal can come from the flag alone.
    Seconds(2);
    h->TakeDamage(30, attacker);
    EXPECT_EQ(h->CurrentHP(), 40);
}

TEST_F(HealthTest, TheLastHitRaisesDeathOnceAndTheDeadTakeNoMoreHits) {
    HealthVXT* h = MakeHealth();
    // 250 against 100 points stops at 0, not at -150. The killing hit is journalled as a death in
    // place of the "hit by" entry, not in addition to it.
    h->TakeDamage(250, attacker);
    EXPECT_EQ(journal, (Journal{"hp 0/100", "death by Attacker"}));
    EXPECT_FALSE(h->IsAlive());
    for (int i = 0; i < 3; ++i) {
        // Each wait is longer than the 1 s cooldown, so it is being dead, and not the cooldown,
        // that turns these hits away.
        Seconds(1.5);
        h->TakeDamage(10, attacker);
        h->TakeDamage(10, nullptr);
    }
    EXPECT_EQ(journal, (Journal{"hp 0/100", "death by Attacker"})) << "no second death, no events at all";

    h->Recover();
    EXPECT_TRUE(h->IsAlive());
    h->TakeDamage(100, nullptr);
    // Just the last entry is compared, so whatever the revival itself journals does not matter
    // here.
    EXPECT_EQ(journal.back(), "death by none");
}

TEST_F(HealthTest, RecoveryTicksHealAShareOfTheMaximumAndEachHitRestartsTheirDelay) {
    // The heal is the share of the maximum cut to a whole number: 0.25 of 100 gives 25, while
    // 0.009 of 100 is 0.9 and gives 0.
    struct Case {
        float percent;
        int healPerTick;
    };
    for (const Case c : {Case{0.25f, 25}, Case{0.009f, 0}}) {
        SCOPED_TRACE(c.percent);
        HealthVXT* h = MakeHealth();
        h->autoRecover = true;
        h->recoverPercent = c.percent;
        h->TakeDamage(60, attacker);
        journal.clear();
        // Nine frames stay below the 1 s delay and the two after them reach 1.1 s. That is room
        // for exactly one tick, as a second would need about 2 s.
        Seconds(0.9);
        EXPECT_TRUE(journal.empty()) << "the hit restarted the recovery delay";
        Seconds(0.2);
        const std::string hp = "hp " + std::to_string(40 + c.healPerTick) + "/100";
        // The hit left 100 - 60 = 40. The first case then reads "hp 65/100", "heal 65", "hp
        // 65/100": the hit point event comes both before and after the heal event.
        EXPECT_EQ(journal, (Journal{hp, "heal " + std::to_string(40 + c.healPerTick), hp}))
            << "a tick heals even 0 and still raises the events";
        // The old health has to go before the next case, as its recovery ticks would fall into the
        // same journal.
        platform::Destroy(h->gameObject());
        rt.Step();
    }
}

TEST_F(HealthTest, HealAtFullRaisesNothingAndOtherwisePlaysTheParticle) {
    HealthVXT* h = MakeHealth();
    auto* sparkle = GameObject::Create("Sparkle")->AddComponent<platform::ParticleSystem>();
    // With play on awake switched off, a playing particle can be due to a heal alone.
    sparkle->playOnAwake = false;
    h->healingParticle = sparkle;
    h->Heal(10);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(sparkle->isPlaying());
    h->TakeDamage(20, attacker);
    journal.clear();
    // 80 + 50 would be 130; the heal stops at the maximum, and the event carries the resulting
    // 100, not the amount asked for.
    h->Heal(50);
    EXPECT_EQ(journal, (Journal{"hp 100/100", "heal 100", "hp 100/100"}));
    EXPECT_TRUE(sparkle->isPlaying());
}

TEST_F(HealthTest, SetMaxHealthKeepsAtLeastOnePoint) {
    HealthVXT* h = MakeHealth();
    // A maximum of 0 is raised to 1, so the health stays alive with 1/1.
    h->SetMaxHealth(0, true);
    EXPECT_EQ(journal, (Journal{"hp 1/1", "hp 1/1"}));
    EXPECT_TRUE(h->IsAlive());
    // Current points, unlike the maximum, may reach 0; negative values stop there.
    h->SetCurrentHP(-5);
    EXPECT_EQ(h->CurrentHP(), 0);
    // Coming from 0 points, the new maximum also fills the current points up to 250.
    h->SetMaxHealth(250, false);
    EXPECT_EQ(h->CurrentHP(), 250);
}

TEST_F(HealthTest, BarShowsOnAHitFollowsTheHitPointsAndHidesAtDeath) {
    HealthVXT* h = MakeHealth();
    GameObject* canvas = platform::UIFactory::CreateCanvas("Bar", platform::RenderMode::WorldSpace);
    platform::Image* fill = platform::UIFactory::CreateImage("Fill", canvas);
    // The bar sits on the very canvas it switches off, so it must still hear the health's events
    // while inactive; otherwise the hit below could not bring it back.
    auto* bar = canvas->AddComponent<HealthBarVXT>();
    bar->health = h;
    bar->fillImage = fill;
    rt.Step();
    EXPECT_FALSE(canvas->activeSelf());
    h->TakeDamage(25, attacker);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);
    // Waits out the cooldown, so that the second hit is accepted and takes the remaining 75 points
    // to 0.
    Seconds(1.5);
    h->TakeDamage(100, attacker);
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
}

}  // namespace
