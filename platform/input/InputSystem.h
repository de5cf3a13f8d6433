#pragma once
// Input of a runtime (a frame system, made on first use): polled at the start of each frame from its source,
// then read through named actions, keys and touches. Losing focus releases everything held (touches end as
// canceled) so that nothing stays pressed while the game is in the background.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputSource.h"
#include "platform/input/Touch.h"

namespace platform {

class InputSystem final : public FrameSystem {
  public:
    static InputSystem& Get();
    static InputSystem* TryGet();

    InputSystem();
    ~InputSystem() override;

    void SetSource(std::unique_ptr<InputSource> source);
    InputSource* source() const { return source_.get(); }

    void PollInput() override;
    // Takes this frame's events from the source (the window calls it after pumping its events).
    void Poll();

    // "Jump", "Down", "Up", "Attack" (buttons) and "Move" (Vector2); null for other names.
    InputAction* FindAction(const std::string& name) const;
    // An on-screen button holds (true) or lets go of a button action, as its keys would; seen from the
    // next poll on, and a hold let go before that poll is still seen for that one frame. Losing focus lets
    // go of every hold. Unknown names and the Move action are ignored.
    void SetScreenHeld(const std::string& action, bool held);

    bool keyboardPresent() const { return now_.keyboard; }
    bool gamepadPresent() const { return now_.gamepad; }
    bool GetKey(Key key) const { return now_.keys[Index(key)]; }
    bool GetKeyDown(Key key) const { return now_.keys[Index(key)] && !before_.keys[Index(key)]; }
    bool GetKeyUp(Key key) const { return !now_.keys[Index(key)] && before_.keys[Index(key)]; }
    bool GetButton(GamepadButton b) const { return now_.buttons[Index(b)]; }
    Vector2 stick() const { return now_.stick; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    // The mouse pointer in pixels (origin bottom left) and its movement since the last poll.
    Vector2 mousePosition() const { return now_.mouse; }
    Vector2 mouseDelta() const { return now_.mouse - before_.mouse; }

    bool hasFocus() const { return now_.focus; }
    bool isPaused() const { return now_.paused; }
    // Raised during polling: focus gained (true) or lost; paused (true) or resumed.
    Event<bool> focusChanged;
    Event<bool> pauseChanged;

  private:
    friend class InputAction;
    static constexpr size_t kMaxActions = 8;
    // A few values by touch id, in id order: a finger or two, so a short list, copied every frame without
    // allocating once it has room.
    template <class V>
    struct ByTouch {
        std::vector<std::pair<int, V>> items;
        const V* Find(int id) const {
            for (const auto& [i, v] : items)
                if (i == id) return &v;
            return nullptr;
        }
        void Set(int id, const V& value) {
            auto it = std::lower_bound(items.begin(), items.end(), id,
                                       [](const std::pair<int, V>& p, int key) { return p.first < key; });
            if (it != items.end() && it->first == id)
                it->second = value;
            else
                items.insert(it, {id, value});
        }
        void Erase(int id) {
            std::erase_if(items, [id](const std::pair<int, V>& p) { return p.first == id; });
        }
    };
    struct State {
        std::array<bool, static_cast<size_t>(Key::Count)> keys{};
        std::array<bool, kMaxActions> screenHeld{};  // by action index
        std::array<bool, static_cast<size_t>(GamepadButton::Count)> buttons{};
        Vector2 stick;
        Vector2 mouse;
        ByTouch<Vector2> touches;
        bool keyboard = false;
        bool gamepad = false;
        bool focus = true;
        bool paused = false;
    };
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    static size_t Index(GamepadButton b) { return static_cast<size_t>(b); }
    void Apply(const InputEvent& e, std::vector<InputEvent>& deferred,
               std::vector<std::pair<bool, bool>>& notes);

    std::unique_ptr<InputSource> source_;
    State now_, before_;
    std::vector<InputEvent> pending_;  // releases held back so that a press within one frame is seen
    std::vector<InputEvent> polled_;   // the events of the poll under way
    std::vector<Touch> touches_;
    ByTouch<TouchPhase> endedTouches_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::array<bool, kMaxActions> screenHolds_{};    // the on-screen buttons' holds, applied at each poll
    std::array<bool, kMaxActions> screenPressed_{};  // held at some point since the last poll
};

}  // namespace platform
