#pragma once
// The game's two haptic pulses, gated by the stored vibration setting.

#include "platform/core/Component.h"
#include "platform/system/Haptics.h"

namespace ZOVExtension {

class Vibrator {
  public:
    // One soft / medium pulse when PlayerDatas::CanVibrate(); otherwise nothing.
    static void SoftVibrate();
    static void MediumVibrate();
    // A pulse of the given kind without the setting check. The platform's pulses are immediate, so the
    // host component has no routine to run; it is kept for callers that name one.
    static void Vibrate(platform::HapticImpact type, platform::Component* support);
};

}  // namespace ZOVExtension
