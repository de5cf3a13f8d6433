#include "world_objects/interact/InteractableObjectVXT.h"

#include "characters/player/PlayerVXT.h"
#include "platform/core/GameObject.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "world_objects/ground/GroundEffects.h"

void InteractableObjectVXT::Start() {
    if (ZOVExtension::GUI::IWorldButtonPoint* button = useButton.Get()) {
        button->SetOnClickEvent([self = platform::Handle<InteractableObjectVXT>(this)] {
            InteractableObjectVXT* object = self.Get();
            const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
            auto* player = gameplay ? dynamic_cast<PlayerVXT*>(gameplay->Player()) : nullptr;
            // A second tap in the same frame, or a use the object no longer takes, does nothing.
            if (object && player && object->interactable) object->Interact(player);
        });
    }
    ResetStates();
    if (ZOVExtension::GUI::IWorldButtonPoint* button = useButton.Get()) button->SetInteractable(interactable);
}

void InteractableObjectVXT::Update() {
    // The button follows the flag, whichever step changed it (a use, a replay, a recovery).
    if (ZOVExtension::GUI::IWorldButtonPoint* button = useButton.Get();
        button && button->Interactable() != interactable)
        button->SetInteractable(interactable);
}

void InteractableObjectVXT::ResetStates() { Init(data ? data->IsInteracted() : false); }

void InteractableObjectVXT::Interact(PlayerVXT* player) {
    if (data) data->SetIsInteracted(true);
    BeInteract(player);
    if (platform::ParticleSystem* particles = effect.Get()) particles->Play();
    if (recylableEffect) {
        const platform::Transform* at = ActionPoint.Get();
        GroundEffects::SpawnEffect(recylableEffect, at ? at->position() : transform()->position());
    }
    GroundEffects::PlaySound(interactSound);
    if (!OnInteracted.Empty()) OnInteracted.Invoke(player);
    platform::InvokeAll(onInteracted, player);
}
