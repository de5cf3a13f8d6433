#pragma once
// The one player avatar. It turns the move input, the camera drag and the four input actions ("Jump",
// "Down", "Up", "Attack") into movement, camera turning, jumps, flight and crouching; drives its mover, the
// camera rotator and the character rig; runs the trigger dispatch once a frame; and carries the flags that
// boosters, zones, grounds and the HUD read or set.
//
// Frame step, in this order: rotator; mover flags (flying, special actions); trigger dispatch; then, unless
// a ledge climb runs, and only while activated: movement, action input, the mover's checks, facing and,
// outside timed actions, the jump counter, flight, the standing ground and the animation state. While not
// activated the rotator, the dispatch and the animation state still update.
//
// Jumps: the held "Jump" button jumps whenever a jump is allowed, but an air jump (the double jump) needs a
// new press, so holding the button never spends both jumps in consecutive frames.

#include <functional>
#include <memory>
#include <string>

#include "characters/animation/AnimationTypes.h"
#include "characters/camera/RotatorVXT.h"
#include "characters/carry/StorageManagerVXT.h"
#include "characters/carry/WorkerCollector.h"
#include "characters/controller/SimpleCharacterControllerVXT.h"
#include "characters/graphic/CharacterGraphicVXT.h"
#include "characters/player/IPlayerGround.h"
#include "characters/player/IPlayerTriggerCheck.h"
#include "characters/player/PlayerConfigVXT.h"
#include "characters/player/PlayerSoundConfigVXT.h"
#include "framework/common/FixedCooldownTimer.h"
#include "platform/content/InterfaceRef.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/input/Key.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Camera.h"
#include "play_flow/EventVariableVXT.h"
#include "play_flow/boosters/IBoosterPlayer.h"
#include "play_flow/managers/IPlayFlowPlayer.h"

namespace platform {
class InputAction;
struct RaycastHit;
}  // namespace platform

class BossVXT;
class ItemVXT;

