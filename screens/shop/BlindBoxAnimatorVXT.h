#pragma once
// The box of the blind-box reveal: opening plays the animator's "Open", then after timeOpen seconds the box
// shrinks away while the reveal begins; closing plays "Close" on a box of full size. Real time throughout,
// as the reveal plays over a paused game.

#include <functional>

#include "platform/animation/Animator.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"

class BlindBoxAnimatorVXT : public platform::RegisteredComponent<BlindBoxAnimatorVXT> {
  public:
    static constexpr char kOpenTrigger[] = "Open";
    static constexpr char kCloseTrigger[] = "Close";

    platform::Handle<platform::Animator> animator;
    float timeOpen = 1.0f;
    float timeDisapear = 0.3f;
    // The wait before the shrink, then the shrink itself: a new Open or a Close ends either.
    platform::TweenHandle tween;

    // finish runs once, when the box starts to shrink.
    void Open(std::function<void()> finish);
    void Close();
};
