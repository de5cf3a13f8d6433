/*
 * Moves a character capsule by the sum of its own velocity, a decaying push and the force of the
 * ground under it, and finds out by casts whether it stands, hangs on a ladder or faces a
 * climbable ledge. UpdateMovement applies the velocity; Check then writes the flags and the
 * vertical speed that the next step starts from. A ledge climb and Move leave this path: tweens
 * drive the transform while IsClimbing or the switched-off capsule holds the normal step back.
 * SetPosition, Deactive, Move and OnDisable go through InterruptMoves, so no old tween keeps
 * pulling at the body.
 */
#include "characters/controller/SimpleCharacterControllerVXT.h"

#include <algorithm>
#include <cmath>

#include "framework/extensions/CastExtension.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_VALUE(SCharacter::ClimbConfig)
    .Field("Layer", &SCharacter::ClimbConfig::Layer)
    .Field("RaycastHeight", &SCharacter::ClimbConfig::RaycastHeight)
    .Field("RaycastZ", &SCharacter::ClimbConfig::RaycastZ)
    .Field("RaycastDistance", &SCharacter::ClimbConfig::RaycastDistance)
    .Field("RaycastRadius", &SCharacter::ClimbConfig::RaycastRadius)
    .Field("HandDistance", &SCharacter::ClimbConfig::HandDistance)
    .Field("BeginOffset", &SCharacter::ClimbConfig::BeginOffset)
    .Field("TargetOffset", &SCharacter::ClimbConfig::TargetOffset)
    .Field("TimeDo", &SCharacter::ClimbConfig::TimeDo)
    .Field("AngleThreshold", &SCharacter::ClimbConfig::AngleThreshold);

ZOV_REGISTER_RECORD(SCharacter::SCharacterControllerConfigVXT, "SCharacterControllerConfigVXT")
    .Field("CanClimb", &SCharacter::SCharacterControllerConfigVXT::CanClimb)
    .Field("OnlyClimbWhileFalling", &SCharacter::SCharacterControllerConfigVXT::OnlyClimbWhileFalling)
    .Field("CanClimbLadder", &SCharacter::SCharacterControllerConfigVXT::CanClimbLadder)
    .Field("Gravity", &SCharacter::SCharacterControllerConfigVXT::Gravity)
    .Field("MinFallVelocity", &SCharacter::SCharacterControllerConfigVXT::MinFallVelocity)
    .Field("EdgeFallFactor", &SCharacter::SCharacterControllerConfigVXT::EdgeFallFactor)
    .Field("NoSlipDistance", &SCharacter::SCharacterControllerConfigVXT::NoSlipDistance)
    .Field("EnvReduceSpeed", &SCharacter::SCharacterControllerConfigVXT::EnvReduceSpeed)
    .Field("ClimbLadderUpSpeed", &SCharacter::SCharacterControllerConfigVXT::ClimbLadderUpSpeed)
    .Field("ClimbConfig", &SCharacter::SCharacterControllerConfigVXT::ClimbConfig)
    .Field("LadderCast", &SCharacter::SCharacterControllerConfigVXT::LadderCast)
    .Field("GroundCast", &SCharacter::SCharacterControllerConfigVXT::GroundCast);

// Only tuning and references are registered; runtime state such as charVelocity and isGrounded is
// left out.
ZOV_REGISTER_COMPONENT(SCharacter::SimpleCharacterControllerVXT, "SimpleCharacterControllerVXT")
    .Field("drawGizmos", &SCharacter::SimpleCharacterControllerVXT::drawGizmos)
    .Field("configs", &SCharacter::SimpleCharacterControllerVXT::configs)
    .Field("graphic", &SCharacter::SimpleCharacterControllerVXT::graphic)
    .Field("root", &SCharacter::SimpleCharacterControllerVXT::root)
    .Field("normalHeight", &SCharacter::SimpleCharacterControllerVXT::normalHeight)
    .Field("crouchHeight", &SCharacter::SimpleCharacterControllerVXT::crouchHeight)
    .Field("CanClimb", &SCharacter::SimpleCharacterControllerVXT::CanClimb);

