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
            // A second tap in the same frame, a use the object no longer takes, or one of a broken box whose
            // button stays behind, does nothing.
            if (object && player && object->interactable && object->gameObject()->activeInHierarchy())
                object->Interact(player);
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

void InteractableObjectVXT::OnDisable() {
    // A box that breaks hides itself: its button (often beside it) goes with it, until it is shown again.
    if (ZOVExtension::GUI::IWorldButtonPoint* button = useButton.Get()) button->SetInteractable(false);
}

void InteractableObjectVXT::ResetStates() {
    Init(data ? data->IsInteracted() : false);
}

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
