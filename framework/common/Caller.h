#pragma once
// The older polled timer family, same firing rule as CooldownTimer (see there). Kept for its users; new
// code uses FixedCooldownTimer and RandomCooldownTimer.

namespace ZOVExtension {

class Caller {
  public:
    virtual ~Caller() = default;

    bool Call();
    bool CanCall() const;
    void SetNextTime(float value) { nextTime = value; }
    float GetTimeLeft() const;
    virtual void ResetNextTime() {}

    // Game time of the mark, seconds.
    float nextTime = 0.0f;

  protected:
    static float CurrentTime(bool fixedTime);
};

}  // namespace ZOVExtension
