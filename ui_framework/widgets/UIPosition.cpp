/*
 * Reads and writes widget positions through one pair, Get and Set, and builds both tweens on it,
 * so rectangles and plain transforms animate alike. The tweens hold a handle instead of the raw
 * pointer; once the object is gone Get yields zero and Set does nothing.
 */
#include "ui_framework/widgets/UIPosition.h"

#include <memory>

#include "platform/core/BlockPool.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace ZOVExtension::UI {

using platform::Vector3;

Vector3 UIPosition::Get(const platform::Transform* t) {
    if (!t) return Vector3::Zero();
    if (const auto* rect = t->GetComponent<platform::RectTransform>())
        return rect->WorldMatrix().MultiplyPoint3x4(Vector3::Zero());
    return t->position();
}

void UIPosition::Set(platform::Transform* t, const Vector3& world) {
    if (!t) return;
    if (auto* rect = t->GetComponent<platform::RectTransform>())
        rect->SetWorldPosition(world);
    else
        t->SetPosition(world);
}

platform::TweenHandle UIPosition::Move(platform::Transform* t, Vector3 to, float duration) {
    platform::Handle<platform::Transform> h(t);
    return platform::Tween::To([h] { return Get(h.Get()); }, [h](Vector3 p) { Set(h.Get(), p); }, to,
                               duration, t)
        .SetLink(t);
}

platform::TweenHandle UIPosition::Jump(platform::Transform* t, Vector3 to, float power, float duration) {
    platform::Handle<platform::Transform> h(t);
    // The start is read when the tween first runs, like every other tween's start value.
    auto start = platform::MakePooledShared<Vector3>();
    // Tweens a progress value from 0 to 1 instead of the position. The getter stores the start
    // point that the setter needs, which is why both share one allocation.
    return platform::Tween::To(
               [h, start] {
                   *start = Get(h.Get());
                   return 0.0f;
               },
               [h, start, to, power](float k) {
                   Vector3 p = *start + (to - *start) * k;
                   // The factor 4k(1 - k) is 0 at both ends and 1 halfway: a power of 50 lifts by
                   // 37.5 at k = 0.25 and by 50 at k = 0.5.
                   p.y += power * 4.0f * k * (1.0f - k);
                   Set(h.Get(), p);
               },
               1.0f, duration, t)
        .SetLink(t);
}

}  // namespace ZOVExtension::UI
