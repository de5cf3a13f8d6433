// Bombers from their template on the small floor: who they chase, when they go off (once), that the player
// comes to no harm, and their return to the post on a replay.

#include <string>

#include "framework/pool/RecyclableObject.h"
#include "hostile_bots/trap/BomberBotVXT.h"
#include "platform/core/Time.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "tests/hostile_bots/HostileBotsFixture.h"
#include "tests/support/Matchers.h"
#include "tests/support/SceneQueries.h"

namespace hostile_bots::testing {
namespace {

using platform::Vector3;
using test_support::Near;

// Builds one bomber at a time, with its own trigger area, at a fixed post. The area member refers
// to the latest one, and the tests destroy it together with the holder at the end of each pass, so
// that the next bomber starts alone.
class BomberTest : public HostileBotsTest {
  protected:
    // A bomber at its post (-6, 0, -6) waiting in an 8 wide area around it.
    BomberBotVXT* MakeBomber(bool hideWarning = false) {
        platform::GameObject* go = Build("Prefabs/HostileBots/Bomber", kPost);
        BomberBotVXT* bot = go ? go->GetComponent<BomberBotVXT>() : nullptr;
        // Null stands for a template that could not be built or has no bomber on it, so callers
        // assert on the result before using it.
        if (!bot) return nullptr;
        area = Area("Bomber Area", kPost, 8.0f);
        bot->playerTriggerArea = area;
        bot->waitPoint = Point("Bomber Post", kPost);
        bot->hideWarning = hideWarning;
        bot->TimeExplode = kTimeExplode;
        // Waking comes last, once the area, wait point, warning choice and explosion time are all
        // in place.
        Wake();
        return bot;
    }
    bool Chasing(const BomberBotVXT* bot) const { return test_support::InState(bot, "BomberChaseStateVXT"); }
    // Explosions are counted by their sound. The count runs on through the passes of a test, so
    // compare it with a value taken beforehand.
    int Explosions() { return Played("audio/hit"); }

