/*
 * Turns input and world events into the player's movement, jumps, facing and animation, leaving
 * the motion itself to the mover and the visuals to the graphic. Awake subscribes to the events,
 * Start looks up the buttons, and a coroutine applies the skin and starts the storage once the
 * data is loaded. Each frame Update refreshes the mover's modes, runs the trigger dispatch, then
 * moves, reads the buttons and picks the animation, while stick input arrives by event and sets
 * the velocity. The jump count and the activated, alive and knocked-out flags tie these paths
 * together.
 */
#include "characters/player/PlayerVXT.h"

#include <algorithm>

#include "characters/effects/CharacterVoicePlayerVXT.h"
#include "characters/player/IPlayerGround.h"
#include "characters/player/IPlayerTriggerCheck.h"
#include "framework/extensions/TransformExtension.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/ScreenTemplates.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "ui_framework/gui/GUIController.h"
#include "ui_framework/input/ControlPositionJoyStick.h"

ZOV_REGISTER_COMPONENT(PlayerVXT, "PlayerVXT")
    .Field("configs", &PlayerVXT::configs)
    .Field("soundConfigs", &PlayerVXT::soundConfigs)
    .Field("_mcamera", &PlayerVXT::_mcamera)
    .Field("graphic", &PlayerVXT::graphic)
    .Field("shield", &PlayerVXT::shield)
    .Field("mover", &PlayerVXT::mover)
    .Field("rotator", &PlayerVXT::rotator)
    .Field("triggerManager", &PlayerVXT::triggerManager)
    .Field("storage", &PlayerVXT::storage)
    .Field("workerCollector", &PlayerVXT::workerCollector)
    .Field("spinTimer", &PlayerVXT::spinTimer)
    .Field("attackParticle", &PlayerVXT::attackParticle)
    .Field("collectPoint", &PlayerVXT::collectPoint);

using platform::Quaternion;
using platform::Time;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

// ---- properties

bool PlayerVXT::IsGrounded() const {
    const Mover* m = mover.Get();
    return m && m->isGrounded;
}

// Flight comes from the equipped vehicle alone. The mover has its own IsFlying flag, which Update
// copies from here, so the two can differ until that runs.
bool PlayerVXT::IsFlying() const {
    const CharacterGraphicVXT* g = graphic.Get();
    return g && g->HasVehicle() && g->CurrentVehicle()->IsFly;
}

bool PlayerVXT::CanAction() const {
    const Mover* m = mover.Get();
    const CharacterAnimatorVXT* a = Animator();
    return !(m && m->IsClimbing) && !(a && a->IsDoingAction());
}

// A player without a storage counts as carrying nothing, otherwise Update would switch off the
// mover's special actions for good.
bool PlayerVXT::IsCarryingNormal() const {
    const StorageManagerVXT* s = storage.Get();
    return !s || s->CarryingType() == CarryType::None;
}

bool PlayerVXT::IsCarryingWorker() const {
    const WorkerCollector* c = workerCollector.Get();
    return c && c->HasCollectedWorker();
}

float PlayerVXT::SpeedPercent() const {
    return IsCarryingWorker() && configs ? configs->CarrySpeedPercent : 1.0f;
}

// The ladder speed returns early, so neither the boosts nor the carry factor touch it. Elsewhere
// the boosts add up before the factor applies: 5 base + 5 vehicle + 10 speed-up = 20, and with a
// carry factor of 0.5 that gives 10.
float PlayerVXT::targetMoveSpeed() const {
    if (!configs) return 0.0f;
    const Mover* m = mover.Get();
    if (m && m->IsClimbingLadder) return configs->ClimbLadderSpeed;
    const CharacterGraphicVXT* g = graphic.Get();
    float speed = configs->BaseMoveSpeed;
    if (g && g->HasVehicle()) speed += configs->VehicleBoostSpeed;
    if (IsSpeedUp) speed += configs->BoostSpeedValue;
    return speed * SpeedPercent();
}

