#pragma once
// Polled timers: the owner calls Call() from its per-frame step and acts when it returns true.
// A firing happens when the frame's game time is strictly past the mark; the next mark is then taken from
// the clock at that moment (not from the old mark), so a late poll fires once and never catches up. While
// the time scale is 0 game time stands still and nothing fires.
//
// This is the one body of both timer families: the older Caller, DelayCaller and RandomDelayCaller are thin
// names over it (Caller.h, DelayCaller.h, RandomDelayCaller.h), and the delay rules are shared through
// FixedDelay<Base> (FixedCooldownTimer.h) and RandomDelay<Base> (RandomCooldownTimer.h).

namespace ZOVExtension {

class CooldownTimer {
  public:
    virtual ~CooldownTimer() = default;

    // True, and the next mark set, when the frame time is past the mark; otherwise false and no change.
    bool Call();
    // Frame time past the mark, without resetting.
    bool CanCall() const;
    void SetNextTime(float value) { nextTime = value; }
    // Seconds of game time until the mark; negative once it has passed.
    float GetTimeLeft() const;
    // The base sets no new mark, so once past its mark a plain CooldownTimer fires on every call.
    virtual void ResetNextTime() {}

    // Take the next mark from the time of the last physics step instead of the frame time.
    bool fixedTime = false;
    // Game time of the mark, seconds. A new timer fires on the first frame after time 0.
    float nextTime = 0.0f;

  protected:
    float CurrentTime() const;
};

}  // namespace ZOVExtension
