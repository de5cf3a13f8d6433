#pragma once
// Hit points with a damage cooldown, automatic recovery and healing (hostile bots, attackable map
// objects). Current hit points stay within [0, maxHP]; a health is alive while above 0 and, once at 0,
// stays dead (no recovery, no more hits) until Recover or SetMaxHealth.
//
// Event arguments that are transforms are valid during the call only.

#include <memory>
#include <vector>

#include "framework/common/FixedCooldownTimer.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "ui_framework/animation/LoopingAnim.h"

class HealthVXT : public platform::RegisteredComponent<HealthVXT> {
  public:
    bool hideHealthBar = true;  // not read
    int maxHP = 100;
    platform::Handle<platform::ParticleSystem> healingParticle;  // optional, played on each heal
    bool autoRecover = false;
    float recoverPercent = 0.0f;  // share of maxHP healed per recovery tick, [0, 1]
    ZOVExtension::FixedCooldownTimer
        recoverDelay;  // recovery tick, game time; restarted by every accepted hit
    std::vector<platform::Handle<ZOVExtension::Animation::SingleAnimation>> animations;  // played on each hit
    ZOVExtension::FixedCooldownTimer takeDamageTimer;  // minimum game time between accepted hits
    int currentHP = 0;
    bool CanTakeDamage = true;  // hits are ignored while false

    platform::Event<int, int> OnHPChanged;                    // (current, maximum)
    platform::Event<platform::Transform*, int> OnTakeDamage;  // (agent, current)
    platform::Event<int> OnHealing;                           // (current)
    platform::Event<int> OnRecover;                           // (current)
    platform::Event<platform::Transform*> OnDeath;            // (agent; null when none was given)

    int MaxHP() const { return maxHP; }
    int CurrentHP() const { return currentHP; }
    // Clamped to [0, maxHP]; raises OnHPChanged.
    void SetCurrentHP(int value);
    float Percent() const {
        return maxHP > 0 ? static_cast<float>(currentHP) / static_cast<float>(maxHP) : 0.0f;
    }
    bool IsAlive() const { return currentHP > 0; }

    // One hit from `agent` (may be null). Ignored while not alive, while CanTakeDamage is false and inside
    // the damage cooldown. Ends in OnTakeDamage, or in OnDeath when it takes the last hit point.
    void TakeDamage(int amount, platform::Transform* agent);
    // Nothing at full health; else heals by amount (clamped) and raises OnHPChanged, OnHealing,
    // OnHPChanged.
    void Heal(int amount);
    // Back to maxHP, alive again: OnHPChanged, OnRecover, OnHPChanged.
    void Recover();
    // maxHP = current = n (at least 1); OnHPChanged twice. `reset` is not read.
    void SetMaxHealth(int n, bool reset);

  protected:
    void Start() override;
    void Update() override;
};