// All conditions must hold at once. The downward velocity test keeps the rising half of a jump
// from counting as a glide even though the button is held.
bool PlayerVXT::IsGliding() const {
    const Mover* m = mover.Get();
    if (!m || !configs) return false;
    return isPressingJump && !m->isGrounded && m->IsJumping && timeGlide < configs->MaxTimeGlide &&
           m->Velocity().y < 0.0f;
}

// The share of glide time left, from 1 down to 0. With a maximum of 10 s, 4 s used gives (10 - 4)
// / 10 = 0.6, and 12 s used is held at 0 rather than going negative.
float PlayerVXT::GlidingFill() const {
    const float max = configs ? configs->MaxTimeGlide : 0.0f;
    // No glide time at all reads as empty, never as 0/0.
    if (!(max > 0.0f)) return 0.0f;
    return std::max(max - timeGlide, 0.0f) / max;
}

IPlayerGround* PlayerVXT::StandingGround() const {
    return standingGround.Get();
}

// Looked up through the current model at each call, because a skin change replaces the model.
// Callers should not keep the pointer across a ChangeSkin.
CharacterAnimatorVXT* PlayerVXT::Animator() const {
    const CharacterGraphicVXT* g = graphic.Get();
    CharacterModelVXT* model = g ? g->Model() : nullptr;
    return model ? model->Animator() : nullptr;
}

// The order is the priority: a knocked-out player shows Dead even on a ladder, and a flying one
// shows Falling even on the ground. The IsJumping test lets a jump leave Locomotion while the
// mover still reports ground.
AnimationState PlayerVXT::CurrentAnimationState() const {
    const Mover* m = mover.Get();
    if (IsKnockedOut) return AnimationState::Dead;
    if (IsHappy) return AnimationState::Dance;
    if (IsFlying()) return AnimationState::Falling;
    if (m && m->IsClimbingLadder) return AnimationState::ClimbLadder;
    if (m && m->isGrounded && !m->IsJumping) return AnimationState::Locomotion;
    return AnimationState::Falling;
}

IPlayerTriggerCheck* PlayerVXT::TriggerCheck() const {
    return triggerManager.Get();
}

// ---- lifecycle

void PlayerVXT::Awake() {
    IsAlive = true;
    // The character voice speaks with the player's current model; a player that is gone names none.
    CharacterVoicePlayerVXT::PlayerModel = [self =
                                                platform::Handle<PlayerVXT>(this)]() -> CharacterModelVXT* {
        const PlayerVXT* p = self.Get();
        const CharacterGraphicVXT* g = p ? p->graphic.Get() : nullptr;
        return g ? g->Model() : nullptr;
    };
    // The handlers below capture the raw this, so no subscription may outlive the player; each one
    // is handed to Own.
    if (CharacterGraphicVXT* g = graphic.Get()) {
        Own(g->OnDestroyOldModel.Subscribe([this] {
            if (StorageManagerVXT* s = storage.Get()) s->ClearSlot();
        }));
        // The slot for a stolen worker sits on the model, so each new model gives its own to the
        // collector; a null model leaves the collector's slot as it was. The carry type is sent
        // again because the animator changed along with the model.
        Own(g->OnChangeModel.Subscribe([this](CharacterModelVXT* model) {
            if (WorkerCollector* c = workerCollector.Get(); c && model) c->SetNewSlot(model->StealSlot.Get());
            UpdateCarryType();
        }));
    }
    if (StorageManagerVXT* s = storage.Get())
        Own(s->OnChangeHolding.Subscribe([this] { UpdateCarryType(); }));
    // Relays this player's count to a static event, so listeners need no reference to the player.
    Own(jumpCountVar.OnChangeValue.Subscribe([](int count) { OnUpdateJumpCount.Invoke(count); }));
    Own(ControlPositionJoyStick::OnChangeMoveInput.Subscribe(
        [this](Vector2 v) { OnChangeMovementInput(v); }));
    if (cameraDragSource) Own(cameraDragSource([this](Vector2 delta) { UpdateRotateInput(delta); }));
    Own(DataManagerVXT::OnChangeUsingSkin.Subscribe([this](SkinDataVXT* skin) {
        // The event hands over the record itself; the graphic keeps it by the list's shared copy.
        const DataManagerVXT* data = DataManagerVXT::Ins();
        std::shared_ptr<SkinDataVXT> shared;
        if (skin && data && data->ShopSkins())
            shared = std::dynamic_pointer_cast<SkinDataVXT>(data->ShopSkins()->GetData(skin->ID));
        // Reached with an empty pointer too, when the event names no skin, the data is not there
        // or the list does not know the ID.
        ChangeSkin(shared);
    }));
    if (Mover* m = mover.Get()) {
        Own(m->OnEnterGround.Subscribe(
            [this](const platform::RaycastHit& hit, float velocity) { OnEnterGround(hit, velocity); }));
        Own(m->OnStartClimb.Subscribe([this] { OnStartClimb(); }));
        Own(m->OnFinishClimb.Subscribe([this] { UpdateAnimatorSpeed(); }));
    }
}

