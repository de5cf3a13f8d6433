#pragma once
// Haptic pulses. The desktop has no vibration motor, so a pulse does nothing there; a test can install a
// listener to see the pulses the game asks for.

#include <functional>

namespace platform {

enum class HapticImpact { Soft, Medium };

class Haptics {
  public:
    using Listener = std::function<void(HapticImpact)>;

    // One pulse of the given kind (a no-op on the desktop apart from the listener).
    static void Pulse(HapticImpact impact);
    // Replaces the listener; an empty function removes it.
    static void SetListener(Listener listener);
};

}  // namespace platform
