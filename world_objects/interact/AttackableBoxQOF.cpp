/*
 * Breaks in one use by deactivating its own object, then tells code listeners and after them the
 * calls bound in the scene.
 */
#include "world_objects/interact/AttackableBoxQOF.h"

#include "characters/player/PlayerVXT.h"
#include "platform/core/GameObject.h"

ZOV_CONTENT_REGISTRAR(AttackableBoxQOF) =
    InteractableObjectVXT::RegisterFields(
        platform::TypeRegistry::Instance().Component<AttackableBoxQOF>("AttackableBoxQOF"))
        .Field("onBreak", &AttackableBoxQOF::onBreak);

void AttackableBoxQOF::Init(bool startState) {
    // True means already used, so the flag is inverted to give visibility.
    gameObject()->SetActive(!startState);
    interactable = true;
}

void AttackableBoxQOF::BeInteract(PlayerVXT* /*player*/) {
    gameObject()->SetActive(false);
    OnBreak.Invoke(this);
    platform::InvokeAll(onBreak, this);
}
