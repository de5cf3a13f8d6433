#pragma once
// The knock-back pushes shared by the player's knock-out and the bots' knock-backs: the push vector away
// from an attacker, the push end point shortened so a capsule stops short of walls, and the slide there.

#include <functional>

#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace platform {
class Transform;
}

class GameplayUtilities {
  public:
    // 10 units horizontally away from the agent and 1 up: (10 d.x / |d|, 1, 10 d.z / |d|) with d = target -
    // agent in x and z. Straight up, (0, 1, 0), when the agent stands on the target's spot or there is no
    // agent (or no target).
    static platform::Vector3 GetPushVector(const platform::Transform* target,
                                           const platform::Transform* agent);
    static platform::Vector3 GetPushVector(platform::Vector3 target, platform::Vector3 agent);

    // Where a capsule (radius, height, standing at `position`) ends when pushed by pushVector: the push
    // cut 0.01 short of the first obstacle on layerMask (never behind the start), or the whole push when
    // nothing is in the way. A push that is not a finite vector ends where it starts.
    static platform::Vector3 GetSafePushPosition(platform::Vector3 position, platform::Vector3 pushVector,
                                                 float radius, float height, int layerMask);

    // Slides `body` to `end` at `speed` units per second of game time; a newer push of the same body
    // replaces this one (which then does not report). The slide stops where it is when the body is
    // deactivated or put somewhere else meanwhile (a teleport, a respawn), so it never drags the body back;
    // finish (may be empty) runs once, when the slide ends or stops that way. A speed that is not above 0
    // puts the body there at once. A body destroyed meanwhile ends its slide silently.
    static platform::TweenHandle PushTo(platform::Transform* body, platform::Vector3 end, float speed,
                                        std::function<void()> finish);
    static void KillPush(const platform::Transform* body);
};
