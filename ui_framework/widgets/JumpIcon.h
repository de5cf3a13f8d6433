#pragma once
// A pooled flying icon of the reward bursts (GetPointBar.h).

#include <functional>
#include <memory>

#include "framework/pool/RecyclableObject.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/ui/Image.h"

class JumpIcon : public platform::RegisteredComponent<JumpIcon, ZOVExtension::RecyclableObject> {
  public:
    platform::Handle<platform::Image> iconImage;

    // The sprite, then (setNative) the image at the sprite's native size.
    void SetIcon(std::shared_ptr<platform::Sprite> icon, bool setNative);
    // The image rectangle's size.
    void SetSize(platform::Vector2 size);
    // At collectPosition with scale 0; grows to 1 in timeScaleUp (out-back), then moves to point's position
    // in timeCollect (linear), then returns to its pool and runs finish. Game time. An icon disabled
    // (recycled, its screen closed) or destroyed ends its flight without finish.
    void Jump(const platform::Vector3& collectPosition, const platform::Transform* point, float timeScaleUp,
              float timeCollect, std::function<void()> finish);

  protected:
    void OnDisable() override;

  private:
    platform::SequenceHandle flight_;
};
