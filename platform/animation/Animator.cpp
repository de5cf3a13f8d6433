/*
 * Runs a data-driven state machine and turns its current state into a procedural pose. Rebind
 * resolves the controller's names into index tables; Update rebinds if the controller was swapped,
 * takes at most one transition, advances the clocks while firing events, then writes the pose. The
 * parameter setters count real changes, which lets TakeTransition skip conditions it has already
 * refused. Event handlers run in the middle of Advance and may set parameters, rebind or
 * deactivate the object, so the code after them must not rely on earlier state.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace platform {

ZOV_REGISTER_VALUE(AnimatorParameterDef)
    .Field("name", &AnimatorParameterDef::name)
    .Field("kind", &AnimatorParameterDef::kind)
    .Field("defaultFloat", &AnimatorParameterDef::defaultFloat)
    .Field("defaultInt", &AnimatorParameterDef::defaultInt)
    .Field("defaultBool", &AnimatorParameterDef::defaultBool);
ZOV_REGISTER_VALUE(AnimationEventDef)
    .Field("time", &AnimationEventDef::time)
    .Field("name", &AnimationEventDef::name);
ZOV_REGISTER_VALUE(AnimatorStateDef)
    .Field("name", &AnimatorStateDef::name)
    .Field("length", &AnimatorStateDef::length)
    .Field("loop", &AnimatorStateDef::loop)
    .Field("speed", &AnimatorStateDef::speed)
    .Field("speedParameter", &AnimatorStateDef::speedParameter)
    .Field("motion", &AnimatorStateDef::motion)
    .Field("motionParameter", &AnimatorStateDef::motionParameter)
    .Field("events", &AnimatorStateDef::events);
ZOV_REGISTER_VALUE(AnimatorConditionDef)
    .Field("parameter", &AnimatorConditionDef::parameter)
    .Field("mode", &AnimatorConditionDef::mode)
    .Field("threshold", &AnimatorConditionDef::threshold);
ZOV_REGISTER_VALUE(AnimatorTransitionDef)
    .Field("from", &AnimatorTransitionDef::from)
    .Field("to", &AnimatorTransitionDef::to)
    .Field("hasExitTime", &AnimatorTransitionDef::hasExitTime)
    .Field("exitTime", &AnimatorTransitionDef::exitTime)
    .Field("canTransitionToSelf", &AnimatorTransitionDef::canTransitionToSelf)
    .Field("conditions", &AnimatorTransitionDef::conditions);
ZOV_REGISTER_RECORD(AnimatorController, "AnimatorController")
    .Field("defaultState", &AnimatorController::defaultState)
    .Field("parameters", &AnimatorController::parameters)
    .Field("states", &AnimatorController::states)
    .Field("transitions", &AnimatorController::transitions);
ZOV_REGISTER_COMPONENT(Animator, "Animator")
    .Field("controller", &Animator::controller)
    .Field("speed", &Animator::speed)
    .Field("updateMode", &Animator::updateMode)
    .Field("poseTarget", &Animator::poseTarget);

namespace {

bool ParseKind(std::string_view s, AnimatorParameterKind& out) {
    if (s == "float")
        out = AnimatorParameterKind::Float;
    else if (s == "int")
        out = AnimatorParameterKind::Int;
    else if (s == "bool")
        out = AnimatorParameterKind::Bool;
    else if (s == "trigger")
        out = AnimatorParameterKind::Trigger;
    else
        return false;
    return true;
}

// For an unknown name out is left untouched; Rebind logs it and still adds the state, so
// transitions to that state keep working.
bool ParseMotion(std::string_view s, ProceduralMotion& out) {
    static constexpr std::pair<std::string_view, ProceduralMotion> kNames[] = {
        {"none", ProceduralMotion::None},   {"idle", ProceduralMotion::Idle},
        {"move", ProceduralMotion::Move},   {"jump", ProceduralMotion::Jump},
        {"fall", ProceduralMotion::Fall},   {"land", ProceduralMotion::Land},
        {"spin", ProceduralMotion::Spin},   {"lean", ProceduralMotion::Lean},
        {"dance", ProceduralMotion::Dance}, {"die", ProceduralMotion::Die},
        {"hover", ProceduralMotion::Hover}, {"crouch", ProceduralMotion::Crouch},
        {"use", ProceduralMotion::Use}};
    for (const auto& [name, motion] : kNames)
        if (s == name) {
            out = motion;
            return true;
        }
    return false;
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs, so hashes can be kept in static tables.
    uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast stops bytes above 127 from being sign-extended, which would make the hash
        // depend on whether char is signed.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::Awake() {
    Rebind();
}

void Animator::Rebind() {
    // FireEvents compares this count to notice that a handler caused a rebind.
    ++binds_;
    bound_ = controller;  // held, so the tables stay valid until the next rebind
    params_.clear();
    states_.clear();
    transitions_.clear();
    anyStateTransitions_.clear();
    stateTransitions_.clear();
    anyStateTimed_ = false;
    stateTimed_.clear();
    // -2 matches neither a state index nor the -1 of no state, so the first check after a rebind
    // asks every candidate afresh.
    checkedState_ = -2;
    current_ = -1;
    if (!bound_) return;
    const std::string& who =
        bound_->contentPath().empty() ? std::string("animator controller") : bound_->contentPath();
    for (const auto& p : bound_->parameters) {
        Param param;
        param.hash = StringToHash(p.name);
        if (!ParseKind(p.kind, param.kind)) {
            Log::Error(who + ": parameter '" + p.name + "' has an unknown kind '" + p.kind + "'");
            // A skipped parameter has no index, so any transition with a condition on it is
            // dropped below as well.
            continue;
        }
        param.f = p.defaultFloat;
        param.i = p.defaultInt;
        param.b = p.defaultBool;
        params_.push_back(param);
    }
    auto stateIndex = [this](std::string_view name) {
        // With duplicate state names the first one wins.
        for (size_t i = 0; i < states_.size(); ++i)
            if (states_[i].def->name == name) return static_cast<int>(i);
        return -1;
    };
    // All states are added before the transitions are read, so a transition may name any state
    // whatever the order in the controller. Each def points into the controller that bound_ keeps
    // alive.
    for (const auto& s : bound_->states) {
        State state;
        state.def = &s;
        // A misspelt parameter name also gives -1 and then acts as if none were named: the rate is
        // the state's speed alone.
        state.speedParam = s.speedParameter.empty() ? -1 : ParamIndex(s.speedParameter);
        state.motionParam = s.motionParameter.empty() ? -1 : ParamIndex(s.motionParameter);
        if (!ParseMotion(s.motion, state.motion))
            Log::Error(who + ": state '" + s.name + "' has an unknown motion '" + s.motion + "'");
        states_.push_back(state);
    }
    for (const auto& t : bound_->transitions) {
        Transition tr;
        // -1 stands for any state. A misspelt source gives -1 too, so the check below also looks
        // at whether the name was empty; otherwise a typo would turn into an any-state transition.
        tr.from = t.from.empty() ? -1 : stateIndex(t.from);
        tr.to = stateIndex(t.to);
        if ((!t.from.empty() && tr.from < 0) || tr.to < 0) {
            Log::Error(who + ": transition '" + t.from + "' -> '" + t.to + "' names a missing state");
            continue;
        }
        tr.hasExitTime = t.hasExitTime;
        tr.exitTime = t.exitTime;
        tr.toSelf = t.canTransitionToSelf;
        bool ok = true;
        for (const auto& c : t.conditions) {
            Condition cond;
            cond.param = ParamIndex(c.parameter);
            cond.threshold = c.threshold;
            const std::string& m = c.mode;
            if (m == "if")
                cond.mode = Mode::If;
            else if (m == "ifnot")
                cond.mode = Mode::IfNot;
            else if (m == "greater")
                cond.mode = Mode::Greater;
            else if (m == "less")
                cond.mode = Mode::Less;
            else if (m == "equals")
                cond.mode = Mode::Equals;
            else if (m == "notequal")
                cond.mode = Mode::NotEqual;
            else
                ok = false;
            // One bad condition drops the whole transition; keeping the rest would let it fire
            // more easily than authored.
            if (cond.param < 0 || !ok) {
                Log::Error(who + ": transition '" + t.from + "' -> '" + t.to + "' has a bad condition on '" +
                           c.parameter + "'");
                ok = false;
                break;
            }
            tr.conditions.push_back(cond);
        }
        // A transition with neither a condition nor an exit time could never settle; leave it out.
        if (ok && (tr.hasExitTime || !tr.conditions.empty())) transitions_.push_back(std::move(tr));
    }
    // Each frame asks only the transitions that can start where it is.
    stateTransitions_.resize(states_.size());
    stateTimed_.assign(states_.size(), 0);
    // Walking the transitions in order keeps the controller's order inside each list, and the
    // first one that holds is taken, so order is priority.
    for (size_t i = 0; i < transitions_.size(); ++i) {
        const int from = transitions_[i].from;
        (from < 0 ? anyStateTransitions_ : stateTransitions_[static_cast<size_t>(from)])
            .push_back(static_cast<int>(i));
        // Timed lists are flagged because passing time alone can make them hold, with no parameter
        // change.
        if (transitions_[i].hasExitTime) {
            if (from < 0)
                anyStateTimed_ = true;
            else
                stateTimed_[static_cast<size_t>(from)] = 1;
        }
    }
    int start = stateIndex(bound_->defaultState);
    // A missing or unknown default state falls back to the first state; with no states current_
    // stays -1 and Update does nothing.
    if (start < 0 && !states_.empty()) start = 0;
    if (start >= 0) Enter(start);
}

int Animator::ParamIndex(std::string_view name) const {
    const int hash = StringToHash(name);
    for (size_t i = 0; i < params_.size(); ++i)
        if (params_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

Animator::Param* Animator::FindParam(int hash) {
    // Rebinding here lets a value set right after a controller swap land in the new tables;
    // otherwise the rebind in the next Update would reset it to its default.
    if (bound_.get() != controller.get()) Rebind();
    for (auto& p : params_)
        if (p.hash == hash) return &p;
    return nullptr;
}

// Being const, this one cannot rebind: after a controller swap the getters read the old tables
// until Update or a setter rebinds.
const Animator::Param* Animator::FindParam(int hash) const {
    for (const auto& p : params_)
        if (p.hash == hash) return &p;
    return nullptr;
}

void Animator::SetFloat(int id, float value) {
    // An unknown id or a parameter of another kind is ignored. Only a real change is counted, so
    // writing the same value every frame does not force the transitions to be checked again.
    if (Param* p = FindParam(id); p && p->kind == AnimatorParameterKind::Float && !(p->f == value)) {
        p->f = value;
        ++paramChanges_;
    }
}
float Animator::GetFloat(int id) const {
    const Param* p = FindParam(id);
    return p && p->kind == AnimatorParameterKind::Float ? p->f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (Param* p = FindParam(id); p && p->kind == AnimatorParameterKind::Int && p->i != value) {
        p->i = value;
        ++paramChanges_;
    }
}
int Animator::GetInteger(int id) const {
    const Param* p = FindParam(id);
    return p && p->kind == AnimatorParameterKind::Int ? p->i : 0;
}
void Animator::SetBool(int id, bool value) {
    if (Param* p = FindParam(id); p && p->kind == AnimatorParameterKind::Bool && p->b != value) {
        p->b = value;
        ++paramChanges_;
    }
}
bool Animator::GetBool(int id) const {
    const Param* p = FindParam(id);
    return p && p->kind == AnimatorParameterKind::Bool && p->b;
}
void Animator::SetTrigger(int id) {
    // A trigger set twice before it is used counts once; it stays set until a transition consumes
    // it or ResetTrigger clears it.
    if (Param* p = FindParam(id); p && p->kind == AnimatorParameterKind::Trigger && !p->b) {
        p->b = true;
        ++paramChanges_;
    }
}
void Animator::ResetTrigger(int id) {
    if (Param* p = FindParam(id); p && p->kind == AnimatorParameterKind::Trigger && p->b) {
        p->b = false;
        ++paramChanges_;
    }
}
bool Animator::IsTriggerSet(int id) const {
    const Param* p = FindParam(id);
    return p && p->kind == AnimatorParameterKind::Trigger && p->b;
}
bool Animator::HasParameter(std::string_view name) const {
    return ParamIndex(name) >= 0;
}

std::string_view Animator::CurrentStateName() const {
    // After a controller swap the old state's name is withheld until the rebind.
    if (current_ < 0 || bound_.get() != controller.get()) return {};
    return states_[static_cast<size_t>(current_)].def->name;
}

float Animator::CurrentStateNormalizedTime() const {
    if (current_ < 0) return 0.0f;
    const float length = states_[static_cast<size_t>(current_)].def->length;
    // stateTime_ does not wrap, so a looping state goes past 1: 2.5 seconds into a 1 second loop
    // gives 2.5. A state without length counts as finished.
    return length > 0.0f ? stateTime_ / length : 1.0f;
}

bool Animator::ConditionsHold(const Transition& t) const {
    // With length 2 and exitTime 0.9 this passes from 1.8 seconds on and, as the time does not
    // wrap, keeps passing in later loops.
    if (t.hasExitTime && CurrentStateNormalizedTime() < t.exitTime) return false;
    for (const Condition& c : t.conditions) {
        const Param& p = params_[static_cast<size_t>(c.param)];
        // Bools and triggers read as 1 or 0, so the comparing modes work on them too.
        const float value = p.kind == AnimatorParameterKind::Float ? p.f
                            : p.kind == AnimatorParameterKind::Int ? static_cast<float>(p.i)
                                                                   : (p.b ? 1.0f : 0.0f);
        bool holds = false;
        switch (c.mode) {
            case Mode::If:
                holds = p.b;
                break;
            case Mode::IfNot:
                holds = !p.b;
                break;
            case Mode::Greater:
                holds = value > c.threshold;
                break;
            case Mode::Less:
                holds = value < c.threshold;
                break;
            case Mode::Equals:
                holds = value == c.threshold;
                break;
            case Mode::NotEqual:
                holds = value != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TakeTransition() {
    // Any-state transitions first, then the current state's own.
    static const std::vector<int> kNone;
    // True when the last full check refused everything in this same state with these same values;
    // then only transitions with an exit time can answer differently.
    const bool unchanged = paramChanges_ == checkedChanges_ && current_ == checkedState_;
    for (int pass = 0; pass < 2; ++pass) {
        const bool inState = current_ >= 0 && static_cast<size_t>(current_) < stateTransitions_.size();
        const std::vector<int>& candidates =
            pass == 0 ? anyStateTransitions_
                      : (inState ? stateTransitions_[static_cast<size_t>(current_)] : kNone);
        const bool timed = pass == 0 ? anyStateTimed_ : inState && stateTimed_[static_cast<size_t>(current_)];
        if (unchanged && !timed) continue;
        for (const int index : candidates) {
            const Transition& t = transitions_[static_cast<size_t>(index)];
            if (unchanged && !t.hasExitTime) continue;  // said no to these very values
            // Without this, an any-state transition on a bool that stays true would restart its
            // own target every frame. The flag is not asked for a state's own transitions.
            if (pass == 0 && t.to == current_ && !t.toSelf) continue;
            if (!ConditionsHold(t)) continue;
            // Only the transition being taken consumes its triggers; one that was refused leaves
            // them set for later frames.
            for (const Condition& c : t.conditions) {
                Param& p = params_[static_cast<size_t>(c.param)];
                if (p.kind == AnimatorParameterKind::Trigger && p.b) {
                    p.b = false;
                    ++paramChanges_;
                }
            }
            Enter(t.to);
            return true;
        }
    }
    // Recorded only after both passes refused, since a taken transition leaves the new state's
    // candidates unasked.
    checkedChanges_ = paramChanges_;
    checkedState_ = current_;
    return false;
}

// stateTime_ runs for the whole stay in the state, passTime_ only within the current pass of the
// clip. freshPass_ lets an event at time 0 fire on the first step.
void Animator::Enter(int state) {
    current_ = state;
    stateTime_ = 0.0f;
    passTime_ = 0.0f;
    freshPass_ = true;
    ++entries_;
}

// Fires the events between from and to; to is included, from only at the start of a pass. Steps 0
// to 0.5 and 0.5 to 1 therefore fire an event at 0.5 once, in the first. False tells the caller to
// stop, as the state it was playing may be gone.
bool Animator::FireEvents(float from, float to, bool includeFrom) {
    const auto& events = states_[static_cast<size_t>(current_)].def->events;
    if (events.empty()) return true;
    GameObject* go = gameObject();
    const int binds = binds_;
    for (const auto& e : events) {
        if (e.time < from || e.time > to || (!includeFrom && e.time == from)) continue;
        // By index: a handler may add components to this object.
        const auto& components = go->Components();
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c->IsDestroying() || !c->enabled()) continue;
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c)) receiver->OnAnimationEvent(e.name);
        }
        // A handler that rebinds the controller or deactivates the object ends this frame's events.
        if (binds_ != binds || !go->activeInHierarchy()) return false;
    }
    return true;
}

void Animator::Advance(float dt) {
    const State& s = states_[static_cast<size_t>(current_)];
    float rate = s.def->speed;
    if (s.speedParam >= 0) rate *= params_[static_cast<size_t>(s.speedParam)].f;
    // A negative rate is held at zero, so a clip can stand still but not run backwards.
    const float step = std::max(0.0f, dt * rate);
    const float length = s.def->length;
    if (length <= 0.0f) {
        const bool was = freshPass_;
        // A clip without length plays its events once on entry.
        freshPass_ = false;
        if (was) FireEvents(0.0f, 0.0f, true);
        return;
    }
    // Takes the whole step at once, while passTime_ below is moved pass by pass.
    stateTime_ += step;
    float remaining = step;
    // A long frame can span several passes of a looping clip; each pass fires its events once.
    for (int guard = 0; guard < 8; ++guard) {
        const float from = passTime_;
        const bool includeFrom = freshPass_;
        // The second half catches a one-shot clip already at its end: it stays at length and fires
        // nothing more.
        if (passTime_ + remaining < length || (!s.def->loop && passTime_ >= length)) {
            passTime_ = std::min(passTime_ + remaining, length);
            freshPass_ = false;
            if (passTime_ > from || includeFrom) FireEvents(from, passTime_, includeFrom);
            return;
        }
        // With length 1, passTime_ 0.8 and a step of 0.5, this pass fires up to 1 and leaves 0.3;
        // the next pass then fires from 0 to 0.3, both included.
        remaining -= length - passTime_;
        passTime_ = length;
        freshPass_ = false;
        // Read before the events fire, because a handler that rebinds clears states_ and leaves s
        // dangling.
        const bool loop = s.def->loop;
        if (!FireEvents(from, length, includeFrom) || !loop) return;
        passTime_ = 0.0f;
        freshPass_ = true;
    }
}

void Animator::Update() {
    if (bound_.get() != controller.get()) Rebind();
    if (current_ < 0) return;
    const float dt =
        updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Transitions come before the advance, so a state entered now already gets this frame's time
    // and fires its opening events.
    TakeTransition();
    Advance(dt * speed);
    // A handler may have rebound to an empty controller during the advance, so the state is
    // checked again.
    if (current_ >= 0) Pose();
}

void Animator::Pose() {
    Transform* t = poseTarget.Get();
    if (!t) return;
    // The rest pose is captured once, at the first pose, and Rebind does not renew it. Each frame
    // builds on it rather than on the last result, so offsets do not pile up, and outside changes
    // to the target's local transform are overwritten.
    if (!restCaptured_) {
        restPosition_ = t->localPosition();
        restRotation_ = t->localRotation();
        restScale_ = t->localScale();
        restCaptured_ = true;
    }
    const State& s = states_[static_cast<size_t>(current_)];
    // The floor avoids dividing by zero for a state without length; its passTime_ stays 0, so u is
    // 0.
    const float length = std::max(s.def->length, 1e-4f);
    const float u = Mathf::Clamp01(passTime_ / length);  // progress of this pass
    const float time = stateTime_;
    // Without a motion parameter the blend is 1.
    const float blend =
        s.motionParam >= 0 ? Mathf::Clamp(params_[static_cast<size_t>(s.motionParam)].f, 0.0f, 2.0f) : 1.0f;
    constexpr float kTau = 6.2831853f;
    Vector3 offset;
    Vector3 euler;
    Vector3 scale = Vector3::One();
    switch (s.motion) {
        case ProceduralMotion::None:
            break;
        case ProceduralMotion::Idle:
            scale.y = 1.0f + 0.02f * std::sin(time * kTau * 0.5f);
            break;
        case ProceduralMotion::Move: {
            // Walk bob: two steps a cycle, faster and higher with the blend; breathing when standing.
            const float phase = time * kTau * (0.8f + 0.8f * blend);
            offset.y = std::fabs(std::sin(phase)) * 0.12f * std::min(blend, 1.5f);
            euler.z = std::sin(phase) * 4.0f * std::min(blend, 1.0f);
            euler.x = 8.0f * std::min(blend, 1.0f);
            scale.y = 1.0f + 0.02f * std::sin(time * kTau * 0.5f) * (1.0f - std::min(blend, 1.0f));
            break;
        }
        case ProceduralMotion::Jump:
            // Starts stretched to 1.15 and eases back to the rest height by the end of the pass.
            scale.y = 1.0f + 0.15f * (1.0f - u);
            scale.x = scale.z = 1.0f - 0.07f * (1.0f - u);
            break;
        case ProceduralMotion::Fall:
            scale.y = 1.06f;
            scale.x = scale.z = 0.97f;
            euler.x = -8.0f;
            break;
        case ProceduralMotion::Land: {
            // The square makes the squash recover quickly at first: height is 0.65 on landing and
            // about 0.91 halfway through.
            const float k = (1.0f - u) * (1.0f - u);
            scale.y = 1.0f - 0.35f * k;
            scale.x = scale.z = 1.0f + 0.2f * k;
            break;
        }
        case ProceduralMotion::Spin:
            // One full turn per pass ends where it began, so a looping spin has no jump.
            euler.y = 360.0f * u;
            break;
        case ProceduralMotion::Lean:
            euler.x = 20.0f;
            offset.y = std::fabs(std::sin(time * kTau)) * 0.05f * std::max(blend, 0.3f);
            break;
        case ProceduralMotion::Dance:
            euler.y = 25.0f * std::sin(time * kTau * 0.8f);
            euler.z = 6.0f * std::sin(time * kTau * 1.6f);
            offset.y = std::fabs(std::sin(time * kTau * 1.6f)) * 0.08f;
            break;
        case ProceduralMotion::Die: {
            // The fall is over at 40 percent of the clip and the pose is then held. Squaring it
            // speeds the tilt up like a real fall: at u 0.2 fall is 0.5 and the tilt only -22.5
            // degrees.
            const float fall = Mathf::Clamp01(u / 0.4f);
            euler.x = -90.0f * fall * fall;
            offset.y = 0.25f * fall;
            break;
        }
        case ProceduralMotion::Hover:
            offset.y = 0.1f * std::sin(time * kTau * 1.2f);
            euler.x = 10.0f * std::min(blend, 1.0f);
            break;
        case ProceduralMotion::Crouch:
            scale.y = 0.65f;
            offset.y =
                std::fabs(std::sin(time * kTau * (0.6f + 0.6f * blend))) * 0.04f * std::min(blend, 1.0f);
            break;
        case ProceduralMotion::Use:
            // Half a sine wave: the tilt rises to 15 degrees mid-pass and is back at zero at the
            // end.
            euler.x = 15.0f * std::sin(3.14159265f * u);
            break;
    }
    t->SetLocalPosition(restPosition_ + offset);
    // Multiplied on the right, the motion turns about the target's own rest axes.
    t->SetLocalRotation(restRotation_ * Quaternion::Euler(euler));
    // Scales multiply, so a target with rest height 2 crouches to 1.3.
    t->SetLocalScale(Vector3(restScale_.x * scale.x, restScale_.y * scale.y, restScale_.z * scale.z));
}

}  // namespace platform
