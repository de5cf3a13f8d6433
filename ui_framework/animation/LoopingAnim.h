#pragma once
// Base of looping component animations: they start at their first frame, or on every enable when they
// must (or are asked to). Nothing stops them on disable: their tweens keep running, their routines end
// with the object.

#include <functional>

#include "platform/core/Component.h"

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
        if (autoPlay && StartInEnable()) Play();
    }
};

// Base of one-shot animations: Play reports through finish (may be empty) when done.
class SingleAnimation : public platform::Component {
  public:
    virtual void Play(std::function<void()> finish) = 0;
    virtual void Stop() = 0;
};

}  // namespace ZOVExtension::Animation
