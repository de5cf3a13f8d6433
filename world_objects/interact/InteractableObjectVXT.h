#pragma once
// The base of the things the player can use (doors, map buttons, attackable objects, boxes, the chest).
// Whether one can be used now is its `interactable` flag. A use (Interact) remembers itself in the object's
// interact record when it has one, so a used object starts in its used state when the world loads again.
//
// How a use starts: the object may carry a world button point (`useButton`, a labelled button like the buy
// button's); a tap on it, or E while the player stands in its area, uses the object with the gameplay
// manager's player. The point is shown only while `interactable` is set and the object is shown. Scene
// content binds calls to `OnInteracted` through `onInteracted` (BoundCall.h), each given the player.
//
// Lifecycle: ResetStates runs in the object's first frame; the button's handler and the bound calls go with
// the object.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/content/BoundCall.h"
#include "platform/content/InterfaceRef.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "play_flow/datas/InteractDataVXT.h"
#include "play_flow/datas/ItemDataVXT.h"
#include "ui_framework/follower/IWorldButtonPoint.h"

class PlayerVXT;

class InteractableObjectVXT : public platform::Component {
  public:
    template <class T>
    static platform::TypeBuilder<T> RegisterFields(platform::TypeBuilder<T> builder) {
        builder.Field("ActionPoint", &InteractableObjectVXT::ActionPoint)
            .Field("data", &InteractableObjectVXT::data)
            .Field("RequireItem", &InteractableObjectVXT::RequireItem)
            .Field("effect", &InteractableObjectVXT::effect)
            .Field("recylableEffect", &InteractableObjectVXT::recylableEffect)
            .Field("interactSound", &InteractableObjectVXT::interactSound)
            .Field("interactable", &InteractableObjectVXT::interactable)
            .Field("useButton", &InteractableObjectVXT::useButton)
            .Field("onInteracted", &InteractableObjectVXT::onInteracted)
            .Method("Interact", &InteractableObjectVXT::Interact);
        return builder;
    }

    platform::Handle<platform::Transform> ActionPoint;  // where recylableEffect spawns
    std::shared_ptr<InteractDataVXT> data;              // optional: remembers the use across runs
    std::shared_ptr<ItemDataVXT> RequireItem;           // optional: skipped by InteractableTriggerVXT
    platform::Handle<platform::ParticleSystem> effect;  // optional, played on use
    std::shared_ptr<platform::Prefab> recylableEffect;  // optional pooled effect, spawned on use
    std::shared_ptr<platform::AudioClip> interactSound;
    platform::Event<PlayerVXT*> OnInteracted;
    // Whether the object can be used now.
    bool interactable = true;
    // Optional world button point that starts a use; shown while interactable.
    platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint> useButton;
    // Calls of the scene bound to OnInteracted, each given the player.
    std::vector<platform::BoundCall> onInteracted;

    // The object's own reaction to being used by the player.
    virtual void BeInteract(PlayerVXT* player) = 0;
    // Puts the object in its used (true) or fresh (false) state at load.
    virtual void Init(bool startState) = 0;

    // Init with the record's stored flag, or fresh without a record.
    void ResetStates();
    // A use by the player: the record marked, BeInteract, the effects and sound, then OnInteracted.
    void Interact(PlayerVXT* player);

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
};

ZOV_KEEP_COMPONENT_LIST(InteractableObjectVXT);