void PlayerVXT::Start() {
    ToggleShield(false);
    StartCoroutine(IEWaitForData());
    // Looked up by name once. An action that is not found stays null, and the code that reads it
    // treats its button as not pressed.
    const platform::InputSystem& input = platform::InputSystem::Get();
    jumpAction = input.FindAction("Jump");
    downAction = input.FindAction("Down");
    upAction = input.FindAction("Up");
    attackAction = input.FindAction("Attack");
}

platform::Routine PlayerVXT::IEWaitForData() {
    // The manager is fetched anew at each test, so it may appear after the player has started.
    co_await platform::WaitUntil([] {
        const DataManagerVXT* data = DataManagerVXT::Ins();
        return data && data->IsLoaded();
    });
    UpdateData();
}

void PlayerVXT::UpdateData() {
    const DataManagerVXT* data = DataManagerVXT::Ins();
    std::shared_ptr<SkinDataVXT> skin;
    if (data && data->ShopSkins()) skin = std::dynamic_pointer_cast<SkinDataVXT>(data->ShopSkins()->Using());
    // The skin goes before the storage: replacing a model can raise OnDestroyOldModel, whose
    // handler clears the storage's slot, so an Init done first could be undone.
    ChangeSkin(skin);
    if (StorageManagerVXT* s = storage.Get()) s->Init();
}

void PlayerVXT::ChangeSkin(const std::shared_ptr<SkinDataVXT>& skin) {
    if (CharacterGraphicVXT* g = graphic.Get()) g->ChangeModel(skin);
}

// ---- frame step

void PlayerVXT::Update() {
    if (RotatorVXT* r = rotator.Get()) r->UpdateRotation();
    Mover* m = mover.Get();
    if (m) {
        // Reads the flag before it is refreshed below, so it still holds last frame's mode. The
        // count is therefore also cleared in the first frame after flight ends, which leaves the
        // player its full set of jumps.
        if (m->IsFlying) SetJumpCount(0);
        m->DisableSpecialAction = !IsCarryingNormal();
        m->IsFlying = IsFlying();
    }
    if (IPlayerTriggerCheck* check = TriggerCheck()) check->Check();

    // The dispatch's handlers may have changed the world: read the references again.
    m = mover.Get();
    CharacterGraphicVXT* g = graphic.Get();
    // While climbing, the rest of the frame is skipped: no movement update, no buttons and no
    // state animation from here.
    if (!g || !m || m->IsClimbing) return;
    // A deactivated player gets no movement update and no buttons, but its animation still follows
    // its state at zero speed, so it does not go on running on the spot.
    if (!IsActivated) {
        g->SetMoveSpeed(0.0f);
        if (CharacterAnimatorVXT* a = Animator()) a->ChangeState(CurrentAnimationState());
        return;
    }
    m->UpdateMovement();
    ActionInput();
    if (IsAlive) m->Check();
    g->UpdateRotation();
    // During an action animation the steps below wait: this frame neither clears the jump count,
    // ends a crouch, eases the flight speed nor tells the ground it is stood on.
    if (const CharacterAnimatorVXT* a = Animator(); a && a->IsDoingAction()) return;
    if (IsAlive) {
        if (m->isGrounded)
            SetJumpCount(0);
        else
            SetCrouch(false);
        FlyStep();
        StandingGroundStep();
    }
    UpdateAnimationState();
}

