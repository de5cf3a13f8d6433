// The bot-ready toggler over a police bot: the state it leaves for each call and `reverse`, and its reports.

#include <functional>
#include <string>

#include "hostile_bots/toggler/BotReadyTogglerVXT.h"
#include "tests/hostile_bots/police/PoliceFixture.h"

namespace hostile_bots::testing {
namespace {

TEST_F(PoliceTest, TheBotReadyTogglerWakesOrCalmsThePoliceByStateAndReverse) {
    // The callback switches defaultReady off, so the police begins asleep and the first check
    // below has a known state to stand on.
    Post post = MakePolice("Prefabs/HostileBots/Police", {{-6, 0, -6}, {6, 0, -6}}, 20.0f,
                           [](PoliceBotVXT* bot) { bot->defaultReady = false; });
    ASSERT_NE(post.bot, nullptr);
    PoliceBotVXT* bot = post.bot;
    ASSERT_FALSE(bot->IsActive) << "asleep at start";
    auto* toggler = platform::GameObject::Create("Gate")->AddComponent<BotReadyTogglerVXT>();
    toggler->bot = bot;

    enum class Call { SetOpen, SetClosed, Open, Close };
    struct Case {
        const char* name;
        Call call;
        bool reverse;
        bool before;  // IsActive before the call
        bool active;  // and after it
    };
    // Each row begins in the opposite of the state it expects, so a call that does nothing fails.
    // With reverse set, SetState(true) leaves the bot calm, whereas Open leaves it awake.
    for (const Case& c : {
             Case{"set open", Call::SetOpen, false, false, true},
             Case{"set closed", Call::SetClosed, false, true, false},
             Case{"set open, reversed", Call::SetOpen, true, true, false},
             Case{"set closed, reversed", Call::SetClosed, true, false, true},
             Case{"open", Call::Open, false, false, true},
             Case{"close", Call::Close, false, true, false},
             Case{"open, reversed: calmed, then woken", Call::Open, true, false, true},
             Case{"close, reversed", Call::Close, true, false, true},
         }) {
        SCOPED_TRACE(c.name);
        // The flag is written directly, so a row does not depend on how the one before it ended.
        bot->IsActive = c.before;
        toggler->reverse = c.reverse;
        int reports = 0;
        const std::function<void()> finish = [&] { ++reports; };
        switch (c.call) {
            case Call::SetOpen:
                toggler->SetState(true);
                break;
            case Call::SetClosed:
                toggler->SetState(false);
                break;
            case Call::Open:
                toggler->Open(finish);
                break;
            case Call::Close:
                toggler->Close(finish);
                break;
        }
        EXPECT_EQ(bot->IsActive, c.active);
        // No frame runs between the call and this check, so Open and Close must report before they
        // return. SetState takes no callback and counts zero.
        EXPECT_EQ(reports, c.call == Call::Open || c.call == Call::Close ? 1 : 0);
    }

    // Woken with the player already inside, the police starts its chase then and there.
    bot->IsActive = false;
    Place({2, 0, 2});
    // The rows above may already have sounded the whistle, so only the increase counts.
    const int voices = Played("audio/whistle");
    toggler->reverse = false;
    // An empty callback must be accepted too. No frame runs before the next line, so the entry
    // time can be compared with the current time.
    toggler->Open(nullptr);
    EXPECT_FLOAT_EQ(bot->lastTimePlayerEnter, platform::Time::time());
    EXPECT_EQ(Played("audio/whistle"), voices + 2) << "the state's wake and the opening's";
}

}  // namespace
}  // namespace hostile_bots::testing
