// The boosters' stored quantities and the booster manager's timed uses on game time, with the play flow's
// stand-in player (which keeps the flags the boosters switch) and the scripted analytics: repeated and side
// by side uses, a held time scale, a use without a player, the income multiplier's end, the silent clear,
// and the gift flow without a gift popup to open.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/manager/ZOVEManager.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/boosters/BoosterManagerVXT.h"
#include "play_flow/boosters/DoubleJumpBoosterVXT.h"
#include "play_flow/boosters/IncomeBooster.h"
#include "play_flow/boosters/ShieldBoosterVXT.h"
#include "play_flow/boosters/SpeedBoosterVXT.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "publisher/remote_config/RemoteConfigManager.h"
#include "tests/play_flow/PlayFlowFixture.h"

namespace {

using play_flow::testing::PlayFlowTest;

// Builds a booster in memory instead of loading one from content. The ID matters beyond identity:
// it ends the preference key of the stored quantity ("booster_quantity_" + ID) and is the text the
// tests compare in events, so two boosters in one test need different IDs. TimeUse is in seconds
// of game time.
template <class T>
std::shared_ptr<T> Record(const std::string& id, int timeUse) {
    auto booster = std::make_shared<T>();
    booster->ID = id;
    booster->TimeUse = timeUse;
    return booster;
}

// Tests that use the manager call StartBoosters first; until then `boosters`, `player` and
// `gameplay` are null. The quantity test and the template test skip it, since neither goes through
// the manager.
class BoosterManagerTest : public PlayFlowTest {
  protected:
    // The managers come first because the booster manager is placed under the gameplay manager's
    // object. With withPlayer false the gameplay manager's player is left unset, which is the case
    // AUseWithoutAPlayerOrABoosterChangesNothing needs.
    void StartBoosters(bool withPlayer = true) {
        StartManagers(withPlayer);
        boosters = Child<BoosterManagerVXT>(gameplay->gameObject(), "Boosters");
        Spawn<API::RemoteConfig::RemoteConfigManager>("Remote Config");
        Spawn<API::LogEvent::AnalyticsLogger>("Analytics");
        rt->Run(20);  // remote configuration fetched: events go out at once
        // Drops whatever start-up sent, so that Uses() compares only what the test itself causes.
        analytics->events.clear();
        states = BoosterManagerVXT::OnUpdateBoosterState.Subscribe(
            [this](const std::shared_ptr<BoosterVXT>& b, bool on) {
                // The game time is kept beside the text so that a test can measure how long a
                // booster ran, not just the order of the changes.
                changes.push_back({b->ID + (on ? " on" : " off"), platform::Time::timeAsDouble()});
            });
    }
    // "id/placement" of each "use_booster" sent.
    std::vector<std::string> Uses() const {
        return analytics->TextParametersOf(BoosterManagerVXT::kUseEvent);
    }
    std::vector<std::string> Changes() const {
        std::vector<std::string> out;
        for (const auto& c : changes) out.push_back(c.what);
        return out;
    }
    // Gives the time of the first matching change only, so a booster switched on twice still
    // reports its first start. The -1 for a missing change cannot be mistaken for a real time, as
    // game time does not go below 0.
    double TimeOf(const std::string& what) const {
        for (const auto& c : changes)
            if (c.what == what) return c.time;
        return -1.0;
    }