void PlayerVXT::ActionInput() {
#ifdef ZOV_DEV_SHORTCUTS
    const platform::InputSystem& input = platform::InputSystem::Get();
    if (input.keyboardPresent()) {
        if (input.GetKeyDown(kCrouchKey)) SetCrouch(!isCrouching);
        if (input.GetKeyDown(kSpeedUpKey)) {
            IsSpeedUp = !IsSpeedUp;
            UpdateAnimatorSpeed();
        }
        if (input.GetKeyDown(kInvisibleKey)) ToggleInvisible(!IsInvisible);
    }
#endif
    if (jumpAction && jumpAction->IsPressed()) {
        // The held button keeps jumping whenever a jump is allowed (after each landing), but an air jump
        // needs a new press: holding must not spend the double jump on the very next frame.
        if ((JumpCount() == 0 || !jumpHeldSinceJump_) && TryJump(JumpForce(), false))
            jumpHeldSinceJump_ = true;
    } else {
        // Releasing the button arms the air jump. With two jumps allowed: the press on the ground
        // takes the count to 1 and sets the flag, holding is then refused, and after a release the
        // next press takes the count to 2.
        jumpHeldSinceJump_ = false;
    }
    if (attackAction && attackAction->IsPressed()) SpinAttack();
}

void PlayerVXT::OnChangeMovementInput(Vector2 input) {
    if (!IsActivated || !IsAlive) return;
    Mover* m = mover.Get();
    CharacterGraphicVXT* g = graphic.Get();
    if (!m) return;
    if (IsKnockedOut) {
        m->UpdateMoveVelocity(Vector3::Zero());
        return;
    }
    // In a slide zone only sideways steering is left. The forward part is dropped before the
    // magnitude is taken, so pushing straight ahead counts as no input.
    if (SlideZoneCount > 0) input.y = 0.0f;
    m->moveMagnitude = input.Magnitude();

    Vector3 d;
    const Transform* plane = plane2D.Get();
    if (isInZone2D && plane) {
        // The player's offset from the plane, along the plane's forward axis: the position is taken into
        // the plane's own frame (world to local), so a rotated or offset plane pulls it back onto itself.
        const float a = plane->InverseTransformPoint(transform()->position()).z;
        // The first term pulls the player back onto the plane, the second moves it along the
        // plane; input.y is not used. For an unrotated plane at the origin, a player at z = 0.5
        // and input.x = 1, d is (-1, 0, -0.5).
        d = -(plane->forward() * a) - (plane->right() * input.x);
    } else {
        // Looked up once (the lookup walks every camera), and again only once that camera is gone.
        if (!_mcamera) _mcamera = platform::Camera::main();
        const platform::Camera* cam = _mcamera.Get();
        // Only the camera's yaw counts, so looking up or down does not change the walking speed.
        // Without a camera the yaw is 0 and an input of (0, 1) heads along world z.
        const float yaw = cam ? cam->transform()->rotation().YawDegrees() : 0.0f;
        d = Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3(input.x, 0.0f, input.y);
        d.y = 0.0f;
    }
    // The direction is not normalized, so a half-pushed stick gives half the speed: 0.5 at a
    // target speed of 5 moves at 2.5 units/s.
    m->UpdateMoveVelocity(d * targetMoveSpeed());

    Quaternion facing = g ? g->CurrentRotation() : Quaternion::Identity();
    if (m->isMoving) {
        OnMove.Invoke();
        // Compares the squared length, so 1e-10 stands for a length of 0.00001, the same limit as
        // for the slide force below. A shorter direction keeps the current facing.
        if (d.SqrMagnitude() > 1e-10f) facing = Quaternion::LookRotation(d, Vector3::Up());
    }
    // Comes after the movement facing and replaces it: a sliding player looks along the push,
    // flattened to the horizontal, whichever way it steers.
    if (SlideZoneCount > 0) {
        Vector3 f = m->envForce();
        f.y = 0.0f;
        // A slide without force keeps the facing rather than snapping to a look along nothing.
        if (f.Magnitude() >= 0.00001f) facing = Quaternion::LookRotation(f.Normalized(), Vector3::Up());
    }
    if (g) {
        g->SetMoveSpeed(m->isMoving ? 1.0f : 0.0f);
        g->SetTargetRotation(facing);
    }
}

