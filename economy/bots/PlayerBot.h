#pragma once
// A rival bot: a computer player owning one house. It buys conveyor workers for free, sells one when its
// house is full, keeps its own barrier locked, wanders, picks random fights with the player, chases a
// player who steals from it, and, when the world manager allows it, steals a worker from the player's
// house and carries it home. The player's spin attack knocks it back and sends a carried worker home.
//
// Lifetime: spawned from its template by the world manager, one per rival house, living as long as the
// world scene. Its houses are held by handle and asked again each frame. The bot drives its seven states
// itself, every frame: the state's logic, then its frame step (the new state's when the logic changed it).
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/NavmeshAgentControllerVXT.h"
#include "characters/animation/AnimationTypes.h"
#include "characters/carry/WorkerCollector.h"
#include "characters/graphic/CharacterGraphicVXT.h"
#include "characters/player/ISpinAttackTarget.h"
#include "characters/player/PlayerVXT.h"
#include "economy/bots/IBotHouse.h"
#include "framework/common/RandomCooldownTimer.h"
#include "framework/common/StateMachine.h"
#include "framework/data_structures/Pair.h"
#include "framework/pool/RecyclableObject.h"
#include "platform/content/InterfaceRef.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "play_flow/managers/IRivalBot.h"
#include "world_objects/tutorial/TutorialLineVXT.h"

