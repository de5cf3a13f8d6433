/*
 * Drives the object along its points with an endless tween and turns it separately. Move starts a
 * routine that waits, collects the positions into path_ and builds the tween; the tween's waypoint
 * callback then picks targetQ, and Update turns the object toward it each frame. The callback's
 * indices refer to path_ as it stands after closing and reversing, so the list must not change
 * while the tween runs.
 */
#include "world_objects/ground/MoveObjectVXT.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(MoveObjectVXT, "MoveObjectVXT")
    .Field("timeMove", &MoveObjectVXT::timeMove)
    .Field("timeDelay", &MoveObjectVXT::timeDelay)
    .Field("lookAtTarget", &MoveObjectVXT::lookAtTarget)
    .Field("baseSpeed", &MoveObjectVXT::baseSpeed)
    .Field("rotationSpeed", &MoveObjectVXT::rotationSpeed)
    .Field("closedPath", &MoveObjectVXT::closedPath)
    .Field("reversePath", &MoveObjectVXT::reversePath)
    .Field("loopType", &MoveObjectVXT::loopType)
    .Field("ease", &MoveObjectVXT::ease)
    .Field("points", &MoveObjectVXT::points)
    .Field("useDebug", &MoveObjectVXT::useDebug)
    .Field("targetQ", &MoveObjectVXT::targetQ);

using platform::Quaternion;
using platform::Vector3;

void MoveObjectVXT::Move() {
    // Both have to go before a restart: a routine still waiting would build a second tween on the
    // same transform, and a running tween would keep moving it.
    StopAllCoroutines();
    tween.Kill();
    StartCoroutine(IEMove());
}

platform::Routine MoveObjectVXT::IEMove() {
    co_await platform::WaitForSeconds(timeDelay);
    path_.clear();
    // Positions are read once, after the delay, so points that move later do not bend the path.
    // Dead handles are dropped, which can bring the count below two.
    for (const auto& h : points)
        if (const platform::Transform* p = h.Get()) path_.push_back(p->position());
    if (path_.size() < 2 || !(timeMove > 0.0f)) {
        if (!warned_) {
            warned_ = true;
            platform::Log::Warning("MoveObjectVXT '" + gameObject()->name() +
                                   "': a move needs two points and a time above 0; it stays where it is");
        }
        co_return;
    }
    // Closing comes before reversing: A, B, C becomes A, B, C, A and then A, C, B, A, so a
    // reversed loop still starts and ends on the first point.
    if (closedPath) path_.push_back(path_.front());
    if (reversePath) std::reverse(path_.begin(), path_.end());
    transform()->SetPosition(path_.front());
    tempDir = false;
    tween = platform::Tween::Path(transform(), path_, timeMove)
                .SetSpeedBased(baseSpeed)
                .SetEase(ease)
                .SetLoops(-1, loopType)
                .SetLink(gameObject())
                .OnWaypointChange([this](int i) { OnWaypoint(i); });
}

void MoveObjectVXT::OnWaypoint(int index) {
    if (useDebug) platform::Log::Info("Index: " + std::to_string(index));
    if (!lookAtTarget) return;
    const int last = static_cast<int>(path_.size()) - 1;
    if (index < 0 || index > last) return;
    // The ends set the direction that the points between them use: with three points the targets
    // run 0 to 1, 1 to 2, 2 to 1, 1 to 0.
    if (index == last) tempDir = true;
    if (index == 0) tempDir = false;
    const int target = std::clamp(tempDir ? index - 1 : index + 1, 0, last);
    if (target == index) return;
    targetQ = GetLookRotation(path_[static_cast<size_t>(index)], path_[static_cast<size_t>(target)]);
}

void MoveObjectVXT::Update() {
    if (!lookAtTarget) return;
    // The factor is a share of the remaining turn, so the turn slows as it nears targetQ: speed 5
    // at 0.02 s covers a tenth per frame. The clamp stops a long frame from overshooting.
    const float t = platform::Mathf::Clamp01(rotationSpeed * platform::Time::deltaTime());
    transform()->SetRotation(Quaternion::Lerp(transform()->rotation(), targetQ, t));
}

Quaternion MoveObjectVXT::GetLookRotation(const Vector3& start, const Vector3& target) {
    Vector3 d = target - start;
    d.y = 0.0f;
    if (d.SqrMagnitude() < 1e-10f) return Quaternion::Identity();
    return Quaternion::Euler(0.0f, Quaternion::LookRotation(d).YawDegrees(), 0.0f);
}