void PlayerVXT::Jump() {
    TryJump(JumpForce(), false);
}

// The spring flag lifts only the slide-zone ban. Flight, a ladder, a disabled capsule or a used-up
// jump count still refuse the jump, and the result tells the caller whether it took place.
bool PlayerVXT::SpringJump(float force) {
    return TryJump(force, true);
}

bool PlayerVXT::TryJump(float force, bool spring) {
    Mover* m = mover.Get();
    if (!m) return false;
    const platform::CharacterController* capsule = m->Controller();
    // The count is tested before it is raised: with a maximum of 2, counts 0 and 1 may jump and 2
    // may not.
    if (IsFlying() || m->IsClimbingLadder || JumpCount() >= maxJumpCount() || !capsule || !capsule->enabled())
        return false;
    if (!spring && SlideZoneCount > 0) return false;
    // Each accepted jump, an air jump included, starts with the full glide time again.
    timeGlide = 0.0f;
    if (soundConfigs) PlayerSoundConfigVXT::PlayRandom(soundConfigs->jumpSounds);
    // Raised before OnJump and the mover's jump, so whatever reacts to them already sees the new
    // count.
    SetJumpCount(JumpCount() + 1);
    OnJump.Invoke();
    m->Jump(force);
    if (CharacterAnimatorVXT* a = Animator()) a->Jump();
    return true;
}

void PlayerVXT::OnEnterGround(const platform::RaycastHit& hit, float landingVelocity) {
    if (IsFlying()) return;
    // Cleared before the ground is asked, so a ground that skips the landing effects still gives
    // the jumps back.
    SetJumpCount(0);
    platform::Collider* collider = hit.collider;
    if (IPlayerGround* ground = platform::FindInterface<IPlayerGround>(collider)) {
        ground->OnPlayerLanded(this);
        if (ground->IsSkipPlayerLanded(this)) return;
    }
    OnLanded.Invoke(landingVelocity);
    if (!configs) return;
    CharacterAnimatorVXT* a = Animator();
    // Velocities are negative, so a harder fall is a smaller number. With limits of -20 and -8,
    // -25 lands hard, -12 plays the soft animation and the landing sound, and -3 plays the sound
    // alone.
    if (landingVelocity <= configs->HardLandingVelocity) {
        if (soundConfigs) PlayerSoundConfigVXT::PlayRandom(soundConfigs->hardLandingSounds);
        if (a) a->Landing(LandingType::Hard);
        return;
    }
    if (landingVelocity <= configs->NormalLandingVelocity && a) a->Landing(LandingType::Normal);
    if (soundConfigs) PlayerSoundConfigVXT::PlayRandom(soundConfigs->landingSounds);
}

void PlayerVXT::OnStartClimb() {
    SetJumpCount(0);
    if (soundConfigs) PlayerSoundConfigVXT::PlayRandom(soundConfigs->climbSounds);
    if (CharacterAnimatorVXT* a = Animator()) a->Climb();
    // Sets normal speed so that speed-up does not quicken the climb animation; the OnFinishClimb
    // handler restores the speed that fits IsSpeedUp.
    if (CharacterGraphicVXT* g = graphic.Get()) g->SetAnimatorSpeed(1.0f);
}

