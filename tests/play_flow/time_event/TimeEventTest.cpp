/*
 * Drives timed events by stepping a manual clock and reading the results from a journal, the log
 * and the countdown on screen. The manager keeps its events by id and measures them in game time;
 * the world's setup registers the day and night cycle there, and the GUI reads the remaining time
 * and the phase back from the manager. Setup and GUI begin in their start step, so tests create
 * the objects, adjust fields and only then step a frame. Most expected values follow from adding
 * up the seconds run so far.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play_flow/time_event/TimeEventGUI.h"
#include "play_flow/time_event/TimeEventManager.h"
#include "play_flow/time_event/WorldEventSetup.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using platform::GameObject;

// Quarter-second frames: exact in binary, so game time adds up without drift.
class TimeEventTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    TimeEventTest() : FrameworkTest(0.25) {}

    void SetUp() override {
        FrameworkTest::SetUp();
        manager = GameObject::Create("TimeEvents")->AddComponent<TimeEventManager>();
    }
    // Runs frames until game time has advanced by the given seconds.
    void RunSeconds(double seconds) { rt.Run(static_cast<int>(seconds / 0.25 + 0.5)); }
    // Builds an event without registering it. The action writes the id and the game time of the
    // firing, so the number of journal entries is the number of firings.
    std::shared_ptr<GameEvent> Event(const std::string& id, float interval, bool loop,
                                     bool autoStart = true) {
        auto e = std::make_shared<GameEvent>();
        e->Id = id;
        e->Interval = interval;
        e->Loop = loop;
        e->AutoStart = autoStart;
        // The id is captured by value because the action runs long after this call has returned;
        // the fixture outlives the events.
        e->Action = [this, id] { journal.push_back(id + " at " + std::to_string(platform::Time::time())); };
        return e;
    }

    TimeEventManager* manager = nullptr;
};

TEST_F(TimeEventTest, DayNightCycleAndItsCountdown) {
    platform::LogCapture log;
    auto* world = GameObject::Create("World");
    auto* setup = world->AddComponent<WorldEventSetup>();
    auto* gui = GameObject::Create("TimeEventGUI")->AddComponent<TimeEventGUI>();
    auto* text = GameObject::Create("Countdown")->AddComponent<platform::Text>();
    auto* icon = GameObject::Create("Icon")->AddComponent<platform::Image>();
    gui->countdownText = text;
    gui->iconTime = icon;
    const auto sun = platform::Sprite::Create("sun", {32, 32});
    const auto moon = platform::Sprite::Create("moon", {32, 32});
    gui->listIcons = {sun, moon};

    rt.Step();  // starts run, the cycle begins by day
    ASSERT_TRUE(manager->HasEvent("DayNight"));
    EXPECT_EQ(setup->dayNightInterval, 360.0f);
    EXPECT_TRUE(manager->isDay);
    EXPECT_EQ(text->text(), "06:00");
    EXPECT_EQ(text->color(), TimeEventGUI::kDayColor);
    EXPECT_EQ(icon->sprite(), sun);

    RunSeconds(0.5);
    // After half a second 359.5 s remain, and the text drops the fraction: 05:59 and not 06:00.
    EXPECT_EQ(text->text(), "05:59");

    // Together with the half second above this makes 359.5 s since the cycle began, two frames
    // short of the change at 360. The next second leads to 360.5.
    RunSeconds(359.0);  // just before the end of the day
    EXPECT_TRUE(manager->isDay);
    EXPECT_FALSE(log.Contains("Ban Đêm"));
    RunSeconds(1.0);  // past 360 s of game time
    EXPECT_FALSE(manager->isDay);
    // The setup and the manager each hold the phase, and the two must change together.
    EXPECT_FALSE(setup->isDay);
    EXPECT_TRUE(log.Contains("Ban Đêm"));
    EXPECT_EQ(text->color(), TimeEventGUI::kNightColor);
    EXPECT_EQ(icon->sprite(), moon);
    // Only the minutes are compared, since the seconds depend on the frame in which the event
    // fired.
    EXPECT_EQ(text->text().substr(0, 3), "05:") << "the countdown starts again";

    // The night is tested like the day: 360.5 plus 359 is 719.5, still night, and one more second
    // passes 720.
    RunSeconds(359.0);
    EXPECT_FALSE(manager->isDay);
    RunSeconds(1.0);  // past 720 s
    EXPECT_TRUE(manager->isDay);
    EXPECT_TRUE(log.Contains("Ban Ngày"));
}

TEST_F(TimeEventTest, APauseFreezesTheCycleAndTheCountdown) {
    GameObject::Create("World")->AddComponent<WorldEventSetup>();
    auto* gui = GameObject::Create("TimeEventGUI")->AddComponent<TimeEventGUI>();
    auto* text = GameObject::Create("Countdown")->AddComponent<platform::Text>();
    gui->countdownText = text;
    rt.Step();
    RunSeconds(350.0);
    const std::string before = text->text();
    EXPECT_EQ(before, "00:10");
    platform::Time::SetTimeScale(0.0f);
    // A cycle on real time would turn at 10 s and again at 370 s and so be back at day after these
    // 600 s. The unchanged text is therefore the stronger proof: it would read 02:10 instead of
    // 00:10.
    rt.Run(4 * 600);  // ten minutes of real time
    EXPECT_EQ(text->text(), before);
    EXPECT_TRUE(manager->isDay);
    platform::Time::SetTimeScale(1.0f);
    RunSeconds(11.0);
    EXPECT_FALSE(manager->isDay);
}

TEST_F(TimeEventTest, ReAddingAnIdStopsTheOldEventBeforeItFires) {
    auto first = Event("DayNight", 10.0f, true);
    manager->AddEvent(first);
    RunSeconds(5.0);
    // The old event was due at 10 s and is replaced at 5 s. The new one counts from its own
    // adding, fires once at 25 s and, without a loop, stays silent until the run ends at 35 s.
    auto second = Event("DayNight", 20.0f, false);
    second->Action = [this] { journal.push_back("second"); };
    manager->AddEvent(second);
    RunSeconds(30.0);
    EXPECT_EQ(journal, std::vector<std::string>{"second"});
    EXPECT_EQ(manager->GetEvent("DayNight"), second);
}

TEST_F(TimeEventTest, ElapsedAndRemainingTimes) {
    manager->AddEvent(Event("loop", 10.0f, true));
    manager->AddEvent(Event("once", 10.0f, false));
    manager->AddEvent(Event("zero", 0.0f, true));
    manager->AddEvent(Event("negative", -5.0f, false));
    manager->AddEvent(Event("idle", 8.0f, false, /*autoStart=*/false));
    // For the loop, 14 s is one full period of 10 plus 4, which leaves 6. The single event keeps
    // counting to 14, and its remainder of -4 is raised to 0.
    RunSeconds(14.0);
    EXPECT_FLOAT_EQ(manager->GetElapsedTime("loop"), 4.0f);
    EXPECT_FLOAT_EQ(manager->GetRemainingTime("loop"), 6.0f);
    EXPECT_FLOAT_EQ(manager->GetElapsedTime("once"), 14.0f) << "not wrapped without a loop";
    EXPECT_FLOAT_EQ(manager->GetRemainingTime("once"), 0.0f) << "never below 0";
    // An interval of zero or less has no period to divide by, so it answers 0 just as an unknown
    // id does.
    for (const char* id : {"zero", "negative", "unknown"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(manager->GetElapsedTime(id), 0.0f);
        EXPECT_EQ(manager->GetRemainingTime(id), 0.0f);
    }
    EXPECT_EQ(manager->GetIntervalTime("loop"), 10.0f);
    EXPECT_EQ(manager->GetIntervalTime("unknown"), 0.0f);
    EXPECT_TRUE(manager->HasEvent("idle"));
    manager->StartEvent("unknown");  // nothing
}

