#pragma once
// The player's mover, beside the character capsule on the player's root: its own velocity, gravity with a
// floor on the fall speed, a decaying environment force that other objects push into it, the ground test
// with landing and edge fall, ladders, ledge climbing, teleports, tweened moves and the crouch height. It
// has no frame step of its own: the player calls UpdateMovement and Check each frame.

#include <functional>
#include <memory>

#include "characters/controller/IEnvForceGround.h"
#include "characters/controller/SCharacterControllerConfigVXT.h"
#include "platform/content/InterfaceRef.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/tween/TweenHandle.h"

namespace SCharacter {

class SimpleCharacterControllerVXT : public platform::RegisteredComponent<SimpleCharacterControllerVXT> {
  public:
    bool drawGizmos = false;
    std::shared_ptr<SCharacterControllerConfigVXT> configs;
    platform::Handle<platform::Transform> graphic;  // its facing orients the ladder ray and the ledge probes
    platform::Handle<platform::Transform> root;     // parent the character returns to before a ledge climb
    float normalHeight = 2.0f;
    float crouchHeight = 1.2f;
    bool CanClimb = false;

    // State.
    float minFallVelocity = 0.0f;
    platform::Vector3 charVelocity;
    platform::Vector3 climbingPoint;
    bool IsClimbing = false;
    bool isMoving = false;
    bool isGrounded = false;
    bool IsClimbingLadder = false;
    bool DisableSpecialAction = false;
    bool IsJumping = false;
    bool IsFlying = false;
    float moveMagnitude = 0.0f;

    platform::Event<const platform::RaycastHit&, float> OnEnterGround;
    platform::Event<> OnStartClimb;
    platform::Event<> OnFinishClimb;
    platform::Event<> OnHitTrapGround;
    platform::Event<> OnExitPosition;

    const platform::Vector3& envForce() const { return envForce_; }
    platform::CharacterController* Controller() const { return controller.Get(); }
    platform::Collider* StandingGroundCollider() const { return standingGroundCollider.Get(); }
    const IEnvForceGround* StandingForceGround() const;
    // Own velocity + environment force + the standing ground's force here.
    platform::Vector3 Velocity() const;
    platform::Vector3 GroundCastOffset() const;
    float GroundCastRadius() const;
    float GroundCastDistance() const;

    void Check();
    void UpdateMovement();
    void UpdateMoveVelocity(const platform::Vector3& v);
    void SetFallVelocity(float v) { charVelocity.y = v; }
    void ResetFallVelocity() { charVelocity.y = 0.0f; }
    void RemoveGravity() { charVelocity.y = 0.0f; }
    void StopMove() {
        charVelocity.x = 0.0f;
        charVelocity.z = 0.0f;
    }
    void ResetVelocity() { charVelocity = platform::Vector3::Zero(); }
    void Jump(float force);
    void SetPosition(const platform::Vector3& position, const platform::Quaternion& rotation);
    void Active();
    void Deactive();
    void SetCrouch(bool crouch);
    void SetRadius(float r);
    // Tweened move at speed units per second with the capsule off; finish runs when it ends, or when a
    // teleport, a deactivation (Deactive or the object switched off) or another move cuts it short.
    void Move(const platform::Vector3& target, float speed, std::function<void()> finish = {});
    void AddEnvForce(const platform::Vector3& v) { envForce_ += v; }
    void SetEnvForce(const platform::Vector3& v) { envForce_ = v; }
    void EnterGround(const platform::RaycastHit& hit);

    void UpdateEnvForce();
    void UpdateCharacterMovement();
    void CheckLadder();
    void CheckGround();
    void CheckClimb();
    void Climb();

  protected:
    void Awake() override;
    // Tweens run on while their object is inactive: a body switched off mid-move must not be dragged on.
    void OnDisable() override;

  private:
    bool CapsuleEnabled() const;
    platform::Transform* Graphic() const;
    void UpdateEdgeFall(const platform::Vector3& hitPoint);
    // Ends a running climb or tweened move: the tweens die, the climb is over and the move's finish runs.
    void InterruptMoves();

    platform::Handle<platform::CharacterController> controller;
    platform::Vector3 envForce_;
    platform::InterfaceRef<IEnvForceGround> standingForceGround;
    platform::Handle<platform::Collider> standingGroundCollider;
    platform::TweenHandle climbTween;
    platform::TweenHandle moveTween;
    std::function<void()> moveFinish;
};

}  // namespace SCharacter
