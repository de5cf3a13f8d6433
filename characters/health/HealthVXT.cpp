/*
 * Keeps the hit points and tells listeners about each change. Damage, healing and recovery all go
 * through SetCurrentHP, which clamps and raises OnHPChanged before the more specific event
 * follows. Two timers gate the flow: one spaces hits, the other spaces automatic recovery.
 */
#include "characters/health/HealthVXT.h"

#include <algorithm>

ZOV_REGISTER_COMPONENT(HealthVXT, "HealthVXT")
    .Field("hideHealthBar", &HealthVXT::hideHealthBar)
    .Field("maxHP", &HealthVXT::maxHP)
    .Field("healingParticle", &HealthVXT::healingParticle)
    .Field("autoRecover", &HealthVXT::autoRecover)
    .Field("recoverPercent", &HealthVXT::recoverPercent)
    .Field("recoverDelay", &HealthVXT::recoverDelay)
    .Field("animations", &HealthVXT::animations)
    .Field("takeDamageTimer", &HealthVXT::takeDamageTimer)
    .Field("CanTakeDamage", &HealthVXT::CanTakeDamage);

void HealthVXT::SetCurrentHP(int value) {
    // The upper bound is kept at 0 or more because std::clamp needs ordered bounds.
    currentHP = std::clamp(value, 0, std::max(maxHP, 0));
    OnHPChanged.Invoke(currentHP, maxHP);
}

void HealthVXT::Start() {
    // Hit points are 0 until this runs, so earlier hits are ignored.
    SetCurrentHP(maxHP);
}

void HealthVXT::Update() {
    if (IsAlive() && autoRecover && recoverDelay.Call())
        Heal(static_cast<int>(recoverPercent * static_cast<float>(maxHP)));
}

void HealthVXT::TakeDamage(int amount, platform::Transform* agent) {
    // A dead body takes no hits: a second OnDeath would run every death reaction again. Checked before the
    // cooldown so a hit on the dead does not use it up.
    if (!IsAlive()) return;
    // The flag is tested first, so a hit refused by it does not use up the cooldown.
    if (!CanTakeDamage || !takeDamageTimer.Call()) return;
    recoverDelay.ResetNextTime();
    SetCurrentHP(currentHP - amount);
    if (currentHP > 0)
        OnTakeDamage.Invoke(agent, currentHP);
    else
        OnDeath.Invoke(agent);
    // Walks a copy, so an animation that changes the list cannot break the loop.
    for (const auto& h : std::vector(animations))
        if (auto* anim = h.Get()) anim->Play(nullptr);
}

// The gain is capped: 90 of 100 healed by 25 ends at 100.
void HealthVXT::Heal(int amount) {
    if (currentHP >= maxHP) return;
    if (platform::ParticleSystem* p = healingParticle.Get()) p->Play();
    SetCurrentHP(currentHP + amount);
    OnHealing.Invoke(currentHP);
    OnHPChanged.Invoke(currentHP, maxHP);
}

void HealthVXT::Recover() {
    SetCurrentHP(maxHP);
    OnRecover.Invoke(currentHP);
    OnHPChanged.Invoke(currentHP, maxHP);
}

void HealthVXT::SetMaxHealth(int n, bool /*reset*/) {
    maxHP = n > 1 ? n : 1;
    SetCurrentHP(maxHP);
    OnHPChanged.Invoke(currentHP, maxHP);
}
