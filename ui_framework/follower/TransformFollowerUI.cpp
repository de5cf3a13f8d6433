/*
 * Keeps a screen element over its target by recomputing its anchored position every late frame,
 * leaving the projection to the follower manager. When spawned, the target and parent must be set
 * before ResetPos, which uses both to place the element at once. Target, parent and rectangle are
 * held by handle and checked at use, since each may be gone by then.
 */
#include "ui_framework/follower/TransformFollowerUI.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "ui_framework/follower/TransformFollowerManager.h"

namespace ZOVExtension::GUI {

ZOV_CONTENT_REGISTRAR(TransformFollowerUI) = TransformFollowerUI::RegisterFields(
    platform::TypeRegistry::Instance().Component<TransformFollowerUI>("TransformFollowerUI"));

void TransformFollowerUI::Awake() {
    rect = platform::Handle<platform::RectTransform>(GetComponent<platform::RectTransform>());
}

void TransformFollowerUI::Start() {
    auto* up = transform()->parent();
    // Replaces what SetParent stored with the parent found in the hierarchy; both agree when the
    // element was spawned under that same layer.
    parent = platform::Handle<platform::RectTransform>(
        up ? up->gameObject()->GetComponent<platform::RectTransform>() : nullptr);
}

void TransformFollowerUI::LateUpdate() {
    // Runs after the frame's Update calls, so movement of the target made there is already
    // included.
    Follow();
}

TransformFollowerUI& TransformFollowerUI::SetFollowTarget(platform::Transform* followTarget) {
    target = platform::Handle<platform::Transform>(followTarget);
    // This copy is what notFollowByTransform follows, and it doesn't track later movement. A null
    // target leaves the earlier point in place.
    if (followTarget) targetPosition = followTarget->position();
    return *this;
}

TransformFollowerUI& TransformFollowerUI::SetParent(platform::RectTransform* parentRect) {
    parent = platform::Handle<platform::RectTransform>(parentRect);
    return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetTransform() {
    transform()->SetLocalRotation(platform::Quaternion::Identity());
    // An element reused from the pool may still carry the enlarged scale of ScaleUp.
    transform()->SetLocalScale(platform::Vector3::One());
    return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetPos() {
    Follow();
    return *this;
}

platform::Vector2 TransformFollowerUI::GetAnchorPos() const {
    auto* manager = TransformFollowerManager::Ins();
    if (!manager) return targetAnchorPos;
    // Tested before the target, so a fixed point stays valid after the target is gone.
    if (notFollowByTransform) return manager->GetAnchorPos(parent.Get(), targetPosition);
    if (const auto* t = target.Get()) return manager->GetAnchorPos(parent.Get(), t->position());
    return kLostTargetPos;
}

void TransformFollowerUI::Follow() {
    targetAnchorPos = GetAnchorPos();
    if (auto* r = rect.Get()) r->SetAnchoredPosition(targetAnchorPos);
}

void TransformFollowerUI::ScaleUp() {
    // Two live tweens would both write the same scale, so the earlier one ends first.
    tween.Kill();
    tween =
        platform::Tween::Scale(transform(), kEmphasisScale, kScaleTime).SetEase(platform::Ease::InOutSine);
}

void TransformFollowerUI::ScaleDown() {
    tween.Kill();
    tween = platform::Tween::Scale(transform(), 1.0f, kScaleTime).SetEase(platform::Ease::InOutSine);
}

float TransformFollowerUI::GetRightZAngle(const platform::Vector2& direction) {
    // (1, 0) gives 0, (0, 1) gives 90 and (0, -1) gives -90.
    return std::atan2(direction.y, direction.x) * platform::Mathf::Rad2Deg;
}

}  // namespace ZOVExtension::GUI