void PlayerVXT::FlyStep() {
    Mover* m = mover.Get();
    if (!m || !configs) return;
    // Closes a share of the gap each frame: at a rate of 5 and a 0.02 s frame that is 0.1, so from
    // 0 toward 10 it goes to 1, then 1.9. The clamp stops a long frame from overshooting. It runs
    // outside flight as well, letting leftover speed fade toward 0 before the next flight.
    flyVelocity += (targetFlyVelocity - flyVelocity) *
                   platform::Mathf::Clamp01(configs->FlyVelocityLerpSpeed * Time::deltaTime());
    if (IsFlying()) {
        if (upAction && upAction->IsPressed())
            targetFlyVelocity = configs->BaseFlyVelocity;
        else if (downAction && downAction->IsPressed())
            targetFlyVelocity = -configs->BaseFlyVelocity;
        else
            targetFlyVelocity = 0.0f;
        // Replaces the mover's vertical speed outright, so nothing added to it earlier in the
        // frame lasts while flying.
        m->charVelocity.y = flyVelocity;
    } else {
        targetFlyVelocity = 0.0f;
    }
}

void PlayerVXT::StandingGroundStep() {
    const Mover* m = mover.Get();
    platform::Collider* collider = m ? m->StandingGroundCollider() : nullptr;
    // With no collider underfoot the last ground stays stored, so StandingGround can still name
    // the one just left.
    if (!collider) return;
    standingGround = platform::InterfaceRef<IPlayerGround>::Of(collider);
    if (IPlayerGround* ground = standingGround.Get()) ground->OnPlayerStanding(this);
}

void PlayerVXT::UpdateAnimationState() {
    const Mover* m = mover.Get();
    CharacterAnimatorVXT* a = Animator();
    // Tested again although Update has done so, since the ground called in StandingGroundStep may
    // have started a climb or an action in the meantime.
    if (!a || (m && m->IsClimbing) || a->IsDoingAction()) return;
    a->ChangeState(CurrentAnimationState());
    a->ChangeCarryType(IsCarryingWorker() ? CarryType::HeadCarry : CarryType::None);
}

void PlayerVXT::UpdateAnimatorSpeed() {
    const float speed = IsSpeedUp && configs ? configs->SpeedUpAnimatorSpeed : 1.0f;
    if (CharacterGraphicVXT* g = graphic.Get()) g->SetAnimatorSpeed(speed);
}

void PlayerVXT::UpdateCarryType() {
    const StorageManagerVXT* s = storage.Get();
    if (CharacterAnimatorVXT* a = Animator()) a->ChangeCarryType(s ? s->CarryingType() : CarryType::None);
}

// ---- operations

void PlayerVXT::SetPosition(const Transform* point) {
    if (point) SetPosition(point->position(), point->rotation());
}

void PlayerVXT::SetPosition(const Vector3& position, const Quaternion& rotation) {
    if (Mover* m = mover.Get()) m->SetPosition(position, rotation);
    if (CharacterGraphicVXT* g = graphic.Get()) g->SetRotation(rotation);
}

// Unlike SetPosition, leaves the graphic's facing alone.
void PlayerVXT::SetControllerPosition(const Vector3& position, const Quaternion& rotation) {
    if (Mover* m = mover.Get()) m->SetPosition(position, rotation);
}

void PlayerVXT::SetVehicle(const std::shared_ptr<VehicleDataVXT>& vehicle) {
    CharacterGraphicVXT* g = graphic.Get();
    if (!g) return;
    if (vehicle)
        g->SetVehicle(vehicle);
    else
        g->RemoveVehicle();
}

void PlayerVXT::SetControllerActive(bool active) {
    Mover* m = mover.Get();
    if (!m) return;
    if (active)
        m->Active();
    else
        m->Deactive();
}

