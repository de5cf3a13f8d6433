/*
 * Turns the source's events into two snapshots of what is held, now_ and before_, which the key
 * and action queries read or compare. Poll copies now_ to before_, gathers the events, passes them
 * one at a time to Apply, then rebuilds the touch list from the difference between the snapshots.
 * Held and Value work out an action's state from whichever snapshot is asked for. Poll therefore
 * has to run once a frame, before the game reads input.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/core/Scratch.h"

namespace platform {

InputSystem& InputSystem::Get() {
    Runtime& rt = Runtime::Current();
    if (auto* s = rt.GetSystem<InputSystem>()) return *s;
    return rt.AddSystem(std::make_unique<InputSystem>());
}

// Never creates the system: null when there is no current runtime or when it has no input system
// yet.
InputSystem* InputSystem::TryGet() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->GetSystem<InputSystem>() : nullptr;
}

InputSystem::InputSystem() {
    // The index is the action's place in actions_, and Held and SetScreenHeld use it to address
    // the screen-hold arrays, so each action is numbered just before it is pushed: Jump gets 0,
    // Move gets 4.
    auto button = [this](const char* name, std::vector<Key> keys, std::vector<GamepadButton> buttons) {
        auto a = std::make_unique<InputAction>(this, name, InputAction::Kind::Button,
                                               static_cast<int>(actions_.size()));
        a->keys = std::move(keys);
        a->buttons = std::move(buttons);
        actions_.push_back(std::move(a));
    };
    button("Jump", {Key::Space}, {GamepadButton::South});
    button("Down", {Key::Q}, {GamepadButton::LeftShoulder});
    button("Up", {Key::E}, {GamepadButton::RightShoulder});
    button("Attack", {Key::F}, {GamepadButton::West});
    auto move = std::make_unique<InputAction>(this, "Move", InputAction::Kind::Vector2,
                                              static_cast<int>(actions_.size()));
    move->composites = {{Key::W, Key::S, Key::A, Key::D},
                        {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow}};
    move->useStick = true;
    actions_.push_back(std::move(move));
}

InputSystem::~InputSystem() = default;

// Destroys the previous source but keeps now_ and the held-back releases, so a key the old source
// left down stays down until an event or a focus loss releases it.
void InputSystem::SetSource(std::unique_ptr<InputSource> source) {
    source_ = std::move(source);
}

InputAction* InputSystem::FindAction(const std::string& name) const {
    for (const auto& a : actions_)
        if (a->name() == name) return a.get();
    return nullptr;
}

void InputSystem::SetScreenHeld(const std::string& action, bool held) {
    const InputAction* a = FindAction(action);
    if (!a || a->kind() != InputAction::Kind::Button) return;
    const auto i = static_cast<size_t>(a->index_);
    if (i >= kMaxActions) return;
    screenHolds_[i] = held;
    if (held) screenPressed_[i] = true;
}

void InputSystem::PollInput() {
    // A second Poll in the same frame would copy now_ over before_ again, and GetKeyDown and
    // GetKeyUp would lose the change they look for.
    if (!source_ || source_->DrivenByWindow()) return;
    Poll();
}

void InputSystem::Apply(const InputEvent& e, std::vector<InputEvent>& deferred,
                        std::vector<std::pair<bool, bool>>& notes) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::KeyDown:
            now_.keys[Index(e.key)] = true;
            break;
        case T::KeyUp:
            now_.keys[Index(e.key)] = false;
            break;
        case T::ButtonDown:
            now_.buttons[Index(e.button)] = true;
            break;
        case T::ButtonUp:
            now_.buttons[Index(e.button)] = false;
            break;
        case T::Stick:
            now_.stick = e.value;
            break;
        case T::TouchDown:
        case T::TouchMove:
            // A move for an unknown touch is dropped, so a finger still dragging after a focus
            // loss does not bring its canceled touch back.
            if (e.type == T::TouchDown || now_.touches.Find(e.touchId)) now_.touches.Set(e.touchId, e.value);
            break;
        case T::TouchUp:
            now_.touches.Erase(e.touchId);
            break;
        case T::KeyboardPresent:
            now_.keyboard = e.flag;
            break;
        case T::GamepadPresent:
            now_.gamepad = e.flag;
            if (!e.flag) {
                now_.buttons.fill(false);
                now_.stick = Vector2::Zero();
            }
            break;
        case T::Focus:
            if (now_.focus != e.flag) notes.emplace_back(true, e.flag);
            now_.focus = e.flag;
            if (!e.flag) {
                // Releases that would arrive after focus comes back are moot now.
                now_.keys.fill(false);
                now_.screenHeld.fill(false);
                screenHolds_.fill(false);
                screenPressed_.fill(false);
                now_.buttons.fill(false);
                now_.stick = Vector2::Zero();
                // Recorded before the list is cleared, because Poll looks here to tell a canceled
                // touch from one that ended normally.
                for (const auto& [id, pos] : now_.touches.items) endedTouches_.Set(id, TouchPhase::Canceled);
                now_.touches.items.clear();
                deferred.clear();
            }
            break;
        case T::Pause:
            if (now_.paused != e.flag) notes.emplace_back(false, e.flag);
            now_.paused = e.flag;
            break;
        case T::MouseMove:
            now_.mouse = e.value;
            break;
    }
}

void InputSystem::Poll() {
    before_ = now_;
    // A button tapped on and off between polls has its hold false but its press true: held for
    // this poll and, with the press flag cleared below, not at the next.
    for (size_t i = 0; i < kMaxActions; ++i) now_.screenHeld[i] = screenHolds_[i] || screenPressed_[i];
    screenPressed_.fill(false);
    endedTouches_.items.clear();
    // The frame's events go into a list kept between polls (with what was held back first), so a steady
    // stream of input (a finger dragging) allocates nothing.
    std::vector<InputEvent>& events = polled_;
    events.clear();
    // The swap puts the held-back releases at the front and leaves pending_ empty to collect this
    // poll's. They come before any new press, so none is held back a second time.
    events.swap(pending_);
    if (source_) source_->Drain(events);

    using T = InputEvent::Type;
    ScratchVector<int> keysDown, buttonsDown, touchesDown;
    const auto has = [](const ScratchVector<int>& list, int value) {
        return std::find(list->begin(), list->end(), value) != list->end();
    };
    std::vector<InputEvent>& deferred = pending_;  // empty since the swap
    ScratchVector<std::pair<bool, bool>> notes;    // (is focus, value)
    for (const InputEvent& e : events) {
        // A press and its release inside one frame: the release waits a frame so the press is seen.
        const bool early = (e.type == T::KeyUp && has(keysDown, static_cast<int>(e.key))) ||
                           (e.type == T::ButtonUp && has(buttonsDown, static_cast<int>(e.button))) ||
                           (e.type == T::TouchUp && has(touchesDown, e.touchId));
        // Space down and up in poll 5: the down is applied, the up goes to pending_ and is applied
        // in poll 6, so GetKeyDown is true in 5 and GetKeyUp in 6.
        if (early) {
            deferred.push_back(e);
            continue;
        }
        if (e.type == T::KeyDown) keysDown->push_back(static_cast<int>(e.key));
        if (e.type == T::ButtonDown) buttonsDown->push_back(static_cast<int>(e.button));
        if (e.type == T::TouchDown) touchesDown->push_back(e.touchId);
        Apply(e, deferred, *notes);
    }

    touches_.clear();
    for (const auto& [id, pos] : now_.touches.items) {
        const Vector2* prev = before_.touches.Find(id);
        Touch t;
        t.fingerId = id;
        t.position = pos;
        // An id lifted and put down again within one poll is in both snapshots, yet it is a new
        // touch: touchesDown gives it Began instead of a jump from the old position.
        if (!prev || has(touchesDown, id)) {
            t.phase = TouchPhase::Began;
        } else {
            t.deltaPosition = pos - *prev;
            t.phase = pos == *prev ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        touches_.push_back(t);
    }
    // A touch gone from now_ is reported one last time, at its position from the previous poll.
    // One that began and was canceled within this poll is in neither snapshot and is not reported.
    for (const auto& [id, pos] : before_.touches.items) {
        if (now_.touches.Find(id)) continue;
        Touch t;
        t.fingerId = id;
        t.position = pos;
        const TouchPhase* c = endedTouches_.Find(id);
        t.phase = c ? *c : TouchPhase::Ended;
        touches_.push_back(t);
    }
    std::sort(touches_.begin(), touches_.end(),
              [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });

    // Raised last, so that handlers see the finished snapshots and touch list.
    for (const auto& [isFocus, value] : *notes) (isFocus ? focusChanged : pauseChanged).Invoke(value);
}

// ---------------------------------------------------------------------------------------------------------

bool InputAction::Held(bool now) const {
    if (kind_ == Kind::Vector2) return Value(now).SqrMagnitude() > 0.0f;
    const auto& s = now ? system_->now_ : system_->before_;
    if (static_cast<size_t>(index_) < InputSystem::kMaxActions && s.screenHeld[static_cast<size_t>(index_)])
        return true;
    for (Key k : keys)
        if (s.keys[InputSystem::Index(k)]) return true;
    for (GamepadButton b : buttons)
        if (s.buttons[InputSystem::Index(b)]) return true;
    return false;
}

Vector2 InputAction::Value(bool now) const {
    const auto& s = now ? system_->now_ : system_->before_;
    auto held = [&](Key k) { return s.keys[InputSystem::Index(k)] ? 1.0f : 0.0f; };
    Vector2 v;
    for (const Composite& c : composites) {
        v.x += held(c.right) - held(c.left);
        v.y += held(c.up) - held(c.down);
    }
    if (useStick) {
        auto pad = [&](GamepadButton b) { return s.buttons[InputSystem::Index(b)] ? 1.0f : 0.0f; };
        v.x += pad(GamepadButton::DpadRight) - pad(GamepadButton::DpadLeft);
        v.y += pad(GamepadButton::DpadUp) - pad(GamepadButton::DpadDown);
    }
    v = {std::clamp(v.x, -1.0f, 1.0f), std::clamp(v.y, -1.0f, 1.0f)};
    // Keys and the d-pad win over the stick and give length 1: W and D make (1, 1), returned as
    // about (0.71, 0.71), so diagonals are no faster.
    if (v.SqrMagnitude() > 0.0f) return v.Normalized();
    if (!useStick) return v;
    const float m = s.stick.Magnitude();
    if (!(m > deadZone) || m <= 0.0f) return Vector2::Zero();
    // The value rises from 0 at the edge of the dead zone instead of jumping: with a dead zone of
    // 0.2, a stick length of 0.6 gives 0.4 / 0.8 = 0.5. The lower bound on the divisor covers a
    // dead zone of 1.
    const float scaled = std::min(1.0f, (m - deadZone) / std::max(1.0f - deadZone, 1e-6f));
    return s.stick * (scaled / m);
}

}  // namespace platform