    static constexpr float kTimeExplode = 3.0f;
    // An 8 wide area centred here reaches 4 units each way, so x runs from -10 to -2. A player 3
    // units from the post is inside, one at (10, 0, 10) is not.
    const Vector3 kPost{-6, 0, -6};
    PlayerTriggerAreaVXT* area = nullptr;
};

TEST_F(BomberTest, ItChasesAnUnprotectedPlayerAndGoesOffOnceAtTheTimeOrWhenThePlayerTurnsProtected) {
    enum class Turn { None, ShieldOnEntry, InvisibleOnEntry, ShieldMidChase, InvisibleMidChase };
    struct Case {
        const char* name;
        Turn turn;
        bool chases;
        double explodesAfter;  // seconds after the entry; 0 for never within the run
    };
    for (const Case& c : {Case{"unprotected, staying in reach", Turn::None, true, kTimeExplode},
                          Case{"shielded on entry", Turn::ShieldOnEntry, false, 0},
                          Case{"invisible on entry", Turn::InvisibleOnEntry, false, 0},
                          Case{"shielded mid-chase", Turn::ShieldMidChase, true, 1.0},
                          Case{"invisible mid-chase", Turn::InvisibleMidChase, true, 1.0}}) {
        SCOPED_TRACE(c.name);
        BomberBotVXT* bot = MakeBomber();
        ASSERT_NE(bot, nullptr);
        ASSERT_NE(bot->Warning.Get(), nullptr);
        EXPECT_TRUE(bot->Warning->activeSelf()) << "waiting with its warning";
        // Both flags are set before the player is placed, so the bomber meets an already protected
        // player. Writing both in every row also clears what the last one used.
        player->IsUsingShield = c.turn == Turn::ShieldOnEntry;
        player->IsInvisible = c.turn == Turn::InvisibleOnEntry;
        const int before = Explosions();
        Place(kPost + Vector3(1.0f, 0, 0));  // in reach at once
        RunSeconds(0.2);
        EXPECT_EQ(Chasing(bot), c.chases);
        EXPECT_EQ(bot->Warning->activeSelf(), !c.chases);
        if (c.turn == Turn::ShieldMidChase || c.turn == Turn::InvisibleMidChase) {
            // This makes 0.2 + 0.8 = 1.0 s since the entry, far short of the 3 s limit, so an
            // explosion on the next frame can only come from the protection.
            RunSeconds(0.8);
            EXPECT_EQ(Explosions(), before);
            player->IsUsingShield = c.turn == Turn::ShieldMidChase;
            player->IsInvisible = c.turn == Turn::InvisibleMidChase;
            rt.Step();
            EXPECT_EQ(Explosions(), before + 1) << "at once";
            EXPECT_FALSE(bot->gameObject()->activeSelf());
        } else if (c.chases) {
            // The clock stands at 0.2 + 2.6 = 2.8 s here, just before the limit of 3. The 0.4 s
            // below takes it to 3.2 s, just past it.
            RunSeconds(kTimeExplode - 0.4);
            EXPECT_TRUE(bot->gameObject()->activeSelf()) << "not before TimeExplode";
            EXPECT_TRUE(bot->isKilled) << "the player in reach is only marked";
            RunSeconds(0.4);
            EXPECT_EQ(Explosions(), before + 1);
            EXPECT_FALSE(bot->gameObject()->activeSelf());
            EXPECT_FALSE(bot->isKilled);
        }
        // One more full countdown gives a second explosion time to show, and gives a bomber that
        // never chased 3.2 s in which to stay quiet.
        RunSeconds(kTimeExplode);
        EXPECT_EQ(Explosions(), before + (c.chases ? 1 : 0)) << "once per chase";
        EXPECT_TRUE(player->IsAlive) << "harmless";
        EXPECT_TRUE(player->IsActivated);

        // The player is made plain again and moved far from the post before the old bomber goes,
        // and a frame runs before the next row builds there.
        player->IsUsingShield = false;
        player->IsInvisible = false;
        Place({15, 0, 15});
        platform::Destroy(holder);
        platform::Destroy(area->gameObject());
        rt.Step();
    }
}

TEST_F(BomberTest, APlayerWhoLeavesIsStillFollowedAndAReplayBringsItBackToItsPost) {
    for (bool hideWarning : {false, true}) {
        SCOPED_TRACE(hideWarning ? "hideWarning" : "warning shown");
        BomberBotVXT* bot = MakeBomber(hideWarning);
        ASSERT_NE(bot, nullptr);
        EXPECT_EQ(bot->Warning->activeSelf(), !hideWarning);
        Place(kPost + Vector3(3.0f, 0, 0));
        RunSeconds(0.2);
        ASSERT_TRUE(Chasing(bot));
        // Out of the area, well away: it keeps after the player.
        Place({10, 0, 10});
        // Measured right after the player's jump, so the check below shows that the bomber itself
        // closed more than 2 units in 1.5 s.
        const float away = Flat(bot->transform()->position(), player->transform()->position());
        RunSeconds(1.5);
        EXPECT_EQ(bot->ChasePlayer(), nullptr) << "the area lost the player";
        EXPECT_LT(Flat(bot->transform()->position(), player->transform()->position()), away - 2.0f);
        // By now 0.2 + 1.5 + 3.0 = 4.7 s have passed since the entry, beyond the 3 s limit, so the
        // bomber is gone even though the player left the area.
        RunSeconds(kTimeExplode);
        ASSERT_FALSE(bot->gameObject()->activeSelf());

        // The bomber's object is inactive at this point, so the replay event has to reach it in
        // that state and switch it on again.
        GameplayManagerVXT::OnReplay.Invoke();
        rt.Step();
        EXPECT_TRUE(bot->gameObject()->activeSelf());
        EXPECT_TRUE(Near(bot->transform()->position(), kPost, 0.3f));
        // The player still stands at (10, 0, 10), outside the area, so nothing may restart the
        // chase, and the warning returns to what hideWarning asks for.
        EXPECT_FALSE(Chasing(bot));
        EXPECT_EQ(bot->Warning->activeSelf(), !hideWarning);

        Place({15, 0, 15});
        platform::Destroy(holder);
        platform::Destroy(area->gameObject());
        rt.Step();
    }
}

}  // namespace
}  // namespace hostile_bots::testing
