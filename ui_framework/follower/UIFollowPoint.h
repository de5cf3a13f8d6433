#pragma once
// A world object's anchor for one pooled screen element (a TransformFollowerUI or a subclass, T) that
// follows it on screen. The follower is spawned on first need, hidden and shown with the point's object,
// recycled by DestroyFollower and destroyed with the point.
//
// Subclasses register the template field with their own:
//   ZOV_CONTENT_REGISTRAR(BasicFP) = BasicFP::RegisterFields(
//       platform::TypeRegistry::Instance().Component<BasicFP>("BasicFP"));

#include <memory>

#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "ui_framework/follower/TransformFollowerManager.h"
#include "ui_framework/follower/TransformFollowerUI.h"

namespace ZOVExtension::GUI {

template <class T>
class UIFollowPoint : public platform::Component {
  public:
    template <class P>
    static platform::TypeBuilder<P> RegisterFields(platform::TypeBuilder<P> builder) {
        builder.Field("followerTemplate", &UIFollowPoint::followerTemplate);
        return builder;
    }

    // The live follower, spawned first when there is none. None when it cannot be spawned (no follower
    // manager or layer, or a template of another type). Valid for this frame.
    T* Follower() {
        if (!SpawnedFollower()) RespawnFollower();
        return SpawnedFollower();
    }
    // The live follower without spawning one: none once it is gone or back in its pool.
    T* SpawnedFollower() const {
        T* follower = spawnedFollower.Get();
        return follower && !follower->IsInPool ? follower : nullptr;
    }

    // Recycles the current follower, then spawns a new one over this point and hands it to
    // OnSpawnFollower: a point never owns two.
    void RespawnFollower() {
        DestroyFollower();
        auto* manager = TransformFollowerManager::Ins();
        T* follower =
            manager ? manager->template SpawnControlPositionUI<T>(followerTemplate, transform()) : nullptr;
        spawnedFollower = platform::Handle<T>(follower);
        if (follower) OnSpawnFollower(follower);
    }
    // Recycles a live follower to its pool, then forgets it.
    void DestroyFollower() {
        if (T* follower = SpawnedFollower()) follower->Recycle();
        spawnedFollower.Reset();
    }

    std::shared_ptr<platform::Prefab> followerTemplate;

  protected:
    virtual void OnSpawnFollower(T* /*follower*/) {}

    // The follower stays assigned while the point is hidden; it is shown again, not spawned again.
    void OnEnable() override {
        if (T* follower = SpawnedFollower()) follower->gameObject()->SetActive(true);
    }
    void OnDisable() override {
        if (T* follower = SpawnedFollower()) follower->gameObject()->SetActive(false);
    }
    // Destroyed with the point, not recycled.
    void OnDestroy() override {
        if (T* follower = SpawnedFollower()) platform::Destroy(follower->gameObject());
        spawnedFollower.Reset();
    }

    platform::Handle<T> spawnedFollower;
};

}  // namespace ZOVExtension::GUI