// The play flow (world loader, application and gameplay managers) sits below the characters and drives the
// player through IPlayFlowPlayer; its boosters switch the player's flags through IBoosterPlayer.
class PlayerVXT : public platform::RegisteredComponent<PlayerVXT>,
                  public IPlayFlowPlayer,
                  public IBoosterPlayer {
  public:
    using Mover = SCharacter::SimpleCharacterControllerVXT;

    // ---- seams to the layers above (world objects and screens)
    // Leaving a side-view zone resets the camera controller's view distance; the controller lives with the
    // world objects, above the characters, and subscribes here.
    static inline platform::Event<> OnResetCameraViewDistance;
    // The camera drag comes from the touch panel of the screens, above the characters; the panel installs
    // how the player subscribes to its drags (at start-up), and the player subscribes at creation.
    using CameraDragSource = platform::EventToken (*)(std::function<void(platform::Vector2)> handler);
    static void SetCameraDragSource(CameraDragSource source) { cameraDragSource = source; }
    // The play screen, opened and closed by class name through the screen system.
    static constexpr char kPlayScreenName[] = "PlayGUIVXT";
    // Developer keys (developer builds only): crouch, speed-up and invisibility switches. None of them is
    // a key of an input action.
    static constexpr platform::Key kCrouchKey = platform::Key::C;
    static constexpr platform::Key kSpeedUpKey = platform::Key::G;
    static constexpr platform::Key kInvisibleKey = platform::Key::I;

    // ---- events
    static inline platform::Event<> OnMove;                // each move-input frame while moving
    static inline platform::Event<> OnJump;                // each jump
    static inline platform::Event<int> OnUpdateJumpCount;  // every set of the jump counter
    // Declared for the screens and map objects that subscribe; nothing raises them.
    static inline platform::Event<> OnDead;
    static inline platform::Event<> OnRevive;
    static inline platform::Event<int> OnUpdateMaxJumpCount;
    static inline platform::Event<float, float> OnUpdateTimePressJump;
    static inline platform::Event<> OnHitTrapGround;
    platform::Event<float> OnLanded;                  // the landing velocity (negative)
    platform::Event<const std::string&, bool> OnDie;  // location, can revive; nothing raises it

    // ---- scene references and tuning
    std::shared_ptr<PlayerConfigVXT> configs;
    std::shared_ptr<PlayerSoundConfigVXT> soundConfigs;
    platform::Handle<platform::Camera> _mcamera;  // the main camera when unset
    platform::Handle<CharacterGraphicVXT> graphic;
    platform::Handle<platform::GameObject> shield;
    platform::Handle<Mover> mover;
    platform::Handle<RotatorVXT> rotator;
    // The trigger manager, which dispatches the player's trigger contacts each step.
    platform::InterfaceRef<IPlayerTriggerCheck> triggerManager;
    platform::Handle<StorageManagerVXT> storage;
    platform::Handle<WorkerCollector> workerCollector;
    ZOVExtension::FixedCooldownTimer spinTimer;
    platform::Handle<platform::ParticleSystem> attackParticle;
    platform::Handle<platform::Transform> collectPoint;

    // ---- state
    float timeGlide = 0.0f;
    float flyVelocity = 0.0f;
    float targetFlyVelocity = 0.0f;
    bool isRespawning = false;                      // nothing sets it
    bool isPressingJump = false;                    // nothing sets it, so the player never glides
    platform::Handle<platform::Transform> plane2D;  // the side-view plane
    EventVariableVXT<int> jumpCountVar;

    bool isInZone2D = false;
    bool isCrouching = false;
    bool IsHappy = false;     // nothing sets it
    bool HighJumpOn = false;  // nothing sets or reads it
    bool IsSpeedUp = false;
    bool DoubleJumpOn = false;  // the double-jump booster sets and clears it
    bool IsActivated = false;
    bool IsAlive = false;  // true from creation
    bool IsUsingShield = false;
    bool IsInvisible = false;
    bool IsKnockedOut = false;
    int SlideZoneCount = 0;              // raised and lowered by slide zones
    std::string LastStandingGroundName;  // nothing sets it

    // ---- properties
    bool IsGrounded() const;
    float JumpForce() const { return configs ? configs->JumpForce : 0.0f; }
    // A vehicle is equipped and it flies.
    bool IsFlying() const;
    bool IsInvincible() const { return IsUsingShield || IsInvisible; }
    // Not climbing a ledge and not in a timed action.
    bool CanAction() const;
    // The storage carries nothing special (its carrying type is None).
    bool IsCarryingNormal() const;
    bool IsCarryingWorker() const override;
    int maxJumpCount() const { return DoubleJumpOn ? 2 : 1; }
    int JumpCount() const { return jumpCountVar.Value(); }
    float SpeedPercent() const;
    // ClimbLadderSpeed on a ladder; otherwise (base + vehicle boost + speed-up boost) x SpeedPercent.
    float targetMoveSpeed() const;
    bool IsGliding() const;
    float GlidingFill() const;
    // The ground last stood on; none when that ground has gone.
    IPlayerGround* StandingGround() const;
    Mover* GetMover() const { return mover.Get(); }
    CharacterGraphicVXT* Graphic() const { return graphic.Get(); }
    StorageManagerVXT* Storage() const { return storage.Get(); }
    WorkerCollector* GetWorkerCollector() const { return workerCollector.Get(); }
    RotatorVXT* Rotator() const { return rotator.Get(); }
    // The current skin model's animator driver; none without a model.
    CharacterAnimatorVXT* Animator() const;
    // The animation state the player's flags call for (highest first: knocked out, happy, flying, ladder,
    // grounded and not jumping, else falling).
    AnimationState CurrentAnimationState() const;

    // ---- operations
    // The skin in use of the data manager's skin list (none when the item in use is not a skin); storages
    // emptied.
    void UpdateData() override;
    void ChangeSkin(const std::shared_ptr<SkinDataVXT>& skin);
    // Teleports to the point's position and rotation and turns the graphic to that rotation.
    void SetPosition(const platform::Transform* point);
    void SetPosition(const platform::Vector3& position, const platform::Quaternion& rotation);

    // ---- IPlayFlowPlayer
    bool Activated() const override { return IsActivated; }
    void SetActivated(bool activated) override { IsActivated = activated; }
    // The mover's teleport, the graphic left as it is.
    void SetControllerPosition(const platform::Vector3& position,
                               const platform::Quaternion& rotation) override;
    // The mover's Active (true) or Deactive (false).
    void SetControllerActive(bool active) override;
    void SetPosition(const platform::Transform& point) override { SetPosition(&point); }
    platform::EventToken SubscribeDie(std::function<void(const std::string&, bool)> handler) override {
        return OnDie.Subscribe(std::move(handler));
    }
    std::string LastStandingGround() const override { return LastStandingGroundName; }
    // The graphic's SetVehicle, or RemoveVehicle for none (also the vehicle booster's step).
    void SetVehicle(const std::shared_ptr<VehicleDataVXT>& vehicle) override;
    // IsActivated; when alive, the camera refocuses (smoothly) and the play screen opens.
    void ActiveIfAlive();
    // Not activated; the play screen closes.
    void Deactive();
    // After a world load: out of any side-view zone (the pivot unlocked, the camera at its base distance)
    // and of any slide.
    void ResetState() override;
    void Jump();
    // A spring's launch: like a jump with its force, also in slide zones; false when refused.
    bool SpringJump(float force);
    void SetCrouch(bool crouch);
    void ToggleCrouch() { SetCrouch(!isCrouching); }
    void EnterZone2D(platform::Transform* plane, const platform::Transform* lookDir);
    void ExitZone2D();
    // ---- IBoosterPlayer
    void ToggleShield(bool on) override;
    void ToggleInvisible(bool on) override;
    void SetSpeedUp(bool on) override;
    void SetDoubleJump(bool on) override { DoubleJumpOn = on; }
    // The graphic's RemoveVehicle.
    void RemoveVehicle() override { SetVehicle(nullptr); }
    void Look(const platform::Transform* target);
    void UpdateRotateInput(platform::Vector2 delta);
    // The joystick's 2D value, every frame.
    void OnChangeMovementInput(platform::Vector2 input);
    bool IsActiveVehicleEffect() const { return true; }

    // ---- actions and knock-out (PlayerVXTActions.cpp)
    // The knock-out's push: 25 units a second of game time, then 1.5 s of real time before it ends.
    static constexpr float kKnockOutPushSpeed = 25.0f;
    static constexpr float kKnockOutRecoverySeconds = 1.5f;
    // The push end snaps to the navigation mesh within this distance.
    static constexpr float kPushSnapDistance = 10.0f;

    // A timed action: when CanAction, faces target (if any), a random action sound, then the animator's
    // action; callback runs at its hit moment and finish at its end.
    void Action(ActionType type, const platform::Transform* target, std::function<void()> callback,
                std::function<void()> finish);
    // When CanAction: the held item onto the backpack, then the item action, at whose hit moment the
    // collect sound plays, the item goes onto the backpack and finish runs.
    void PickUp(ItemVXT* item, const platform::Transform* target, std::function<void()> finish);
    // The collect sound, then the storage's collect (jump: the animated one).
    void Collect(ItemVXT* item, bool jump);
    // While alive, the held item (if any) attacks the boss.
    void Attack(BossVXT* boss);
    // The spin attack's hit: every rival bot within AttackRange on AttackLayer is knocked back.
    void TryAttack();
    // A rival bot's hit (from: its transform). Ignored while respawning, shielded, dead or already knocked
    // out. A carried worker goes back to its slot; the player is pushed away and knocked out until the push
    // ends and 1.5 s of real time have passed.
    void KnockOut(const platform::Transform* from);
    // The safe push away from `from`; finish runs 1.5 s of real time after the push ends (or is cut short).
    void Push(const platform::Transform* from, std::function<void()> finish);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    static inline CameraDragSource cameraDragSource = nullptr;

    platform::Routine IEWaitForData();
    IPlayerTriggerCheck* TriggerCheck() const;
    void SetJumpCount(int count) { jumpCountVar.SetValue(count); }
    bool TryJump(float force, bool spring);
    void ActionInput();
    // Each frame "Attack" is held.
    void SpinAttack();
    void FlyStep();
    void StandingGroundStep();
    void UpdateAnimationState();
    void UpdateAnimatorSpeed();
    void UpdateCarryType();
    void OnEnterGround(const platform::RaycastHit& hit, float landingVelocity);
    void OnStartClimb();
    void ShowPlayScreen(bool open) const;

    platform::InputAction* jumpAction = nullptr;
    platform::InputAction* downAction = nullptr;
    platform::InputAction* upAction = nullptr;
    platform::InputAction* attackAction = nullptr;
    platform::InterfaceRef<IPlayerGround> standingGround;
    // Set by a jump made with "Jump" held, cleared when it is released: air jumps need a new press.
    bool jumpHeldSinceJump_ = false;
};