TEST_F(TimeEventTest, StopKeepsTheEventAndRemoveForgetsIt) {
    manager->AddEvent(Event("a", 2.0f, true));
    manager->AddEvent(Event("b", 2.0f, true));
    RunSeconds(1.0);
    manager->StopEvent("a");
    manager->RemoveEvent("b");
    // Both events were due one second into this run; neither may fire.
    RunSeconds(5.0);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(manager->HasEvent("a"));
    EXPECT_FALSE(manager->HasEvent("b"));
    manager->StartEvent("a");
    RunSeconds(2.0);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TimeEventTest, ALoopStartsItsNextPeriodAtTheFiring) {
    manager->AddEvent(Event("tick", 1.0f, true));
    const float start = platform::Time::time();
    RunSeconds(3.5);
    // Firings at 1, 2 and 3 s. If each period lost a frame, they would come at 1.25, 2.5 and 3.75
    // s and only two would fit into the 3.5 s.
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_LT(platform::Time::time() - start, 3.75f);
}

TEST_F(TimeEventTest, TheCycleEndsWithItsWorldAndANewWorldReplacesIt) {
    platform::LogCapture log;
    auto* oldWorld = GameObject::Create("OldWorld");
    oldWorld->AddComponent<WorldEventSetup>();
    rt.Step();
    RunSeconds(100.0);
    platform::Destroy(oldWorld);
    rt.Step();
    EXPECT_FALSE(manager->HasEvent("DayNight")) << "the destroyed world's cycle stops";
    // Long enough to pass the 360 s at which the destroyed world's event would have fired.
    RunSeconds(400.0);
    EXPECT_FALSE(log.Contains("Ban")) << "nothing calls into the destroyed setup";

    // A new world's setup takes over from its own phase; the old one going later leaves it alone.
    auto* a = GameObject::Create("WorldA");
    a->AddComponent<WorldEventSetup>();
    rt.Step();
    auto* b = GameObject::Create("WorldB");
    auto* nightSetup = b->AddComponent<WorldEventSetup>();
    // Set before the next step, because the setup reads its phase and interval when it starts.
    nightSetup->isDay = false;
    nightSetup->dayNightInterval = 10.0f;
    rt.Step();
    EXPECT_FALSE(manager->isDay);
    // Both worlds use the same event id, so the end of the older one must not remove the event
    // that now belongs to the newer one.
    platform::Destroy(a);
    rt.Step();
    ASSERT_TRUE(manager->HasEvent("DayNight"));
    EXPECT_EQ(manager->GetIntervalTime("DayNight"), 10.0f);
    RunSeconds(10.0);
    EXPECT_TRUE(manager->isDay);
    // Exactly one phase change in the whole test, the newer world's turn to day.
    EXPECT_EQ(log.Count(platform::LogLevel::Debug), 1u);
}

TEST_F(TimeEventTest, NoManagerNoCycle) {
    // The step lets the destruction take effect before the setup and the GUI look for a manager.
    platform::Destroy(manager->gameObject());
    rt.Step();
    auto* setup = GameObject::Create("World")->AddComponent<WorldEventSetup>();
    auto* gui = GameObject::Create("TimeEventGUI")->AddComponent<TimeEventGUI>();
    auto* text = GameObject::Create("Countdown")->AddComponent<platform::Text>();
    gui->countdownText = text;
    // Longer than a whole day of 360 s, yet the phase stays and the countdown is never written.
    RunSeconds(400.0);
    EXPECT_TRUE(setup->isDay);
    EXPECT_EQ(text->text(), "");
}

}  // namespace
