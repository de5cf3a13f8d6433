#pragma once
// The base of the hostile bots (police and their shooting and boss kinds; trap bots). T is the concrete bot
// class, the owner of its state machine. The base wires the bot to its trigger area (whose entry and exit
// start and stop the chase), its health (whose death runs Die), its navigation agent and its character
// model; every frame it plays the voice while chasing, runs the current state and the subclass's work and
// drives the model's animation from the agent's speed. What a bot decides lives in its states.
//
// Lifetime: a scene component on the bot's root object, beside a NavmeshAgentControllerVXT, with its
// character model as a child. The base never revives a bot: once its health dies the bot dissolves, slides
// away from its killer and stays where it lands, its agent off; the subclasses reset themselves on the
// gameplay manager's replay. Everything it keeps across frames (the chased player, agent, model, health,
// area) is held by handle. Main thread only.
//
// Sections: fields; steps a subclass or a toggler calls; queries; the engine steps (creation, start, frame,
// physics) and the death.

#include <memory>
#include <string>

#include "characters/NavmeshAgentControllerVXT.h"
#include "characters/animation/AnimationTypes.h"
#include "characters/graphic/CharacterModelVXT.h"
#include "characters/health/GameplayUtilities.h"
#include "characters/health/HealthVXT.h"
#include "characters/player/PlayerVXT.h"
#include "framework/common/RandomCooldownTimer.h"
#include "framework/common/StateMachine.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "ui_framework/audio/AudioManager.h"
#include "world_objects/trigger/PlayerTriggerAreaVXT.h"

template <class T>
class BotVXT : public platform::Component {
  public:
    using Vector3 = platform::Vector3;

    // The voice repeats after a random 10 to 15 s of game time while the bot chases.
    static constexpr float kVoiceDelayMin = 10.0f;
    static constexpr float kVoiceDelayMax = 15.0f;
    // The death slide, units per second of game time.
    static constexpr float kDeathSlideSpeed = 25.0f;
    // A turn towards a rotation covers this share of the gap per second.
    static constexpr float kTurnRate = 5.0f;
    // The capsule used for the death slide when the bot has no agent.
    static constexpr float kDefaultRadius = 0.5f;
    static constexpr float kDefaultHeight = 2.0f;

    // ---- template fields
    int updateInterval = 10;   // the state machine's decision interval (the bot steps its states itself)
    float AttackRange = 0.0f;  // units (3D) under which the player is in reach
    bool mute = false;         // silences the voice
    std::shared_ptr<platform::AudioClip> voiceSound;
    std::shared_ptr<platform::AudioClip> dieSound;
    int groundLayer = 0;  // layer mask the death slide may not pass through
    platform::Handle<PlayerTriggerAreaVXT> playerTriggerArea;
    platform::Handle<HealthVXT> health;
    float CatchCftDistance = 0.0f;  // the camera's follow distance for the face view

    // ---- run-time state
    float lastTimePlayerEnter = 0.0f;  // game time of the last chase start, seconds
    std::unique_ptr<ZOVExtension::StateMachine<T>> stateMachine;  // made by Init
    ZOVExtension::RandomCooldownTimer delayVoice{kVoiceDelayMin, kVoiceDelayMax};
    bool IsActive = false;  // the bot may chase

    // Registers the base's template fields on a concrete bot's type.
    template <class Builder>
    static Builder RegisterFields(Builder builder) {
        builder.Field("updateInterval", &BotVXT::updateInterval)
            .Field("AttackRange", &BotVXT::AttackRange)
            .Field("mute", &BotVXT::mute)
            .Field("voiceSound", &BotVXT::voiceSound)
            .Field("dieSound", &BotVXT::dieSound)
            .Field("groundLayer", &BotVXT::groundLayer)
            .Field("playerTriggerArea", &BotVXT::playerTriggerArea)
            .Field("health", &BotVXT::health)
            .Field("CatchCftDistance", &BotVXT::CatchCftDistance);
        return builder;
    }

    // ---- steps
    // The subclass's set-up at start, and its work every frame after the states.
    virtual void Init() {}
    virtual void Calculating() {}
    // The trigger area's entry: remembers the player and, while active, starts the chase.
    virtual void PlayerEnter(PlayerVXT* player) {
        chasePlayer_ = player;
        if (IsActive) StartChase();
    }
    virtual void PlayerExit(PlayerVXT* /*player*/) { chasePlayer_.Reset(); }
    // Called by the bot togglers and the camera view trigger: with a player already inside, the chase
    // starts at once.
    virtual void Active() {
        IsActive = true;
        if (ChasePlayer()) StartChase();
    }
    virtual void Deactive() { IsActive = false; }

    void StartChase() {
        lastTimePlayerEnter = platform::Time::time();
        delayVoice.ResetNextTime();
        PlayVoiceSound();
    }
    void PlayVoiceSound() {
        if (mute) return;
        if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->PlaySFX(voiceSound);
    }
    // The agent's destination becomes the bot's own position.
    void StopMove() {
        if (NavmeshAgentControllerVXT* agent = AgentController()) agent->StopMove();
    }
    // One frame's turn towards rotation; called every frame it turns smoothly.
    void Rotate(const platform::Quaternion& rotation) {
        platform::Transform* t = transform();
        t->SetRotation(
            platform::Quaternion::Lerp(t->rotation(), rotation, platform::Time::deltaTime() * kTurnRate));
    }