    struct Change {
        std::string what;
        double time;
    };
    BoosterManagerVXT* boosters = nullptr;
    std::vector<Change> changes;
    // Declared after `changes` and so destroyed before it: the subscription ends while the vector
    // its handler writes to still exists.
    platform::EventToken states;
};

TEST_F(BoosterManagerTest, AHeldQuantityIsStoredSpentOneAtATimeAndEveryChangeIsAnnounced) {
    auto speed = Record<SpeedBoosterVXT>("booster_speed", 10);
    std::vector<std::string> events;
    // The returned tokens are kept in locals because a subscription lasts only as long as its
    // token.
    auto updates = BoosterVXT::OnUpdateQuantity.Subscribe(
        [&](const std::string& id, int q) { events.push_back(id + " = " + std::to_string(q)); });
    auto collects = BoosterVXT::OnCollect.Subscribe(
        [&](const std::string& id, int n) { events.push_back(id + " + " + std::to_string(n)); });

    EXPECT_EQ(speed->Quantity(), 0);
    EXPECT_FALSE(speed->Consume()) << "none held";
    EXPECT_TRUE(events.empty()) << "a refused spend announces nothing";

    speed->Get(2);
    // The default of -1 tells a missing key from a stored 0, so this proves that Get wrote to the
    // store.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("booster_quantity_booster_speed", -1), 2);
    EXPECT_TRUE(speed->Consume());
    EXPECT_TRUE(speed->Consume());
    EXPECT_FALSE(speed->Consume());
    EXPECT_EQ(speed->Quantity(), 0);
    // Get(2) announces the new total first and the amount added second. Each successful Consume
    // announces only the total, 1 and then 0, and the refused third one adds no entry.
    EXPECT_EQ(events, (std::vector<std::string>{"booster_speed = 2", "booster_speed + 2", "booster_speed = 1",
                                                "booster_speed = 0"}));

    // A damaged store holding a negative count reads none held.
    platform::PlayerPrefs::SetInt("booster_quantity_booster_speed", -4);
    EXPECT_EQ(speed->Quantity(), 0);
    EXPECT_FALSE(speed->Consume());
}

TEST_F(BoosterManagerTest, ASecondUseOfARunningBoosterIsReportedAndDroppedAndTheFirstKeepsItsTime) {
    StartBoosters();
    auto shield = Record<ShieldBoosterVXT>("booster_shield", 20);
    int finished = 0;
    auto finish = shield->FinishBooster.Subscribe([&] { ++finished; });
    const double start = platform::Time::timeAsDouble();
    boosters->UseBooster(shield, "button");
    EXPECT_TRUE(player->shield);
    RunSeconds(5.0);
    boosters->UseBooster(shield, "map");
    // This makes 19 s since the first use, just short of the 20 s. The next 1.2 s reach 20.2 s and
    // pass the end; had the second use at 5 s restarted the time, the shield would stay on until
    // 25 s.
    RunSeconds(14.0);
    EXPECT_TRUE(player->shield);
    RunSeconds(1.2);
    EXPECT_FALSE(player->shield);
    EXPECT_FALSE(boosters->IsBoosting(*shield));
    // Both uses are reported, though the second changed nothing: the state changes below hold a
    // single on and off.
    EXPECT_EQ(Uses(), (std::vector<std::string>{"booster_shield/button", "booster_shield/map"}));
    EXPECT_EQ(Changes(), (std::vector<std::string>{"booster_shield on", "booster_shield off"}));
    EXPECT_NEAR(TimeOf("booster_shield off") - start, 20.0, 0.11) << "from the first use";
    EXPECT_EQ(finished, 1);
}

// Speed starts at 0 s and ends at 20 s of game time; the double jump starts at 1 s and ends at 21
// s. Six seconds pass before the pause, so 14.5 s after it the clock reads 20.5 s and only speed
// has ended; one more second ends the jump too.
TEST_F(BoosterManagerTest, BoostersRunSideBySideAndAHeldTimeScaleHoldsTheirEnds) {
    StartBoosters();
    auto speed = Record<SpeedBoosterVXT>("booster_speed", 20);
    auto jump = Record<DoubleJumpBoosterVXT>("booster_double_jump", 20);
    boosters->UseBooster(speed, "button");
    RunSeconds(1.0);
    boosters->UseBooster(jump, "button");
    EXPECT_TRUE(player->speedUp);
    EXPECT_TRUE(player->doubleJump);
    RunSeconds(5.0);
    // A pause screen holds the time scale at 0 for 30 s.
    ZOVExtension::ZOVEManager::Ins()->Pause();
    // Longer than either booster's full time, so if the held seconds counted, both would be over
    // before the pause ends.
    RunSeconds(30.0);
    EXPECT_TRUE(player->speedUp) << "the held time does not count";
    ZOVExtension::ZOVEManager::Ins()->UnPause();
    RunSeconds(14.5);
    EXPECT_FALSE(player->speedUp);
    EXPECT_TRUE(player->doubleJump);
    RunSeconds(1.0);
    EXPECT_FALSE(player->doubleJump);
    EXPECT_EQ(Changes(), (std::vector<std::string>{"booster_speed on", "booster_double_jump on",
                                                   "booster_speed off", "booster_double_jump off"}));
    EXPECT_NEAR(TimeOf("booster_double_jump off") - TimeOf("booster_speed off"), 1.0, 0.11);
    EXPECT_NEAR(TimeOf("booster_speed off") - TimeOf("booster_speed on"), 20.0, 0.11) << "game time";
}

TEST_F(BoosterManagerTest, TheIncomeMultiplierEndsAtZeroWhenOneIncomeBoosterEndsEvenWhileAnotherRuns) {
    StartBoosters();
    auto twice = Record<IncomeBooster>("booster_income", 5);
    twice->Multiplier = 1.0f;
    auto thrice = Record<IncomeBooster>("booster_income_big", 10);
    thrice->Multiplier = 2.0f;
    boosters->UseBooster(twice, "button");
    EXPECT_FLOAT_EQ(gameplay->IncomeMultiplier, 1.0f);
    boosters->UseBooster(thrice, "button");
    // The second use replaces the multiplier instead of adding to it: 2, not 1 + 2 = 3.
    EXPECT_FLOAT_EQ(gameplay->IncomeMultiplier, 2.0f);
    // Just past the 5 s of the first booster and well inside the 10 s of the second. The first
    // one's end writes 0 whatever else is running, so IsBoosting and the multiplier can disagree.
    RunSeconds(5.1);
    EXPECT_TRUE(boosters->IsBoosting(*thrice));
    EXPECT_FLOAT_EQ(gameplay->IncomeMultiplier, 0.0f);
}

TEST_F(BoosterManagerTest, ClearBoosterSwitchesEveryActiveBoosterOffSilentlyAndTheirTimesEndWithIt) {
    StartBoosters();
    auto speed = Record<SpeedBoosterVXT>("booster_speed", 10);
    auto income = Record<IncomeBooster>("booster_income", 10);
    income->Multiplier = 1.0f;
    int finished = 0;
    auto finish = speed->FinishBooster.Subscribe([&] { ++finished; });
    boosters->UseBooster(speed, "button");
    boosters->UseBooster(income, "button");
    // Removes the two "on" entries, so that anything found in the list later was raised by
    // ClearBooster or after it.
    changes.clear();
    boosters->ClearBooster();
    EXPECT_FALSE(player->speedUp);
    EXPECT_FLOAT_EQ(gameplay->IncomeMultiplier, 0.0f);
    EXPECT_TRUE(boosters->usingBooster.empty());
    // Runs past the 10 s at which both boosters would have ended, so an end still pending would
    // show up as a state change or raise FinishBooster.
    RunSeconds(12.0);
    EXPECT_TRUE(Changes().empty()) << "no state event, then or at the old end";
    EXPECT_EQ(finished, 0);

    // A new use runs its full time.
    boosters->UseBooster(speed, "button");
    // The new use has its own 10 s: still on at 9.5 s, off at 10.2 s. `finished` reaches 1 here
    // for the first time, since the cleared use never raised it.
    RunSeconds(9.5);
    EXPECT_TRUE(player->speedUp);
    RunSeconds(0.7);
    EXPECT_FALSE(player->speedUp);
    EXPECT_EQ(finished, 1);
}

TEST_F(BoosterManagerTest, AUseWithoutAPlayerOrABoosterChangesNothing) {
    StartBoosters(false);
    auto income = Record<IncomeBooster>("booster_income", 5);
    income->Multiplier = 1.0f;
    platform::LogCapture log;
    boosters->UseBooster(income, "button");
    // A null booster is accepted and ignored; the call must not read its ID for the log or the
    // event.
    boosters->UseBooster(nullptr, "button");
    EXPECT_TRUE(log.Contains("no player to use 'booster_income' on"));
    EXPECT_FALSE(boosters->IsBoosting(*income));
    EXPECT_FLOAT_EQ(gameplay->IncomeMultiplier, 0.0f);
    // Longer than the booster's 5 s, to show that the refused use did not leave a timed end behind
    // either.
    RunSeconds(6.0);
    EXPECT_TRUE(Changes().empty());
}

// A record of the wrong type in a typed field makes the whole template fail, giving null instead
// of an object with that field empty. The error names both the field and the type found, so the
// content can be corrected from the log alone.
TEST_F(BoosterManagerTest, AGameplayManagerWhoseShieldIsNoBoosterFailsToLoadNamingTheField) {
    platform::LogCapture log;
    EXPECT_EQ(platform::Resources::LoadTemplate("Prefabs/GameplayWithASkinShield"), nullptr);
    // An ASSERT, not an EXPECT: back() below needs at least one captured line.
    ASSERT_GE(log.Count(platform::LogLevel::Error), 1u);
    const std::string& line = log.Lines().back().text;
    EXPECT_NE(line.find("boosterShield"), std::string::npos) << line;
    EXPECT_NE(line.find("is a SkinDataVXT, not a"), std::string::npos) << line;
}

TEST_F(BoosterManagerTest, AGiftWithoutAGiftPopupToOpenFinishesAtOnceAndShowsNothing) {
    StartBoosters();
    auto speed = Record<SpeedBoosterVXT>("booster_speed", 10);
    int finished = 0;
    platform::LogCapture log;
    boosters->ShowGetBooster(speed, [&] { ++finished; });
    // Checked without running a frame: the callback is called inside ShowGetBooster itself, so a
    // caller waiting for it is not left hanging when there is no popup.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(boosters->isShowingAds);
    EXPECT_FALSE(boosters->IsBoosting(*speed)) << "nothing granted";
    EXPECT_TRUE(log.Contains("no gift popup to offer 'booster_speed' in"));
}

}  // namespace