void PlayerVXT::ActiveIfAlive() {
    // Set for a dead player as well; only the camera focus and the play screen are held back.
    // Movement input needs both flags, so it is accepted again once IsAlive is true.
    IsActivated = true;
    if (!IsAlive) return;
    if (RotatorVXT* r = rotator.Get()) r->Focus(true);
    ShowPlayScreen(true);
}

void PlayerVXT::Deactive() {
    IsActivated = false;
    ShowPlayScreen(false);
}

void PlayerVXT::ShowPlayScreen(bool open) const {
    using ZOVExtension::GUI::GUIController;
    GUIController* gui = GUIController::Ins();
    if (!gui) return;
    // A scene without the play screen (tests, the first scene while the HUD is being built) plays on
    // without it; the screen system would report a missing screen on every activation.
    if (!platform::ScreenTemplates::Has(gui->resourcePath + kPlayScreenName)) return;
    if (ZOVExtension::GUI::BaseGUI* screen = gui->GetGUI<ZOVExtension::GUI::BaseGUI>("", kPlayScreenName)) {
        if (open)
            screen->Open();
        else
            screen->Close();
    }
}

void PlayerVXT::SetCrouch(bool crouch) {
    const CharacterGraphicVXT* g = graphic.Get();
    // The animator is told of a crouch as a vehicle type, so crouching on a vehicle would replace
    // that vehicle's pose. The equality test makes the call Update repeats in the air cost
    // nothing.
    if ((g && g->HasVehicle()) || crouch == isCrouching) return;
    if (CharacterAnimatorVXT* a = Animator())
        a->ChangeVehicle(crouch ? VehicleType::Crouch : VehicleType::Foot);
    isCrouching = crouch;
    if (Mover* m = mover.Get()) m->SetCrouch(crouch);
}

// lookDir fixes the camera while plane steers the movement. If the plane goes away during the
// zone, movement input falls back to the camera's yaw.
void PlayerVXT::EnterZone2D(Transform* plane, const Transform* lookDir) {
    if (RotatorVXT* r = rotator.Get()) r->Lock(lookDir);
    plane2D = plane;
    isInZone2D = true;
}

void PlayerVXT::ExitZone2D() {
    // Outside a side view the lock angle is an old zone's: taking it would swing the free camera there.
    if (RotatorVXT* r = rotator.Get(); r && r->isLocked) {
        // Must come before Unlock, so the free camera carries on from the side view's angle
        // instead of an older one.
        r->SyncWithLockAngle();
        r->Unlock();
    }
    isInZone2D = false;
    OnResetCameraViewDistance.Invoke();
}

void PlayerVXT::ResetState() {
    // Nothing of the world left behind may hold the player in the next one: no side view (the pivot free
    // at the angle the new world gave it, the camera at its base distance) and no slide, whose zone went
    // with its world before it could say the player had left.
    if (RotatorVXT* r = rotator.Get(); r && r->isLocked) r->Unlock();
    isInZone2D = false;
    SlideZoneCount = 0;
    OnResetCameraViewDistance.Invoke();
}

void PlayerVXT::ToggleShield(bool on) {
    IsUsingShield = on;
    if (platform::GameObject* s = shield.Get()) s->SetActive(on);
}

void PlayerVXT::ToggleInvisible(bool on) {
    // The flag is stored even for a dead player, whose graphic is left as it is.
    IsInvisible = on;
    if (!IsAlive) return;
    if (CharacterGraphicVXT* g = graphic.Get()) g->SetInvisible(on);
}

void PlayerVXT::SetSpeedUp(bool on) {
    IsSpeedUp = on;
    UpdateAnimatorSpeed();
}

void PlayerVXT::Look(const Transform* target) {
    CharacterGraphicVXT* g = graphic.Get();
    if (!g || !target) return;
    // Turns the graphic only; the mover's rotation is not touched.
    g->SetRotation(ZOVExtension::TransformExtension::GetCharacterLookRotation(g->transform(), target));
}

void PlayerVXT::UpdateRotateInput(Vector2 delta) {
    if (RotatorVXT* r = rotator.Get()) r->UpdateInput(delta);
}