    // ---- queries
    // The player inside the trigger area; none otherwise, and once that player is gone. Valid this frame.
    PlayerVXT* ChasePlayer() const { return chasePlayer_.Get(); }
    NavmeshAgentControllerVXT* AgentController() const { return agentController_.Get(); }
    CharacterModelVXT* Model() const { return model_.Get(); }
    // A bot without health counts as dead: it never chases (said once at creation).
    bool IsAlive() const {
        const HealthVXT* h = health.Get();
        return h && h->IsAlive();
    }
    bool IsPlayerInAttackRange() const {
        const PlayerVXT* player = ChasePlayer();
        return player && IsInAttackRange(player->transform()->position());
    }
    bool IsInAttackRange(const Vector3& position) const {
        return (transform()->position() - position).Magnitude() < AttackRange;
    }
    AnimationState GetAnimationState() const {
        return IsAlive() ? AnimationState::Locomotion : AnimationState::Dead;
    }

    // Where a capsule standing at position ends when pushed: the knock-back sweep every pushed body uses.
    static Vector3 GetSafePushPosition(const Vector3& position, const Vector3& pushVector, float radius,
                                       float height, int layerMask) {
        return GameplayUtilities::GetSafePushPosition(position, pushVector, radius, height, layerMask);
    }

    // The death: the running action is cut, the bot stops, its die sound plays, its model dissolves, and it
    // slides 10 units away from target (and 1 up; straight up when there is no target or it stands right
    // above), stopping short of the ground layer, its agent off. target is valid during the call only.
    void Die(const platform::Transform* target) {
        CharacterModelVXT* model = Model();
        if (CharacterAnimatorVXT* animator = model ? model->Animator() : nullptr) animator->CancelAction();
        StopMove();
        if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->PlaySFX(dieSound);
        if (EffectorControllerVXT* effector = model ? model->Effector() : nullptr) effector->Dissolve();
        const Vector3 push = GameplayUtilities::GetPushVector(transform(), target);
        NavmeshAgentControllerVXT* controller = AgentController();
        const platform::NavMeshAgent* agent = controller ? controller->Agent() : nullptr;
        const Vector3 end =
            GetSafePushPosition(transform()->position(), push, agent ? agent->radius : kDefaultRadius,
                                agent ? agent->height : kDefaultHeight, groundLayer);
        if (controller) controller->Active(false);
        // The slide's tween is tied to the bot's transform, so it ends with the bot.
        GameplayUtilities::PushTo(transform(), end, kDeathSlideSpeed, nullptr);
    }

  protected:
    void Awake() override {
        agentController_ = GetComponent<NavmeshAgentControllerVXT>();
        platform::GameObject* self = gameObject();
        model_ = self->GetComponentInChildren<CharacterModelVXT>(true);
        const std::string& name = self->name();
        if (PlayerTriggerAreaVXT* area = playerTriggerArea.Get()) {
            Own(area->OnPlayerEnterEvent.Subscribe([this](PlayerVXT* player) { PlayerEnter(player); }));
            Own(area->OnPlayerExitEvent.Subscribe([this](PlayerVXT* player) { PlayerExit(player); }));
        } else {
            platform::Log::Warning(platform::Format("Bot {}: no trigger area, it never chases", name));
        }
        if (HealthVXT* h = health.Get())
            Own(h->OnDeath.Subscribe([this](platform::Transform* agent) { Die(agent); }));
        else
            platform::Log::Warning(platform::Format("Bot {}: no health, it stands for dead", name));
    }
    void Start() override { Init(); }
    void Update() override {
        if (IsActive && ChasePlayer() && delayVoice.Call()) PlayVoiceSound();
        if (stateMachine) {
            // The state a decision changed to takes this frame's frame step.
            stateMachine->CurrentState->HandleLogic();
            stateMachine->CurrentState->FrameUpdate();
        }
        Calculating();
        UpdateAnimation();
    }
    void FixedUpdate() override {
        if (stateMachine) stateMachine->CurrentState->PhysicsUpdate();
    }

  private:
    // An action (an attack) keeps its own animation until it ends.
    void UpdateAnimation() {
        CharacterModelVXT* model = Model();
        CharacterAnimatorVXT* animator = model ? model->Animator() : nullptr;
        if (!animator || animator->IsDoingAction()) return;
        animator->ChangeState(GetAnimationState());
        const NavmeshAgentControllerVXT* agent = AgentController();
        animator->SetMoveSpeed(agent ? agent->SpeedPercent() : 0.0f);
    }

    platform::Handle<PlayerVXT> chasePlayer_;
    platform::Handle<NavmeshAgentControllerVXT> agentController_;
    platform::Handle<CharacterModelVXT> model_;
};
