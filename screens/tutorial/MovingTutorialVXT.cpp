/*
 * Moves a hand along a path in an endless loop until a clear movement input hides the whole
 * object. DoAnim measures the path once and gives the points and their distances to a tween, whose
 * setter turns progress from 0 to 1 into a place on the path. A path node moved later has no
 * effect until DoAnim runs again.
 */
#include "screens/tutorial/MovingTutorialVXT.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/input/ControlPositionJoyStick.h"

using platform::Transform;
using platform::Vector3;

ZOV_REGISTER_COMPONENT(MovingTutorialVXT, "MovingTutorialVXT")
    .Field("time", &MovingTutorialVXT::time)
    .Field("hand", &MovingTutorialVXT::hand)
    .Field("paths", &MovingTutorialVXT::paths);

void MovingTutorialVXT::Start() {
    DoAnim();
    Own(ControlPositionJoyStick::OnChangeMoveInput.Subscribe(
        [this](platform::Vector2 input) { OnChangeMovementInput(input); }));
}

namespace {

// Screen nodes are laid out by their anchored position, not their transform's: a hand and path points
// that are screen nodes move through it; other objects through their local position.
Vector3 LocalPoint(const Transform* t) {
    if (const auto* r = t->gameObject()->GetComponent<platform::RectTransform>()) {
        const platform::Vector2 a = r->anchoredPosition();
        // The z still counts in the distances DoAnim measures, although PlaceAt sets a screen node
        // by x and y alone.
        return Vector3(a.x, a.y, t->localPosition().z);
    }
    return t->localPosition();
}

void PlaceAt(Transform* t, const Vector3& p) {
    if (auto* r = t->gameObject()->GetComponent<platform::RectTransform>())
        r->SetAnchoredPosition(platform::Vector2(p.x, p.y));
    else
        t->SetLocalPosition(p);
}

}  // namespace

void MovingTutorialVXT::DoAnim() {
    Transform* h = hand.Get();
    if (!h) return;
    // The path's points and the distance along it at each one.
    std::vector<Vector3> points;
    std::vector<float> along;
    points.reserve(paths.size());
    for (const auto& p : paths) {
        const Transform* t = p.Get();
        if (!t) continue;
        const Vector3 at = LocalPoint(t);
        // The distance is added before the point, while points.back() is still the previous one.
        // Points at (0, 0), (3, 4) and (3, 10) give 0, 5 and 11. Both lists grow together, so one
        // index fits both.
        along.push_back(points.empty() ? 0.0f : along.back() + Vector3::Distance(points.back(), at));
        points.push_back(at);
    }
    if (points.empty()) return;
    PlaceAt(h, points.front());
    // Stopped before the early return below, so a repeated call with too short a path leaves the
    // hand resting at its first point.
    pathTween.Kill();
    const float length = along.back();
    // A single point, or points all in one place, gives no path to travel. The negated test also
    // turns away a length that is NaN.
    if (points.size() < 2 || !(length > 0.0f)) return;
    pathTween = platform::Tween::To([] { return 0.0f; },
                                    [target = platform::Handle<Transform>(h), points = std::move(points),
                                     along = std::move(along), length](float u) {
                                        Transform* t = target.Get();
                                        if (!t) return;
                                        const float d = u * length;
                                        // Finds the first segment that ends at or after d, and
                                        // stops at the last. With distances 0, 5 and 11 and u at
                                        // 0.5, d is 5.5, so i becomes 2 and k is 0.5 / 6, about
                                        // 0.08 of that segment. Going by distance keeps the speed
                                        // even over long and short segments.
                                        size_t i = 1;
                                        while (i + 1 < points.size() && along[i] < d) ++i;
                                        const float span = along[i] - along[i - 1];
                                        // Two neighbouring points in the same place have a span of
                                        // 0; taking k as 1 avoids dividing by it.
                                        const float k = span > 0.0f ? (d - along[i - 1]) / span : 1.0f;
                                        PlaceAt(t, Vector3::Lerp(points[i - 1], points[i], k));
                                    },
                                    1.0f, time, h)
                    .SetEase(platform::Ease::Linear)
                    .SetLoops(-1);
}

void MovingTutorialVXT::OnChangeMovementInput(platform::Vector2 input) {
    // One axis past the threshold, in either direction, is enough; smaller values leave the hint
    // up.
    if (platform::Mathf::Abs(input.x) > kMoveThreshold || platform::Mathf::Abs(input.y) > kMoveThreshold)
        gameObject()->SetActive(false);
}