namespace SCharacter {

using platform::Quaternion;
using platform::Time;
using platform::Transform;
using platform::Vector3;

namespace {

// The angle between two vectors in degrees; 0 when either is (nearly) zero.
// A surface laid at exactly the threshold reads a few millionths of a degree either side of it (its normal
// goes through a rotation and the collision world in floats); it counts as at the threshold, not below.
constexpr float kAngleNoise = 0.001f;

float AngleBetween(const Vector3& a, const Vector3& b) {
    const float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
    // NaN.
    const float c = std::clamp(Vector3::Dot(a, b) / d, -1.0f, 1.0f);
    return std::acos(c) * platform::Mathf::Rad2Deg;
}

}  // namespace

// Starting as grounded keeps the first ground contact from counting as a landing: no
// OnEnterGround, no horizontal stop. A body that starts in the air loses the flag at its first
// Check.
void SimpleCharacterControllerVXT::Awake() {
    controller = GetComponent<platform::CharacterController>();
    isGrounded = true;
}

bool SimpleCharacterControllerVXT::CapsuleEnabled() const {
    const auto* c = controller.Get();
    return c && c->enabled();
}

Transform* SimpleCharacterControllerVXT::Graphic() const {
    Transform* g = graphic.Get();
    return g ? g : transform();
}

const IEnvForceGround* SimpleCharacterControllerVXT::StandingForceGround() const {
    return standingForceGround.Get();
}

// Summed anew on each call, so the result changes within a frame once the body moves or the
// standing ground is replaced.
Vector3 SimpleCharacterControllerVXT::Velocity() const {
    Vector3 v = charVelocity + envForce_;
    if (const IEnvForceGround* ground = StandingForceGround()) v += ground->Force(transform()->position());
    return v;
}

// With radius 0.3 the cast sphere starts 0.31 up with radius 0.29, so its underside is 0.02 above
// the position and does not begin inside the floor.
Vector3 SimpleCharacterControllerVXT::GroundCastOffset() const {
    const auto* c = controller.Get();
    return Vector3(0.0f, (c ? c->radius : 0.0f) + 0.01f, 0.0f);
}

float SimpleCharacterControllerVXT::GroundCastRadius() const {
    const auto* c = controller.Get();
    return (c ? c->radius : 0.0f) - 0.01f;
}

float SimpleCharacterControllerVXT::GroundCastDistance() const {
    return configs ? configs->GroundCast.Distance : 0.0f;
}

// The order counts: the ladder test sets the vertical speed that the ground test reads, and the
// climb test may depend on the fresh isGrounded. CheckLadder and CheckClimb use the capsule and
// configs without testing them, relying on the guard here.
void SimpleCharacterControllerVXT::Check() {
    if (!CapsuleEnabled() || !configs) return;
    CheckLadder();
    CheckGround();
    CheckClimb();
}

void SimpleCharacterControllerVXT::UpdateMovement() {
    if (!configs) return;
    UpdateEnvForce();
    UpdateCharacterMovement();
}

// Replaces only the horizontal part, so gravity and jumps keep their vertical speed. isMoving
// follows moveMagnitude, not v; this class only reads moveMagnitude, so it has to be set from
// outside.
void SimpleCharacterControllerVXT::UpdateMoveVelocity(const Vector3& v) {
    charVelocity.x = v.x;
    charVelocity.z = v.z;
    isMoving = moveMagnitude > 0.01f;
}

void SimpleCharacterControllerVXT::UpdateEnvForce() {
    // Removes a share of the push each frame: at 0.02 s and EnvReduceSpeed 5 the share is 0.1, so
    // 10 becomes 9. The clamp makes a long frame end at zero instead of reversing the push.
    const float t = platform::Mathf::Clamp01(Time::deltaTime() * configs->EnvReduceSpeed);
    envForce_ = envForce_ + (Vector3::Zero() - envForce_) * t;
}

void SimpleCharacterControllerVXT::UpdateCharacterMovement() {
    if (!configs || IsClimbing || !CapsuleEnabled()) return;
    const float dt = Time::deltaTime();
    if (!IsFlying && !IsClimbingLadder) {
        charVelocity.y -= configs->Gravity * dt;
        // Both values are negative when falling, so max limits the speed: with a floor of -20, a
        // result of -20.2 becomes -20.
        charVelocity.y = std::max(charVelocity.y, configs->MinFallVelocity);
    }
    controller->Move(Velocity() * dt);
}

void SimpleCharacterControllerVXT::CheckLadder() {
    // A skipped test also ends the climb: the flag would otherwise keep gravity off for good.
    if (!configs->CanClimbLadder || DisableSpecialAction || IsFlying) {
        IsClimbingLadder = false;
        return;
    }
    const CastConfig& cast = configs->LadderCast;
    const CastResultData& r = CastExtension::RayCast(Graphic(), cast.Direction, cast.StartOffset,
                                                     controller->radius + cast.Distance, cast.Layer);
    IsClimbingLadder = r.IsHit;
    // Overwrites whatever fall speed was there. Without input the product is 0 and the body hangs
    // still; input 0.5 at ladder speed 4 gives 2 upwards.
    if (r.IsHit) charVelocity.y = moveMagnitude * configs->ClimbLadderUpSpeed;
}

void SimpleCharacterControllerVXT::CheckGround() {
    if (!CapsuleEnabled()) return;
    // Flying reports grounded, so a flight that ends on the floor raises no landing event; one
    // that ends in the air turns the flag off at the next test.
    if (IsFlying) {
        standingForceGround.Reset();
        standingGroundCollider.Reset();
        IsJumping = false;
        isGrounded = true;
        minFallVelocity = 0.0f;
        return;
    }
    const CastConfig& cast = configs->GroundCast;
    const CastResultData r =
        CastExtension::SphereCast(transform(), cast.Direction, GroundCastOffset(), GroundCastRadius(),
                                  GroundCastDistance(), cast.Layer, true);
    // A hit alone is not enough: just after a jump the floor is still within reach, but the upward
    // speed keeps the body airborne. The force of the previously standing ground still counts in
    // this sum.
    const bool grounded = r.IsHit && Velocity().y < 0.0f;
    standingGroundCollider = r.IsHit ? r.Hit.collider : nullptr;
    const Vector3 position = transform()->position();
    // A hit 0.3 or more below the position counts as ground but keeps the fall speed, so the body
    // goes on dropping to it. With the position at 2.0, a hit at 1.6 is deep and one at 1.8 is
    // not.
    const bool deep = r.IsHit && position.y - r.Hit.point.y >= 0.3f;
    if (grounded) {
        standingForceGround.Reset();
        if (r.Hit.collider) standingForceGround = platform::InterfaceRef<IEnvForceGround>::Of(r.Hit.collider);
        IsJumping = false;
        // Read before the vertical speed is set to -1 below, because OnEnterGround passes it on as
        // the landing speed.
        minFallVelocity = Velocity().y;
        UpdateEdgeFall(r.Hit.point);
        if (!deep) charVelocity.y = -1.0f;
        // isGrounded still holds the previous result here, so this runs only on the change from
        // air to ground.
        if (!isGrounded) {
            charVelocity.x = 0.0f;
            charVelocity.z = 0.0f;
            OnEnterGround.Invoke(r.Hit, minFallVelocity);
        }
    } else {
        standingForceGround.Reset();
        const float vy = Velocity().y;
        if (vy < minFallVelocity) minFallVelocity = vy;
    }
    isGrounded = grounded;
}

void SimpleCharacterControllerVXT::UpdateEdgeFall(const Vector3& hitPoint) {
    const Vector3 position = transform()->position();
    const Vector3 centre = position + controller->center;
    const float dx = hitPoint.x - centre.x;
    const float dz = hitPoint.z - centre.z;
    if (std::sqrt(dx * dx + dz * dz) <= configs->NoSlipDistance) return;
    const float k = Time::deltaTime() * configs->EdgeFallFactor;
    envForce_.x += (position.x - hitPoint.x) * k;
    envForce_.z += (position.z - hitPoint.z) * k;
}

void SimpleCharacterControllerVXT::CheckClimb() {
    // A climb already under way is not started again from its middle.
    if (!CanClimb || IsClimbing) return;
    if (configs->OnlyClimbWhileFalling && isGrounded) return;
    if (DisableSpecialAction || IsFlying) return;
    const ClimbConfig& cc = configs->ClimbConfig;
    const platform::CharacterController& capsule = *controller.Get();
    Transform* g = Graphic();
    const Vector3 position = transform()->position();
    // Only the yaw is used, so a tilted graphic does not move the probes up or down.
    const Vector3 forward = Quaternion::Euler(0.0f, g->rotation().YawDegrees(), 0.0f) * Vector3::Forward();
    const Vector3 start =
        position + forward * (cc.RaycastZ + capsule.radius) + Vector3(0.0f, cc.RaycastHeight, 0.0f);
    Vector3 side = Vector3::Cross(g->forward(), Vector3::Up());
    // A graphic facing straight up or down has no side; the zero vector then puts both probes at
    // the same spot.
    side = side.Magnitude() < 0.00001f ? Vector3::Zero() : side.Normalized();

    platform::RaycastHit hitA;
    platform::RaycastHit hitB;
    auto probe = [&](const Vector3& from, platform::RaycastHit& hit) {
        return platform::Physics::SphereCast(from, cc.RaycastRadius, Vector3::Down(), hit, cc.RaycastDistance,
                                             cc.Layer, platform::QueryTriggerInteraction::Ignore) &&
               AngleBetween(hit.normal, Vector3::Up()) < cc.AngleThreshold - kAngleNoise;
    };
    // Both hands need a surface flat enough to hold, so a ledge reaching under only one of them
    // starts no climb.
    if (!probe(start + side * cc.HandDistance, hitA) || !probe(start - side * cc.HandDistance, hitB)) return;

    const Vector3 mid = (hitA.point + hitB.point) * 0.5f;
    const Vector3 away = Vector3(mid.x - position.x, 0.0f, mid.z - position.z);
    // The climb ends TargetOffset beyond the ledge point, away from the character, so it finishes
    // over the ledge rather than on its rim.
    climbingPoint = mid + (away.Magnitude() > 0.0f ? away.Normalized() : Vector3::Zero()) * cc.TargetOffset;

    const float r = capsule.radius;
    // Tests for standing room above the ledge. With height 2 and radius 0.3 the tested capsule
    // spans 0.11 to 1.89 above the ledge point, so a flat ledge, which is on the same layers, does
    // not block itself.
    const auto blockers = platform::Physics::OverlapCapsule(
        mid + Vector3(0.0f, r + 0.1f, 0.0f), mid + Vector3(0.0f, capsule.height - r - 0.1f, 0.0f), r - 0.01f,
        cc.Layer, platform::QueryTriggerInteraction::Ignore);
    if (!blockers.empty()) return;
    Climb();
}

void SimpleCharacterControllerVXT::Climb() {
    if (Transform* r = root.Get()) transform()->SetParent(r, true);
    IsJumping = false;
    IsClimbing = true;
    charVelocity = Vector3(0.0f, -1.0f, 0.0f);
    // Cleared so that the next ground contact is handled as a landing.
    isGrounded = false;
    minFallVelocity = 0.0f;

    const ClimbConfig& cc = configs->ClimbConfig;
    const Vector3 position = transform()->position();
    Vector3 flat = Vector3(position.x - climbingPoint.x, 0.0f, position.z - climbingPoint.z);
    Vector3 start;
    // Limits the horizontal start distance: from 0.8 away with BeginOffset.z 0.5 the body is drawn
    // in to 0.5 on the same line, while a closer body keeps its place.
    if (flat.Magnitude() > cc.BeginOffset.z) {
        const Vector3 p = climbingPoint + flat.Normalized() * cc.BeginOffset.z;
        start = Vector3(p.x, 0.0f, p.z);
    } else {
        start = Vector3(position.x, 0.0f, position.z);
    }
    // With the ledge at 3, BeginOffset.y 1.2 and the graphic 0.1 above its parent, the climb
    // starts at 1.7.
    start.y = climbingPoint.y - cc.BeginOffset.y - Graphic()->localPosition().y;
    platform::Log::Debug(platform::Format("{}", Vector3::Distance(start, climbingPoint)));
    OnStartClimb.Invoke();

    Transform* self = transform();
    const Vector3 end = climbingPoint;
    const float timeDo = cc.TimeDo;
    // Two steps: 0.1 s to the start point, then TimeDo to the end. The second tween goes into the
    // same handle, so InterruptMoves can kill whichever step is running.
    climbTween = platform::Tween::Move(self, start, 0.1f)
                     .SetEase(platform::Ease::Linear)
                     .SetLink(self)
                     .OnComplete([this, self, end, timeDo] {
                         climbTween = platform::Tween::Move(self, end, timeDo)
                                          .SetEase(platform::Ease::Linear)
                                          .SetLink(self)
                                          .OnComplete([this] {
                                              IsClimbing = false;
                                              OnFinishClimb.Invoke();
                                          });
                     });
}

void SimpleCharacterControllerVXT::Jump(float force) {
    IsJumping = true;
    // A fall is cancelled first, so the jump has full strength: -5 with force 8 gives 8, while a
    // rise of 2 gives 10. The movement step then runs at once, with its share of gravity.
    charVelocity.y = std::max(charVelocity.y, 0.0f) + force;
    UpdateCharacterMovement();
}

// Leaves the capsule as it is, since each caller needs something else: SetPosition switches it on,
// Move and Deactive switch it off, and OnDisable restores it only after a cut move.
void SimpleCharacterControllerVXT::InterruptMoves() {
    if (climbTween.IsActive() || IsClimbing) {
        climbTween.Kill();
        if (IsClimbing) {
            IsClimbing = false;
            OnFinishClimb.Invoke();
        }
    }
    if (moveTween.IsActive()) moveTween.Kill();
    // The cut move's own end step still runs: a knock-out that waits for it would otherwise never end.
    if (auto finish = std::move(moveFinish)) {
        // Emptied before the call, because finish may start a new Move that stores its own
        // callback here; clearing afterwards would erase that one.
        moveFinish = nullptr;
        finish();
    }
}

void SimpleCharacterControllerVXT::SetPosition(const Vector3& position, const Quaternion& rotation) {
    InterruptMoves();
    OnExitPosition.Invoke();
    charVelocity = Vector3::Zero();
    minFallVelocity = 0.0f;
    platform::CharacterController* c = controller.Get();
    // The capsule is off while the transform is written, then on again, also when a cut move had
    // left it off. Only the yaw of the given rotation is kept, so the body stays upright in its
    // parent's space.
    if (c) c->SetEnabled(false);
    transform()->SetPositionAndRotation(position, rotation);
    transform()->SetLocalEulerAngles(Vector3(0.0f, transform()->localEulerAngles().y, 0.0f));
    if (c) c->SetEnabled(true);
}

void SimpleCharacterControllerVXT::OnDisable() {
    // Must be read before InterruptMoves, which kills the tween. A capsule that Deactive switched
    // off has no running move and so stays off.
    const bool moving = moveTween.IsActive();
    if (!moving && !IsClimbing) return;
    InterruptMoves();
    // The move had switched the capsule off; the body stands where the move was cut.
    if (auto* c = controller.Get(); c && moving) c->SetEnabled(true);
}

void SimpleCharacterControllerVXT::Active() {
    if (auto* c = controller.Get()) c->SetEnabled(true);
}

void SimpleCharacterControllerVXT::Deactive() {
    InterruptMoves();
    isGrounded = false;
    IsJumping = false;
    minFallVelocity = 0.0f;
    if (auto* c = controller.Get()) c->SetEnabled(false);
    charVelocity.y = -1.0f;
    // Listeners run while the horizontal velocity is still set; it is cleared only afterwards.
    OnExitPosition.Invoke();
    charVelocity.x = 0.0f;
    charVelocity.z = 0.0f;
}

void SimpleCharacterControllerVXT::SetCrouch(bool crouch) {
    auto* c = controller.Get();
    if (!c) return;
    c->height = crouch ? crouchHeight : normalHeight;
    // Half the height keeps the capsule's bottom at the transform's origin: 1.2 gives a centre at
    // 0.6, 2.0 one at 1.0.
    c->center = Vector3(0.0f, c->height / 2.0f, 0.0f);
}

void SimpleCharacterControllerVXT::SetRadius(float r) {
    if (auto* c = controller.Get()) c->radius = r;
}

// While the capsule is off, Check and the normal movement step return early, so neither gravity
// nor casts disturb the tween. A distance of 6 at speed 3 takes 2 s.
void SimpleCharacterControllerVXT::Move(const Vector3& target, float speed, std::function<void()> finish) {
    InterruptMoves();
    platform::CharacterController* c = controller.Get();
    if (c) c->SetEnabled(false);
    moveFinish = std::move(finish);
    Transform* self = transform();
    moveTween = platform::Tween::Move(self, target, speed).SetSpeedBased().SetLink(self).OnComplete([this] {
        // Switched on before finish runs, so a finish that calls Move or Deactive has the last
        // word on the capsule.
        if (auto* capsule = controller.Get()) capsule->SetEnabled(true);
        if (auto done = std::move(moveFinish)) {
            moveFinish = nullptr;
            done();
        }
    });
}

// Reports a landing found elsewhere. isGrounded stays unchanged, so a later CheckGround can still
// raise its own landing.
void SimpleCharacterControllerVXT::EnterGround(const platform::RaycastHit& hit) {
    charVelocity.x = 0.0f;
    charVelocity.z = 0.0f;
    OnEnterGround.Invoke(hit, minFallVelocity);
}

}  // namespace SCharacter
