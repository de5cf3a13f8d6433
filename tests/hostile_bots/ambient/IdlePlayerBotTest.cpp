// The ambient bot from its template on the small floor: set up once, walks to spots within its agent's walk
// radius of its points, pauses by its caller's delay between walks; without points it stands still, and
// with no skin list it keeps its model.

#include <cmath>
#include <vector>

#include "hostile_bots/ambient/IdlePlayerBotVXT.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "tests/hostile_bots/HostileBotsFixture.h"
#include "tests/support/Matchers.h"

namespace hostile_bots::testing {
namespace {

using platform::Vector3;
using test_support::Near;

class IdlePlayerBotTest : public HostileBotsTest {
  protected:
    IdlePlayerBotVXT* MakeBot(const std::vector<Vector3>& points) {
        platform::GameObject* go = Build("Prefabs/AmbientBot", {0, 0, 0});
        IdlePlayerBotVXT* bot = go ? go->GetComponent<IdlePlayerBotVXT>() : nullptr;
        if (!bot) return nullptr;
        for (const Vector3& p : points) bot->movePoints.emplace_back(Point("Walk Spot", p));
        // A model of its own, which an empty skin list leaves in place.
        platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/Characters/Rookie"),
                              bot->graphic->transform());
        bot->changePositionCaller.SetTime(kPause, kPause);
        Wake();
        bot->agentController->Agent()->speed = 6.0f;
        return bot;
    }
    static constexpr float kPause = 3.0f;
};

TEST_F(IdlePlayerBotTest, ItSetsUpOnceWalksNearItsPointsAndPausesByTheCallersDelay) {
    platform::Random::Seed(7);
    // One point and a pause longer than any walk near it (a walk outlasting the pause sets off again at
    // once).
    const std::vector<Vector3> points{{-4, 0, 2}};
    IdlePlayerBotVXT* bot = MakeBot(points);
    ASSERT_NE(bot, nullptr);
    CharacterModelVXT* model = bot->graphic->Model();
    ASSERT_NE(model, nullptr);
    RunSeconds(1.0);
    EXPECT_FALSE(bot->isInitialized) << "not before the data and the game are ready";

    bot->Init();
    EXPECT_EQ(bot->graphic->Model(), model) << "no skin list: its own model";
    const Vector3 start = bot->transform()->position();
    const float radius = bot->agentController->walkRadius;
    auto nearAPoint = [&](Vector3 at) {
        for (const Vector3& p : points)
            if (std::hypot(at.x - p.x, at.z - p.z) <= radius + 0.01f) return true;
        return false;
    };
    EXPECT_TRUE(nearAPoint(start)) << "teleported to one of its points";
    bot->Init();
    EXPECT_TRUE(Near(bot->transform()->position(), start, 0.01f)) << "set up once";

    // Departures: each destination chosen, and when; arrivals: when the walk ended.
    std::vector<float> departures, arrivals;
    Vector3 destination = bot->agentController->Agent()->destination();
    bool moving = true;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        rt.Step();
        const Vector3 now = bot->agentController->Agent()->destination();
        if (!Near(now, destination, 0.001f)) {
            EXPECT_TRUE(nearAPoint(now)) << now.x << ", " << now.z;
            departures.push_back(platform::Time::time());
            destination = now;
        }
        const bool m = bot->agentController->IsMoving();
        if (moving && !m) arrivals.push_back(platform::Time::time());
        moving = m;
    }
    ASSERT_FALSE(arrivals.empty());
    int walks = 0;
    for (size_t i = 0; i < departures.size(); ++i) {
        // The arrival before this departure (the first walk's start may pick a new spot before it moves).
        float arrived = -1.0f;
        for (float a : arrivals)
            if (a <= departures[i]) arrived = a;
        if (arrived < 0.0f) continue;
        ++walks;
        EXPECT_NEAR(departures[i] - arrived, kPause, 0.05f) << "walk " << i;
    }
    EXPECT_GE(walks, 3);
}

TEST_F(IdlePlayerBotTest, WithoutPointsItStandsStill) {
    IdlePlayerBotVXT* bot = MakeBot({});
    ASSERT_NE(bot, nullptr);
    const Vector3 start = bot->transform()->position();
    bot->Init();
    RunSeconds(6.0);
    EXPECT_TRUE(Near(bot->transform()->position(), start, 0.01f));
    EXPECT_FALSE(bot->isMoving);
    EXPECT_EQ(bot->graphic->MoveSpeed(), 0.0f);
}

}  // namespace
}  // namespace hostile_bots::testing
