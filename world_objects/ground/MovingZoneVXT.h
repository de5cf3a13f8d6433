#pragma once
// The riding zone of a moving platform: a trigger volume on top of it. The player's collider (tag
// "Player") that enters is made a child of Main (moveTransform, or this object), so it rides along; when it
// leaves it goes back under the gameplay manager. A zone switched off or destroyed with the player aboard
// hands the player back first, so the player is never switched off or destroyed with a platform.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

class MovingZoneVXT : public platform::RegisteredComponent<MovingZoneVXT> {
  public:
    platform::Handle<platform::Transform> moveTransform;  // optional

    platform::Transform* Main() const;
    // The player riding this zone now; none otherwise.
    platform::Transform* Rider() const { return rider_.Get(); }

    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

  protected:
    void OnDisable() override;

  private:
    // Back under the gameplay manager (the scene root without one), if it still rides this zone.
    void HandBack();
    platform::Handle<platform::Transform> rider_;
};
