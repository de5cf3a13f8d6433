#pragma once
// A named action read from its bindings. Button actions ("Jump", "Down", "Up", "Attack") are held while
// any binding is held; the value action ("Move") reads a key composite first and the stick (past its dead
// zone) otherwise. A button action is also held while an on-screen button holds it (InputSystem::
// SetScreenHeld).
// Its out-of-line members are defined in InputSystem.cpp.

#include <string>
#include <vector>

#include "platform/input/Key.h"
#include "platform/math/Vector2.h"

namespace platform {

class InputSystem;

class InputAction {
  public:
    enum class Kind { Button, Vector2 };
    struct Composite {
        Key up, down, left, right;
    };

    InputAction(InputSystem* system, std::string name, Kind kind, int index = 0)
        : system_(system), name_(std::move(name)), kind_(kind), index_(index) {}

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }

    std::vector<Key> keys;
    std::vector<GamepadButton> buttons;
    std::vector<Composite> composites;  // Vector2 actions
    bool useStick = false;              // Vector2 actions: the gamepad's left stick
    float deadZone = 0.2f;              // stick values shorter than this read as zero

    bool IsPressed() const { return Held(true); }
    bool WasPressedThisFrame() const { return Held(true) && !Held(false); }
    bool WasReleasedThisFrame() const { return !Held(true) && Held(false); }
    Vector2 ReadVector2() const { return Value(true); }

  private:
    friend class InputSystem;
    bool Held(bool now) const;
    Vector2 Value(bool now) const;
    InputSystem* system_;
    std::string name_;
    Kind kind_;
    int index_;  // in the system's action list; keys the on-screen holds
};

}  // namespace platform
