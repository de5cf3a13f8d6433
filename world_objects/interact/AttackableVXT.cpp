/*
 * Turns each use into damage on a linked health, which in turn decides whether the object can be
 * used. The death event clears the flag and the recovery event sets it.
 */
#include "world_objects/interact/AttackableVXT.h"

#include "characters/player/PlayerVXT.h"

ZOV_CONTENT_REGISTRAR(AttackableVXT) =
    InteractableObjectVXT::RegisterFields(
        platform::TypeRegistry::Instance().Component<AttackableVXT>("AttackableVXT"))
        .Field("health", &AttackableVXT::health);

void AttackableVXT::Init(bool /*startState*/) {
    interactable = true;
    HealthVXT* h = health.Get();
    // Without a health the object stays usable, but its uses do nothing.
    if (!h) return;
    death_ = h->OnDeath.Subscribe([this](platform::Transform* source) { OnDie(source); });
    recover_ = h->OnRecover.Subscribe([this](int hp) { OnRecover(hp); });
}

void AttackableVXT::BeInteract(PlayerVXT* player) {
    HealthVXT* h = health.Get();
    if (!h) return;
    h->TakeDamage(1, player ? player->transform() : nullptr);
    // Checked directly, so the object closes at 0 or below whether or not OnDie has run.
    if (h->CurrentHP() <= 0) interactable = false;
}

void AttackableVXT::OnDie(platform::Transform* /*source*/) {
    interactable = false;
}

void AttackableVXT::OnRecover(int /*hp*/) {
    interactable = true;
}
