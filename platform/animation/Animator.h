#pragma once
// The animator: plays an AnimatorController on its object. Each frame (on game or real time, times the
// playback speed) it takes at most one transition (transitions from any state first, then those of the
// current state, each in content order), advances the current clip, fires the clip's events whose time it
// passed (once per pass of the clip: every loop again, a clip that does not loop only once), and poses the
// graybox body by the state's procedural motion.
//
// Parameters are set by name or by StringToHash(name); a name the controller does not declare is ignored.
// A trigger stays set until a transition that tests it is taken, or until it is reset.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

enum class AnimatorParameterKind { Float, Int, Bool, Trigger };

enum class ProceduralMotion {
    None,
    Idle,
    Move,
    Jump,
    Fall,
    Land,
    Spin,
    Lean,
    Dance,
    Die,
    Hover,
    Crouch,
    Use
};

class Animator final : public RegisteredComponent<Animator> {
  public:
    static int StringToHash(std::string_view name);

    // Content data.
    std::shared_ptr<AnimatorController> controller;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // The transform the procedural motions pose (the graybox body); none leaves every transform alone.
    Handle<Transform> poseTarget;

    // Parameters.
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    // Whether the trigger is set and not yet taken.
    bool IsTriggerSet(int id) const;
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    bool HasParameter(std::string_view name) const;

    // The state being played: empty without a usable controller.
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Seconds of clip time since the state was entered (loops included), and that over the clip length.
    float CurrentStateTime() const { return stateTime_; }
    float CurrentStateNormalizedTime() const;
    // Counts state entries; a transition to the same state counts too.
    int StateEntryCount() const { return entries_; }

    // Reads the controller again: parameters back to their defaults, the default state entered. Runs by
    // itself at creation and when the controller was replaced.
    void Rebind();

  protected:
    void Awake() override;
    void Update() override;

  private:
    struct Param {
        int hash = 0;
        AnimatorParameterKind kind = AnimatorParameterKind::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        int param = -1;
        Mode mode = Mode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        bool toSelf = true;
        std::vector<Condition> conditions;
    };
    struct State {
        const AnimatorStateDef* def = nullptr;
        int speedParam = -1;
        int motionParam = -1;
        ProceduralMotion motion = ProceduralMotion::None;
    };

    Param* FindParam(int hash);
    const Param* FindParam(int hash) const;
    int ParamIndex(std::string_view name) const;
    bool ConditionsHold(const Transition& t) const;
    bool TakeTransition();
    void Enter(int state);
    void Advance(float dt);
    // False when a handler rebound the controller or deactivated the object.
    bool FireEvents(float from, float to, bool includeFrom);
    void Pose();

    std::shared_ptr<const AnimatorController> bound_;
    std::vector<Param> params_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    // The transitions by where they start, in their order: from any state, and from each state.
    std::vector<int> anyStateTransitions_;
    std::vector<std::vector<int>> stateTransitions_;
    // Whether those lists hold a transition with an exit time (asked whatever the parameters).
    bool anyStateTimed_ = false;
    std::vector<char> stateTimed_;
    // Counts the parameter changes; the transitions that hang on parameters alone are asked again only
    // after one (or a change of state) since they last said no.
    uint64_t paramChanges_ = 0;
    uint64_t checkedChanges_ = 0;
    int checkedState_ = -2;
    int current_ = -1;
    float stateTime_ = 0.0f;  // clip seconds since entry
    float passTime_ = 0.0f;   // clip seconds into the current pass
    bool freshPass_ = true;   // events at the very start of the pass are still due
    int entries_ = 0;
    int binds_ = 0;
    bool restCaptured_ = false;
    Vector3 restPosition_;
    Quaternion restRotation_;
    Vector3 restScale_ = Vector3::One();
};

}  // namespace platform
