#pragma once
// Moves its object along a path of points, for ever: after timeDelay seconds of game time it stands on the
// first point and follows straight segments through the others (back to the first with closedPath, in
// reverse order with reversePath), taking timeMove seconds per pass (or moving timeMove units/s with
// baseSpeed), looping with loopType and easing with ease. With lookAtTarget it turns (about the vertical
// only, rotationSpeed per second) toward the next point, and toward the previous one on the way back of a
// yoyo.
//
// A path of fewer than two points, or a timeMove of 0 or less, leaves the object where it is (logged once).
// The move dies with the object.

#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

class MoveObjectVXT : public platform::RegisteredComponent<MoveObjectVXT> {
  public:
    float timeMove = 0.0f;   // seconds per pass, or units/s with baseSpeed
    float timeDelay = 0.0f;  // seconds of game time before the first move
    bool lookAtTarget = false;
    bool baseSpeed = false;
    float rotationSpeed = 0.0f;  // turn rate toward targetQ, per second
    bool closedPath = false;
    bool reversePath = false;
    platform::LoopType loopType = platform::LoopType::Yoyo;
    platform::Ease ease = platform::Ease::Linear;
    std::vector<platform::Handle<platform::Transform>> points;
    bool useDebug = false;
    platform::Quaternion targetQ = platform::Quaternion::Identity();
    bool tempDir = false;
    platform::TweenHandle tween;

    // Starts the move again (no caller in the game).
    void Move();
    // The rotation about the vertical that looks from start toward target (the height difference ignored);
    // the identity when they stand on one vertical.
    static platform::Quaternion GetLookRotation(const platform::Vector3& start,
                                                const platform::Vector3& target);

  protected:
    void Start() override { Move(); }
    void Update() override;
    void OnDestroy() override { tween.Kill(); }

  private:
    platform::Routine IEMove();
    void OnWaypoint(int index);
    // The world positions the move goes through.
    std::vector<platform::Vector3> path_;
    bool warned_ = false;
};
