#pragma once
// Maps world points to the HUD's follower layer: every screen element that stays glued over a world object
// (TransformFollowerUI) is spawned under worldFollowerParent and positioned in its local space through the
// main camera.
//
// Lifetime: a scene singleton beside the HUD canvas. The camera is taken from the engine's main camera on
// first need and again whenever the one held is gone.

#include <memory>

#include "framework/common/Singleton.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ZOVExtension::GUI {

class TransformFollowerManager
    : public platform::RegisteredComponent<TransformFollowerManager, Singleton<TransformFollowerManager>> {
  public:
    // The local point of UIElementParent under the screen projection of the world position. A point
    // behind the camera is mapped like any other. Without any camera, (0, 0).
    platform::Vector2 GetAnchorPos(const platform::RectTransform* UIElementParent,
                                   const platform::Vector3& position);
    // That local point added to UIElementParent's world position (x and y; z unchanged).
    platform::Vector3 GetWorldPos(const platform::RectTransform* UIElementParent,
                                  const platform::Vector3& position);
    // Takes the engine's main camera (logging "Get cam") when the one held is gone.
    void TryGetCamera();

    // A follower from the template's pool under worldFollowerParent, already standing over followTarget
    // in this frame. None (logged) without a follower layer, or when the template is not a T. Valid for
    // this frame; hold it by handle.
    template <class T>
    T* SpawnControlPositionUI(const std::shared_ptr<platform::Prefab>& templ,
                              platform::Transform* followTarget);

    platform::Handle<platform::RectTransform> worldFollowerParent;
    platform::Handle<platform::Canvas> mainCavas;
    platform::Handle<platform::Camera> _mCamera;
};

template <class T>
T* TransformFollowerManager::SpawnControlPositionUI(const std::shared_ptr<platform::Prefab>& templ,
                                                    platform::Transform* followTarget) {
    auto* layer = worldFollowerParent.Get();
    if (!layer) {
        platform::Log::Error("TransformFollowerManager: no follower layer to spawn a follower under");
        return nullptr;
    }
    auto* spawned = PoolObjects::Ins()->Spawn<RecyclableObject>(
        templ, platform::Handle<platform::Transform>(layer->transform()));
    if (!spawned) return nullptr;
    auto* follower = dynamic_cast<T*>(spawned);
    if (!follower) {
        // Back to its pool rather than left standing on screen, unowned.
        platform::Log::Error("TransformFollowerManager: the follower template is not of the follower's type");
        spawned->Recycle();
        return nullptr;
    }
    follower->SetFollowTarget(followTarget).SetParent(layer).ResetTransform().ResetPos();
    return follower;
}

}  // namespace ZOVExtension::GUI
