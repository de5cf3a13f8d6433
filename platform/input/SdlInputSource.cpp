/*
 * Translates SDL events into the platform's own input events. HandleEvent takes one SDL event at a
 * time and queues what it means; Drain hands the queue over in order and empties it. Between
 * events the source remembers what a single SDL event does not tell: whether the left button is
 * down, which small id each finger has, the open controller and both stick axes. Positions are
 * flipped on the way, since SDL measures y down from the top and the input system up from the
 * bottom.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// Scancodes name physical positions, so WASD stays in place on any keyboard layout. SDL numbers
// the letters, 1 to 9 and F1 to F12 consecutively, as Key does, so an offset is enough: C is A + 2
// in both. SDL places 0 after 9 while Key has Digit0 before Digit1, hence its own case. Keys
// without a counterpart give nullopt and are dropped.
std::optional<Key> FromScancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
            return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        default:
            return std::nullopt;
    }
}

// The face buttons are mapped by position: A is the lower one, South. Buttons without a
// counterpart, such as the guide button, give nullopt.
std::optional<GamepadButton> FromControllerButton(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlInputSource::SdlInputSource() {
    // SDL cannot tell whether a keyboard is attached; a desktop has one.
    events_.push_back(InputEvent::KeyboardPresent(true));
}

SdlInputSource::~SdlInputSource() {
    if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
}

// Maps SDL's 64-bit finger id to the lowest free id from 1 up: with 1 and 3 in use, a new finger
// gets 2. With allocate false an unknown finger gives -1, which the caller ignores.
int SdlInputSource::FingerId(long long sdlFinger, bool allocate) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    int id = 1;  // 0 is the mouse
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [f, used] : fingers_)
            if (used == id) taken = true;
        // Leaves before the loop's increment, so id is still the free one.
        if (!taken) break;
    }
    fingers_[sdlFinger] = id;
    return id;
}

void SdlInputSource::HandleEvent(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    const float h = static_cast<float>(height_);
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A repeat would count as a new press in Poll and hold back a release arriving in the
            // same frame.
            if (e.key.repeat) break;
            if (auto k = FromScancode(e.key.keysym.scancode))
                events_.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(*k) : InputEvent::KeyUp(*k));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as synthetic mouse events; the finger events cover them.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_RIGHT) {
                events_.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::KeyDown(Key::MouseRight)
                                                                : InputEvent::KeyUp(Key::MouseRight));
                break;
            }
            if (e.button.button != SDL_BUTTON_LEFT) break;
            // Remembered so that motion moves touch 0 only during a drag.
            mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            events_.push_back(mouseDown_
                                  ? InputEvent::TouchDown(0, {float(e.button.x), h - float(e.button.y)})
                                  : InputEvent::TouchUp(0));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            events_.push_back(InputEvent::MouseMove({float(e.motion.x), h - float(e.motion.y)}));
            if (mouseDown_)
                events_.push_back(InputEvent::TouchMove(0, {float(e.motion.x), h - float(e.motion.y)}));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates run from 0 to 1: in a 1280 by 720 window, (0.5, 0.25) becomes
            // (640, 540).
            const Vector2 p{e.tfinger.x * float(width_), h - e.tfinger.y * h};
            const int id = FingerId(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (e.type == SDL_FINGERDOWN)
                events_.push_back(InputEvent::TouchDown(id, p));
            else if (e.type == SDL_FINGERMOTION)
                events_.push_back(InputEvent::TouchMove(id, p));
            else {
                events_.push_back(InputEvent::TouchUp(id));
                // Forgotten only after its release is queued; the id may then go to the next
                // finger that comes down.
                fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // One controller is used at a time, and others are ignored while it is open. Here the
            // event's which is a device index, while the later events carry an instance id, so
            // that id is fetched and kept for comparing.
            if (!controller_) {
                controller_ = SDL_GameControllerOpen(e.cdevice.which);
                if (controller_) {
                    controllerId_ = SDL_JoystickInstanceID(
                        SDL_GameControllerGetJoystick(static_cast<SDL_GameController*>(controller_)));
                    events_.push_back(InputEvent::GamepadPresent(true));
                }
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (controller_ && e.cdevice.which == controllerId_) {
                SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
                controller_ = nullptr;
                controllerId_ = -1;
                // Axis events change one component at a time, so a leftover value would mix into
                // the next controller's stick.
                stick_ = Vector2::Zero();
                events_.push_back(InputEvent::GamepadPresent(false));
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.which != controllerId_) break;
            if (auto b = FromControllerButton(e.cbutton.button))
                events_.push_back(e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::ButtonDown(*b)
                                                                     : InputEvent::ButtonUp(*b));
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.which != controllerId_) break;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                // The raw range is -32768 to 32767, so without the bound the lowest value would
                // come out slightly below -1.
                const float v = std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f);
                // SDL's stick y grows downward; ours grows upward.
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                    stick_.x = v;
                else
                    stick_.y = -v;
                // An SDL event carries one axis, but the input system replaces the whole stick, so
                // both components are sent.
                events_.push_back(InputEvent::Stick(stick_));
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events_.push_back(InputEvent::Focus(true));
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The input system cancels its touches on a focus loss, so the drag and the finger
                // ids are dropped here to match. A finger still down is ignored until it is put
                // down again.
                mouseDown_ = false;
                fingers_.clear();
                events_.push_back(InputEvent::Focus(false));
            }
            // A minimised desktop window stands for the app going to the background.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) events_.push_back(InputEvent::Pause(true));
            // Restoring a maximised window comes here too; a resume that changes nothing raises no
            // pauseChanged.
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) events_.push_back(InputEvent::Pause(false));
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetWindowSize(e.window.data1, e.window.data2);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            events_.push_back(InputEvent::Pause(true));
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            events_.push_back(InputEvent::Pause(false));
            break;
        default:
            break;
    }
}

void SdlInputSource::Drain(std::vector<InputEvent>& out) {
    // Appends, because the list may already start with releases held back from the last poll.
    out.insert(out.end(), events_.begin(), events_.end());
    events_.clear();
}

}  // namespace platform
