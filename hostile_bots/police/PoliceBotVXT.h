#pragma once
// A police bot: it walks a loop of guard points and, once the player has stood in its attack area for
// TimeToCatch since the chase started and can be reached on the navigation mesh, runs after the player and,
// within reach, plays its hit: a shove (an environment force on the player's mover) and the Bonk sound. It
// never knocks the player out and deals no damage; a shielded or invisible player is left alone. The
// shooting police (ShooterPoliceVXT) also fires a harmless bullet at each hit; the boss builds on it.
//
// States: guard (GuardStateVXT) <-> chase (ChaseStateVXT) while alive; idle (PoliceIdleStateVXT) once its
// health dies, for good. A replay puts a living police back at its first guard point.
//
// Lifetime: placed in a world's scene with its agent, model, areas and guard points; everything it keeps is
// held by handle. Its path to the player is planned every frame into a kept buffer (no allocation).

#include <functional>
#include <memory>

#include "hostile_bots/BotVXT.h"
#include "hostile_bots/police/PatrolAreaVXT.h"
#include "platform/core/Event.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/ui/Sprite.h"

class PoliceBotVXT : public platform::RegisteredComponent<PoliceBotVXT, BotVXT<PoliceBotVXT>> {
  public:
    // A sampled or planned length at or beyond this counts as no point, no path.
    static constexpr float kNoPoint = 999999.0f;

    // ---- template fields
    float sampleDistance = 0.0f;        // how far from the player a mesh point may be taken, units
    float TimeToCatch = 0.0f;           // seconds after the chase start before the police may chase
    float TimeChangeGuardPoint = 0.0f;  // seconds spent at a guard point
    float chaseSpeed = 5.0f;            // agent speed while chasing, units/s
    float patrolSpeed = 5.0f;           // agent speed while guarding, units/s
    float attackForce = 5.0f;           // length of the shove given to the player
    bool defaultReady = true;           // IsActive after set-up
    std::shared_ptr<platform::AudioClip> attackSound;     // when the hit lands
    std::shared_ptr<platform::AudioClip> CatchSound;      // not played
    std::shared_ptr<platform::Sprite> Avatar;             // not read
    platform::Handle<platform::GameObject> ChasingGroup;  // shown while chasing
    platform::Handle<platform::Transform> CatchCFT;       // the face view's camera target
    platform::Handle<PlayerTriggerAreaVXT> attackArea;    // optional: the bot's trigger area when unset
    platform::Handle<PatrolAreaVXT> patrolArea;

    // ---- run-time state
    bool canMoveToPlayer = false;  // a path to the player exists (worked out every frame)
    int guardIndex = -1;           // not read
    Vector3 PlayerPosition;        // the player's position snapped to the mesh
    bool isAttacking = false;      // a hit is under way

    // Raised when a player enters (with the bot) or leaves (with the bot's instance id) its trigger area.
    static inline platform::Event<PoliceBotVXT*> OnEnterPlayerRange;
    static inline platform::Event<int> OnExitPlayerRange;

    // Registers the base's and the police's template fields on a police type.
    template <class Builder>
    static Builder RegisterFields(Builder builder) {
        BotVXT::RegisterFields(builder)
            .Field("sampleDistance", &PoliceBotVXT::sampleDistance)
            .Field("TimeToCatch", &PoliceBotVXT::TimeToCatch)
            .Field("TimeChangeGuardPoint", &PoliceBotVXT::TimeChangeGuardPoint)
            .Field("chaseSpeed", &PoliceBotVXT::chaseSpeed)
            .Field("patrolSpeed", &PoliceBotVXT::patrolSpeed)
            .Field("attackForce", &PoliceBotVXT::attackForce)
            .Field("defaultReady", &PoliceBotVXT::defaultReady)
            .Field("attackSound", &PoliceBotVXT::attackSound)
            .Field("CatchSound", &PoliceBotVXT::CatchSound)
            .Field("Avatar", &PoliceBotVXT::Avatar)
            .Field("ChasingGroup", &PoliceBotVXT::ChasingGroup)
            .Field("CatchCFT", &PoliceBotVXT::CatchCFT)
            .Field("attackArea", &PoliceBotVXT::attackArea)
            .Field("patrolArea", &PoliceBotVXT::patrolArea);
        return builder;
    }

    void Init() override;
    void Calculating() override { CalculatePlayer(); }
    void PlayerEnter(PlayerVXT* player) override;
    void PlayerExit(PlayerVXT* player) override;
    // The shooting police's bullet; nothing here.
    virtual void OnAttackPlayer(PlayerVXT* /*player*/) {}

    // canMoveToPlayer and PlayerPosition for this frame. A player with no mesh point within sampleDistance
    // cannot be reached (the last PlayerPosition is kept, never the sampler's infinite point).
    void CalculatePlayer();
    PlayerTriggerAreaVXT* AttackArea() const;
    bool IsPlayerInAttackArea() const;
    // Active, a player present who can be reached, is neither shielded nor invisible and stands in the
    // attack area, and TimeToCatch has passed since the chase started.
    bool NeedChasePlayer() const;
    // A living police (its agent on) back at its first guard point.
    void OnReplay();
    // The hit: refused while an action or a hit runs. Turns to the player, stops and plays the attack; at its
    // hit event a living bot shoves the player, then complete (may be empty) runs.
    void Attack(PlayerVXT* player, std::function<void()> complete);
    // The attack action still runs (an attack that ended without its hit event leaves isAttacking set).
    bool IsAttackPlaying() const;
    // The camera follows CatchCFT at CatchCftDistance.
    void ViewFace();

  private:
    void LandHit(PlayerVXT* player);

    platform::NavMeshPath path_;
    std::function<void()> attackComplete_;  // the running hit's complete step
};
