/*
 * Carries key, gamepad, touch, mouse, focus and device changes in one flat value type, so a source
 * can report them all through the same channel. The type tag says which of the other fields hold
 * data. The named factories set the tag and its fields together, going through Make and the
 * private With helpers.
 */
#pragma once
// One raw input happening, as a source reports it. Screen positions are in pixels, origin at the bottom left.

#include "platform/input/Key.h"
#include "platform/math/Vector2.h"

namespace platform {

// Read the type first: fields it does not use keep their defaults, which look like real values. A
// Stick event still has key A and touch id 0.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        ButtonDown,
        ButtonUp,
        Stick,
        TouchDown,
        TouchMove,
        TouchUp,
        Focus,
        Pause,
        KeyboardPresent,
        GamepadPresent,
        MouseMove  // the pointer's position, with or without a button held
    };
    Type type = Type::KeyDown;
    Key key = Key::A;
    GamepadButton button = GamepadButton::South;
    int touchId = 0;
    // Also holds the pointer position for MouseMove.
    Vector2 value;      // stick value or touch position
    bool flag = false;  // focus gained, paused, device present

    // Fills in the tag alone; the caller sets whatever payload that type needs.
    static InputEvent Make(Type t) {
        InputEvent e;
        e.type = t;
        return e;
    }
    static InputEvent KeyDown(Key k) { return WithKey(Type::KeyDown, k); }
    static InputEvent KeyUp(Key k) { return WithKey(Type::KeyUp, k); }
    static InputEvent ButtonDown(GamepadButton b) { return WithButton(Type::ButtonDown, b); }
    static InputEvent ButtonUp(GamepadButton b) { return WithButton(Type::ButtonUp, b); }
    static InputEvent Stick(Vector2 v) {
        InputEvent e = Make(Type::Stick);
        e.value = v;
        return e;
    }
    static InputEvent TouchDown(int id, Vector2 p) { return WithTouch(Type::TouchDown, id, p); }
    static InputEvent TouchMove(int id, Vector2 p) { return WithTouch(Type::TouchMove, id, p); }
    // A lift carries no position, only an empty value. A reader that needs the end point must keep
    // the last one reported for the same id.
    static InputEvent TouchUp(int id) { return WithTouch(Type::TouchUp, id, {}); }
    // Leaves touchId at 0, which a real touch may also use, so only the type tells the pointer
    // from a finger.
    static InputEvent MouseMove(Vector2 p) {
        InputEvent e = Make(Type::MouseMove);
        e.value = p;
        return e;
    }
    // The flag gives the new state, so one type covers both directions: Focus(false) is focus
    // lost, and Pause(false) is a resume.
    static InputEvent Focus(bool has) { return WithFlag(Type::Focus, has); }
    static InputEvent Pause(bool paused) { return WithFlag(Type::Pause, paused); }
    static InputEvent KeyboardPresent(bool p) { return WithFlag(Type::KeyboardPresent, p); }
    static InputEvent GamepadPresent(bool p) { return WithFlag(Type::GamepadPresent, p); }

  private:
    static InputEvent WithKey(Type t, Key k) {
        InputEvent e = Make(t);
        e.key = k;
        return e;
    }
    static InputEvent WithButton(Type t, GamepadButton b) {
        InputEvent e = Make(t);
        e.button = b;
        return e;
    }
    static InputEvent WithTouch(Type t, int id, Vector2 p) {
        InputEvent e = Make(t);
        e.touchId = id;
        e.value = p;
        return e;
    }
    static InputEvent WithFlag(Type t, bool f) {
        InputEvent e = Make(t);
        e.flag = f;
        return e;
    }
};

}  // namespace platform