namespace StealBot {

class PlayerBot : public platform::RegisteredComponent<PlayerBot, ZOVExtension::RecyclableObject>,
                  public ISpinAttackTarget,
                  public IRivalBot {
  public:
    using Vector3 = platform::Vector3;

    // The state machine's logic interval (the bot steps its states itself every frame).
    static constexpr int kLogicInterval = 10;
    // The knock-back: end snapped onto the navigation mesh within this distance, slid at this speed
    // (game time), then this many seconds of real time before the bot gets up.
    static constexpr float kPushSnapDistance = 10.0f;
    static constexpr float kPushSpeed = 25.0f;
    static constexpr float kRecoverySeconds = 1.5f;
    // A move point not reached within this many seconds of game time is given up (a point off the mesh or
    // behind a wall would hold the bot forever); the state picks again.
    static constexpr float kMoveTimeout = 30.0f;
    // The barrier is relocked only once less than this is left on it.
    static constexpr float kRelockBelow = 0.5f;
    // A moving target (a conveyor worker, the player) is planned for again after it moved this far.
    static constexpr float kReplanDistance = 0.25f;

    enum class MoveResult { Moving, Reached, GaveUp };

    // ---- template fields
    int groundLayer = 1;  // what the knock-back cast treats as obstacles
    float AttackRange = 1.6f;
    float TimeToLockBase = 10.0f;  // relock when less than this is left, seconds
    float FreezeTime = 30.0f;      // after the player broke the barrier by ads, seconds
    bool DisableLockBase = false;
    ZOVExtension::RandomCooldownTimer BuyTimer;
    float TimeToSteal = 20.0f;  // after the player's barrier was last broken, seconds
    ZOVExtension::RandomCooldownTimer resetPositionTimer;
    float BaseSpeed = 3.5f;
    float StealSpeed = 2.8f;
    float RandomAttackRange = 5.0f;
    ZOVExtension::RandomCooldownTimer RandomAttackTimer;
    float RandomAttackRate = 0.2f;  // chance of each roll
    ZOVExtension::Pair<float> RandTimeChasePlayer{3.0f, 6.0f};
    ZOVExtension::Pair<float> PatrolDelayTime{3.0f, 7.0f};
    platform::Handle<CharacterGraphicVXT> graphic;
    platform::Handle<WorkerCollector> workerCollector;
    std::shared_ptr<platform::Prefab> tutorialLinePrefab;  // the guide line from the player to a thief
    platform::Handle<platform::Text> nameText;
    std::shared_ptr<platform::Prefab> smokePrefab;  // where a bot vanishes when sent home
    // Each rival wears a colour of its own, on its name and on the disc at its feet, so that it is told
    // apart from the player (whatever skin both wear) and from the other rivals: the first of these that
    // no other bot in play wears.
    std::vector<platform::Color> ownColors;
    platform::Handle<platform::Renderer> colorMarker;

    // ---- run-time state
    float lastTimeChasePlayer = 0.0f;
    float maxTimeChasePlayer = 0.0f;
    platform::Handle<PlayerVXT> stealingPlayer;
    platform::Handle<PlayerVXT> attackingPlayer;
    bool CanSteal = false;  // raised by the world manager's steal check, cleared by the bot
    bool NeedBuy = false;
    bool isKnockedOut = false;
    bool isAttacking = false;

    // ---- set-up by the world manager
    void Init(const Vector3& position) override;
    void SetHouse(IBotHouse* house);
    void SetName(const std::string& name) override;
    // ---- IRivalBot (the world manager hands the bot its house and opens stealing)
    // The house may be named by its object (a placed house template is referred to by its transform).
    void SetHouse(platform::Component& house) override;
    bool StealAllowed() const override { return CanSteal; }
    void AllowSteal(bool allowed) override { CanSteal = allowed; }

    // ---- queries
    const std::string& Name() const { return name_; }
    // The index in ownColors of the colour it wears (-1 without colours).
    int OwnColorIndex() const { return ownColorIndex_; }
    // Its own house and the player's; none when gone. Valid for this frame.
    IBotHouse* House() const;
    IBotHouse* TargetHouse() const;
    // The player of the gameplay manager; none without one.
    static PlayerVXT* Player();
    // stealingPlayer when set, else attackingPlayer, else none.
    PlayerVXT* ChasePlayer() const;
    NavmeshAgentControllerVXT* AgentController() const { return agentController.Get(); }
    WorkerCollector* GetWorkerCollector() const { return workerCollector.Get(); }
    bool IsCarryingWorker() const;
    // The player broke its barrier by ads less than FreezeTime ago.
    bool freezeAfterBreakLock() const;
    bool NeedLockBase() const;
    bool CanStealPlayer() const;
    AnimationState GetAnimationState() const;
    CarryType GetCarryType() const;
    ZOVExtension::StateMachine<PlayerBot>* StateMachine() const { return stateMachine.get(); }

    // ---- operations
    void BeAttacked(platform::Transform* target) override { KnockBack(target); }
    void Attack(PlayerVXT* player);
    void KnockBack(const platform::Transform* target);
    void Push(const platform::Transform* target, std::function<void()> finish);
    // When resetPositionTimer fires: smoke where the bot stands, then the bot at its house's start point.
    void CheckResetPosition();
    void InitTutorial();
    void DestroyTutorial();
    // Restarts BuyTimer and clears NeedBuy.
    void CompleteBuy();
    // Starts the time-out of a new walk; states call it whenever they pick a new point.
    void StartMove();
    // Walks to point: Reached when nearer than reach (within it when inclusive), GaveUp once the walk has
    // taken longer than kMoveTimeout, else Moving.
    MoveResult HeadFor(const Vector3& point, float reach, bool inclusive = false);
    // The agent's destination, planned again only once the point has moved by kReplanDistance.
    void SetDestination(const Vector3& point);
    // Puts the bot at its house's start point.
    void SendHome();

    // The scene-view spheres of AttackRange and RandomAttackRange.
    void DrawGizmos() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void UpdateAnimator();
    void UpdateLogic();
    void RandomFightCheck(PlayerVXT* player);
    void OnChangeModel(CharacterModelVXT* model);
    void WearOwnColor();

    platform::Handle<NavmeshAgentControllerVXT> agentController;
    platform::InterfaceRef<IBotHouse> house_;
    platform::Handle<TutorialLineVXT> guideLine_;
    std::unique_ptr<ZOVExtension::StateMachine<PlayerBot>> stateMachine;
    std::string name_;
    int ownColorIndex_ = -1;
    float moveStartTime_ = 0.0f;
    Vector3 lastDestination_;
    bool hasDestination_ = false;
    platform::TweenHandle pushTween_;
    platform::TweenHandle recoverCall_;
};

}  // namespace StealBot
