#pragma once
// A pooled screen element that stays over a world object: every late frame it maps its target's world
// position (or a fixed world point) into its parent rectangle's local space and takes that as its anchored
// position. Its anchors should sit at the parent's pivot so that the two spaces agree.
//
// Spawned through TransformFollowerManager::SpawnControlPositionUI, usually by a UIFollowPoint.

#include "framework/pool/RecyclableObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"

namespace ZOVExtension::GUI {

class TransformFollowerUI : public platform::RegisteredComponent<TransformFollowerUI, RecyclableObject> {
  public:
    // Where a follower whose target is gone parks, in its parent's space.
    static constexpr platform::Vector2 kLostTargetPos{100.0f, 100.0f};
    // Emphasis scale and the time of each scale tween, seconds of game time.
    static constexpr float kEmphasisScale = 1.3f;
    static constexpr float kScaleTime = 0.2f;

    template <class T>
    static platform::TypeBuilder<T> RegisterFields(platform::TypeBuilder<T> builder) {
        RecyclableObject::RegisterFields(builder).Field("notFollowByTransform",
                                                        &TransformFollowerUI::notFollowByTransform);
        return builder;
    }

    // The setters return the follower, so they chain.
    // Stores the target and copies its current world position to targetPosition.
    TransformFollowerUI& SetFollowTarget(platform::Transform* followTarget);
    TransformFollowerUI& SetParent(platform::RectTransform* parentRect);
    // Local rotation identity, local scale 1.
    TransformFollowerUI& ResetTransform();
    // Anchored position (and targetAnchorPos) = GetAnchorPos().
    TransformFollowerUI& ResetPos();
    // The fixed point when notFollowByTransform, else the live target's position, mapped into parent;
    // kLostTargetPos when the target is gone. Without a follower manager, the last position.
    platform::Vector2 GetAnchorPos() const;
    // targetAnchorPos = GetAnchorPos(), and the anchored position follows.
    void Follow();
    // Kill the running scale tween, then tween the local scale to 1.3 (or back to 1) in 0.2 s, in-out sine.
    void ScaleUp();
    void ScaleDown();
    // atan2(direction.y, direction.x) in degrees.
    static float GetRightZAngle(const platform::Vector2& direction);

    platform::Transform* Target() const { return target.Get(); }
    platform::RectTransform* Rect() const { return rect.Get(); }
    platform::Vector2 TargetAnchorPos() const { return targetAnchorPos; }

    // Follow the fixed world point targetPosition instead of the live transform; set on the template.
    bool notFollowByTransform = false;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override {}
    void LateUpdate() override;

    platform::Handle<platform::RectTransform> rect;
    platform::Handle<platform::Transform> target;
    platform::Handle<platform::RectTransform> parent;
    platform::Vector2 targetAnchorPos;
    platform::TweenHandle tween;
    platform::Vector3 targetPosition;
};

}  // namespace ZOVExtension::GUI
