#pragma once
// Base of looping component animations: they start at their first frame, or on every enable when they
// must (or are asked to). Nothing stops them on disable: their tweens keep running, their routines end
// with the object. The one exception is an endless `sequence` (ScaleAnim, ClockWiseAnimation): it is
// killed when the object is disabled or destroyed, so it never plays on into a target that is gone, and
// played again when the object is enabled after such a kill.

#include <functional>

#include "platform/core/Component.h"
#include "platform/tween/SequenceHandle.h"

namespace ZOVExtension::Animation {

class LoopingAnim : public platform::Component {
  public:
    bool autoPlay = true;
    bool startInEnable = false;

    virtual bool MustStartInEnable() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    bool StartInEnable() const { return MustStartInEnable() || startInEnable; }

  protected:
    void Start() override {
        if (autoPlay && !StartInEnable()) Play();
    }
    void OnEnable() override {
        const bool resume = resumeOnEnable_;
        resumeOnEnable_ = false;
        if (resume || (autoPlay && StartInEnable())) Play();
    }
    // Destroying an enabled object disables it first, so this covers both.
    void OnDisable() override {
        if (!sequence.IsActive()) return;
        sequence.Kill();
        resumeOnEnable_ = true;
    }

    // The endless sequence of a member that plays one.
    platform::SequenceHandle sequence;

  private:
    bool resumeOnEnable_ = false;
};

// Base of one-shot animations: Play reports through finish (may be empty) when done.
class SingleAnimation : public platform::Component {
  public:
    virtual void Play(std::function<void()> finish) = 0;
    virtual void Stop() = 0;
};

}  // namespace ZOVExtension::Animation
