#pragma once
// Police built from their templates on the small floor: guard points, the trigger area they chase in and
// the patrol area wired before their creation steps.

#include <string>
#include <vector>

#include "hostile_bots/police/PoliceBotVXT.h"
#include "tests/hostile_bots/HostileBotsFixture.h"

namespace hostile_bots::testing {

class PoliceTest : public HostileBotsTest {
  protected:
    struct Post {
        PoliceBotVXT* bot = nullptr;
        PlayerTriggerAreaVXT* area = nullptr;
        PatrolAreaVXT* patrol = nullptr;
    };

    // A police of `templ` standing at the first guard point (at the origin without points), chasing in a
    // `areaSize` wide area around the origin; `wire` may set more before its creation steps.
    template <class Wire>
    Post MakePolice(const std::string& templ, const std::vector<platform::Vector3>& points, float areaSize,
                    Wire&& wire) {
        Post post;
        platform::GameObject* go = Build(templ, points.empty() ? platform::Vector3() : points.front());
        post.bot = go ? go->GetComponent<PoliceBotVXT>() : nullptr;
        if (!post.bot) return post;
        post.area = Area("Police Area", platform::Vector3(), areaSize);
        post.patrol = platform::GameObject::Create("Guard Points")->AddComponent<PatrolAreaVXT>();
        for (size_t i = 0; i < points.size(); ++i)
            post.patrol->points.emplace_back(Point("Guard " + std::to_string(i), points[i], 90.0f * i));
        post.bot->playerTriggerArea = post.area;
        post.bot->patrolArea = post.patrol;
        wire(post.bot);
        Wake();
        return post;
    }
    Post MakePolice(const std::vector<platform::Vector3>& points, float areaSize = 20.0f) {
        return MakePolice("Prefabs/HostileBots/Police", points, areaSize, [](PoliceBotVXT*) {});
    }
};

}  // namespace hostile_bots::testing
