#pragma once
// The orbit pivot of the third-person camera. Every frame the pivot stands on `followPoint` (a point on
// the player); the player's step turns it smoothly toward the target angle, which finger drags change
// (pitch within [minAngleX, maxAngleX], yaw unbounded). The virtual camera follows and looks along the
// pivot. In side-view zones the pivot is locked to the zone's angle and drags are ignored.
//
// Angles are Euler degrees. Angles read from transforms come back in [0, 360); a pitch is taken into
// (-180, 180] before it is clamped, so a follow point pitched 10 degrees up (350) is -10, never the
// lower limit's mirror at the far end.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class RotatorVXT : public platform::RegisteredComponent<RotatorVXT> {
  public:
    // The camera controller lives above the characters (world objects); the rotator reaches it through
    // these static events, which the controller subscribes.
    // Focus: point the camera at this pivot at the base distance (pivot, smooth).
    static inline platform::Event<platform::Transform*, bool> OnFocusCamera;
    // Asks for the camera controller object's world Euler angles; a subscriber writes them.
    static inline platform::Event<platform::Vector3&> OnReadCameraAngle;

    float baseRotateStrength = 0.2f;   // degrees per pixel of drag at the middle sensitivity
    float rotateStrengthRange = 0.1f;  // half the span of degrees per pixel across the sensitivity setting
    float rotateSpeed = 10.0f;         // turn smoothing rate, per second
    float minAngleX = -88.0f;          // lowest pitch, degrees
    float maxAngleX = 88.0f;           // highest pitch, degrees
    platform::Handle<platform::Transform> followPoint;
    platform::Vector3 targetAngle;   // the angle the pivot turns to while unlocked
    platform::Vector3 lockAngle;     // the angle the pivot turns to while locked
    platform::Vector3 cftTargetPos;  // not used
    float rotateStrength = 0.2f;     // current degrees per pixel of drag
    bool isTPS = false;              // not used
    bool isLocked = false;           // locked by a side-view zone

    // lockAngle while locked, else targetAngle.
    platform::Vector3 Angle() const { return isLocked ? lockAngle : targetAngle; }

    // The player's step, every frame: turns toward Angle() by rotateSpeed x game frame time (clamped to 1).
    void UpdateRotation();
    // A drag in screen pixels (y up); ignored while locked.
    void UpdateInput(platform::Vector2 delta);
    // percent: the sensitivity setting in [0, 1]; 0.5 gives baseRotateStrength.
    void UpdateRotateStrength(float percent);

    void Lock(const platform::Transform* point);
    void Unlock();
    void SyncWithLockAngle() { targetAngle = lockAngle; }
    // Ignored while locked: the camera goes back to this pivot at the base distance.
    void Focus(bool smooth);
    void Refocus(bool smooth);
    // targetAngle = followPoint's world angles, and the pivot takes them at once.
    void ResetAngle();
    void Look(const platform::Transform* point);
    void SyncWitchCameraAngle();
    void SetTargetAngleX(float angle) { targetAngle.x = angle; }
    void SetAngleX(float angle);

    // An angle in degrees taken into (-180, 180].
    static float NormalizeAngle(float degrees);

  protected:
    void Start() override;
    void Update() override;
};
