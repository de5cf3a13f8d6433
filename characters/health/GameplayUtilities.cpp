#include "characters/health/GameplayUtilities.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

using platform::Vector3;

namespace {

constexpr float kPushLength = 10.0f;
constexpr float kTinyLength = 0.00001f;
constexpr float kSkin = 0.01f;
// A body that stands further than this from where the slide last put it has been moved by someone else.
constexpr float kMovedElsewhere = 0.001f;

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// PushTo and KillPush must build the same id, or a running slide could not be found.
std::string PushId(const platform::Transform* body) {
    return "push_" + std::to_string(body->GetInstanceID());
}

}  // namespace

Vector3 GameplayUtilities::GetPushVector(const platform::Transform* target,
                                         const platform::Transform* agent) {
    // A death or hit with no known attacker (a trap, the developer key) throws straight up.
    if (!target || !agent) return Vector3(0.0f, 1.0f, 0.0f);
    return GetPushVector(target->position(), agent->position());
}

// Height is ignored when measuring. A target at x 3, z 4 from an agent at the origin has length 5
// and gets (6, 1, 8).
Vector3 GameplayUtilities::GetPushVector(Vector3 target, Vector3 agent) {
    const float dx = target.x - agent.x;
    const float dz = target.z - agent.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    // Written as a negated comparison so that NaN also lands here, along with a zero or infinite
    // length.
    if (!(length > kTinyLength) || !std::isfinite(length)) return Vector3(0.0f, 1.0f, 0.0f);
    return Vector3(kPushLength * dx / length, 1.0f, kPushLength * dz / length);
}

Vector3 GameplayUtilities::GetSafePushPosition(Vector3 position, Vector3 pushVector, float radius,
                                               float height, int layerMask) {
    if (!IsFinite(position) || !IsFinite(pushVector)) {
        platform::Log::Warning("Push refused: not a finite push from a finite position");
        return position;
    }
    const float length = pushVector.Magnitude();
    if (length <= kTinyLength) return position + pushVector;
    const Vector3 direction = pushVector / length;
    const Vector3 bottom = position + Vector3::Up() * radius;
    const Vector3 top = position + Vector3::Up() * std::max(height - radius, radius);
    float safe = length;
    std::string obstacle;
    platform::RaycastHit hit;
    if (platform::Physics::CapsuleCast(bottom, top, radius, direction, hit, length, layerMask)) {
        safe = hit.distance - kSkin;
        obstacle = hit.collider ? hit.collider->gameObject()->name() : std::string();
    }
    // Casts pass through what the capsule already touches at its start, so a body standing against a wall
    // would be pushed through it; a ray from the capsule's middle still meets that wall.
    const Vector3 middle = (bottom + top) * 0.5f;
    if (platform::Physics::Raycast(middle, direction, hit, length + radius, layerMask) &&
        hit.distance - radius - kSkin < safe) {
        safe = hit.distance - radius - kSkin;
        obstacle = hit.collider ? hit.collider->gameObject()->name() : std::string();
    }
    if (safe >= length) return position + pushVector;
    platform::Log::Debug(platform::Format("Safe distance {}: {}", obstacle, safe));
    safe = std::max(safe, 0.0f);
    return position + direction * safe;
}

platform::TweenHandle GameplayUtilities::PushTo(platform::Transform* body, Vector3 end, float speed,
                                                std::function<void()> finish) {
    if (!body) {
        if (finish) finish();
        return {};
    }
    const std::string id = PushId(body);
    platform::Tween::Kill(id);
    // No speed to slide at: there at once, rather than a slide that never ends or runs backwards.
    if (!(speed > 0.0f) || !std::isfinite(speed)) {
        body->SetPosition(end);
        if (finish) finish();
        return {};
    }
    struct Slide {
        platform::TweenHandle tween;
        Vector3 last;
        std::function<void()> finish;
        void Report() {
            if (auto f = std::exchange(finish, nullptr)) f();
        }
    };
    auto slide = std::make_shared<Slide>();
    slide->finish = std::move(finish);
    platform::Handle<platform::Transform> h(body);
    slide->tween = platform::Tween::To(
                       [h, slide] {
                           slide->last = h->position();
                           return slide->last;
                       },
                       [h, slide](Vector3 p) {
                           platform::Transform* t = h.Get();
                           if (!t) return;
                           // Deactivated or moved by someone else since the last step: the slide is over.
                           if (!t->gameObject()->activeInHierarchy() ||
                               (t->position() - slide->last).Magnitude() > kMovedElsewhere) {
                               slide->tween.Kill();
                               slide->Report();
                               return;
                           }
                           t->SetPosition(p);
                           slide->last = t->position();
                       },
                       end, speed, body)
                       .SetSpeedBased()
                       .SetId(id)
                       .OnComplete([slide] { slide->Report(); });
    return slide->tween;
}

// Stops the slide where it is without running its finish; a null body is ignored.
void GameplayUtilities::KillPush(const platform::Transform* body) {
    if (body) platform::Tween::Kill(PushId(body));
}
