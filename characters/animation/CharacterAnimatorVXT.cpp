/*
 * Drives the animator through integers that describe a situation and triggers that start a
 * transition. ChangeState filters repeats, SwitchState fires the transition, and SetState only
 * records the value; the other methods enter this chain at the level they need. Action stores its
 * hit callback and starts IEAction, which holds isDoingAction for the action's length, while the
 * clip's event reaches the callback through TriggerActionEvent. Integers are written before the
 * trigger that relies on them, so the transition sees the new values.
 */
#include "characters/animation/CharacterAnimatorVXT.h"

#include <cstddef>
#include <utility>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

ZOV_REGISTER_COMPONENT(CharacterAnimatorVXT, "CharacterAnimatorVXT")
    .Field("actionTime", &CharacterAnimatorVXT::actionTime);

namespace CharacterAnimatorParams {
using platform::Animator;
// MoveSpeed is a float; ChangeState, Landing, Jump, Climb and Action are triggers; the rest are
// integers. They are reached through the alias P because several share their name with an enum or
// a method of the class.
const int MoveSpeed = Animator::StringToHash("MoveSpeed");
const int State = Animator::StringToHash("State");
const int ChangeState = Animator::StringToHash("ChangeState");
const int DieType = Animator::StringToHash("DieType");
const int LandingType = Animator::StringToHash("LandingType");
const int Landing = Animator::StringToHash("Landing");
const int Jump = Animator::StringToHash("Jump");
const int Climb = Animator::StringToHash("Climb");
const int VehicleType = Animator::StringToHash("VehicleType");
const int Action = Animator::StringToHash("Action");
const int ActionType = Animator::StringToHash("ActionType");
const int CarryType = Animator::StringToHash("CarryType");
}  // namespace CharacterAnimatorParams

namespace P = CharacterAnimatorParams;

namespace {
// The shipped lengths, used for an action type a template's list does not reach.
constexpr float kDefaultActionTime[] = {0.6f, 1.0f, 0.8f, 1.0f};
// Seconds before onStart runs, and also the shortest length an action can have.
constexpr float kStartDelay = 0.1f;
}  // namespace

void CharacterAnimatorVXT::Awake() {
    animator = GetComponent<platform::Animator>();
    eventTrigger = GetComponent<ZOVExtension::AnimationEventTrigger>();
    // Without an event trigger the clip cannot report its hit, yet an action still runs its
    // onStart and finish, which depend on time alone.
    if (auto* trigger = eventTrigger.Get()) {
        trigger->RegisterEvent("Action", this, [this] { TriggerActionEvent(); });
        trigger->RegisterEvent("StartAction", this, [this] { TriggerStartActionEvent(); });
    }
}

void CharacterAnimatorVXT::OnDestroy() {
    if (auto* trigger = eventTrigger.Get()) {
        trigger->UnregisterEvent("Action", this);
        trigger->UnregisterEvent("StartAction", this);
    }
}

// With a fixed step of 0.02 s the factor is 0.1, so a blend going from 0 to 1 passes 0.1, 0.19 and
// 0.271 in its first three frames.
void CharacterAnimatorVXT::Update() {
    // The factor follows the fixed physics step, not the frame time: the same share of the gap every frame.
    moveVect +=
        (targetMoveVect - moveVect) * platform::Mathf::Clamp01(5.0f * platform::Time::fixedDeltaTime());
    if (auto* a = animator.Get()) a->SetFloat(P::MoveSpeed, moveVect);
}

void CharacterAnimatorVXT::SetSpeed(float speed) {
    if (auto* a = animator.Get()) a->speed = speed;
}

void CharacterAnimatorVXT::SetUnscale(bool unscale) {
    auto* a = animator.Get();
    if (!a) return;
    a->updateMode = platform::AnimatorUpdateMode::Normal;
    if (unscale) a->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
}

void CharacterAnimatorVXT::ChangeState(AnimationState state) {
    // Lets callers repeat the same state every frame without restarting its transition.
    // refreshState lets one repeat through and is then used up.
    if (state == currentState && !refreshState) return;
    refreshState = false;
    SwitchState(state);
}

// Has no repeat check, so vehicle and carry changes can re-enter the current state with their new
// value. During an action the trigger is withheld; IEAction calls this again at the end to catch
// up.
void CharacterAnimatorVXT::SwitchState(AnimationState state) {
    SetState(state);
    if (!isDoingAction)
        if (auto* a = animator.Get()) a->SetTrigger(P::ChangeState);
}

void CharacterAnimatorVXT::SetState(AnimationState state) {
    currentState = state;
    auto* a = animator.Get();
    if (a) a->SetInteger(P::State, static_cast<int>(state));
    if (state == AnimationState::Dead) {
        // Picks 0 or 1, the upper bound being excluded.
        const int dieType = platform::Random::Range(0, 2);
        if (a) a->SetInteger(P::DieType, dieType);
    }
}

void CharacterAnimatorVXT::ChangeVehicle(VehicleType type) {
    if (auto* a = animator.Get()) a->SetInteger(P::VehicleType, static_cast<int>(type));
    SwitchState(currentState);
}

void CharacterAnimatorVXT::ChangeCarryType(CarryType type) {
    if (type == carryingType) return;
    carryingType = type;
    if (auto* a = animator.Get()) a->SetInteger(P::CarryType, static_cast<int>(type));
    SwitchState(currentState);
}

void CharacterAnimatorVXT::Landing(LandingType type) {
    // Returns before SetState, so a landing refused during an action or while carrying leaves
    // currentState as it was.
    if (isDoingAction || carryingType != CarryType::None) return;
    SetState(AnimationState::Locomotion);
    if (auto* a = animator.Get()) {
        a->SetInteger(P::LandingType, static_cast<int>(type));
        a->SetTrigger(P::Landing);
    }
}

void CharacterAnimatorVXT::Jump() {
    if (isDoingAction) return;
    // Uses SetState, not SwitchState, so that Jump is the only trigger fired. As currentState is
    // now Falling, a following ChangeState(Falling) does nothing unless a refresh is pending.
    SetState(AnimationState::Falling);
    if (auto* a = animator.Get()) a->SetTrigger(P::Jump);
}

void CharacterAnimatorVXT::Climb() {
    if (auto* a = animator.Get()) a->SetTrigger(P::Climb);
}

void CharacterAnimatorVXT::SetTrigger(int id) {
    // A trigger stays set until a transition consumes it; clearing the others keeps an old one
    // from firing after this one.
    ResetAllTrigger();
    if (auto* a = animator.Get()) a->SetTrigger(id);
}

void CharacterAnimatorVXT::ResetAllTrigger() {
    auto* a = animator.Get();
    if (!a) return;
    for (int id : {P::Landing, P::ChangeState, P::Jump, P::Climb, P::Action}) a->ResetTrigger(id);
}

void CharacterAnimatorVXT::Action(ActionType type, std::function<void()> onStart,
                                  std::function<void()> callback, std::function<void()> finish) {
    if (isDoingAction) return;
    // Replaces any callback left by an earlier action whose event never came.
    OnActionTriggered = std::move(callback);
    actioningType = type;
    if (auto* a = animator.Get()) a->SetInteger(P::ActionType, static_cast<int>(type));
    SetTrigger(P::Action);
    const auto index = static_cast<size_t>(type);
    // The template's list wins, then the defaults: with two entries in actionTime, Item (3) takes
    // 1.0 from the defaults.
    float length = index < actionTime.size()               ? actionTime[index]
                   : index < std::size(kDefaultActionTime) ? kDefaultActionTime[index]
                                                           : kDefaultActionTime[0];
    // A list entry shorter than the start delay (or not a number) would make a negative or NaN wait.
    if (!(length >= kStartDelay)) length = kStartDelay;
    StartCoroutine(IEAction(length, std::move(onStart), std::move(finish)));
}

platform::Routine CharacterAnimatorVXT::IEAction(float length, std::function<void()> onStart,
                                                 std::function<void()> finish) {
    isDoingAction = true;
    // Never negative, because Action raises the length to at least the start delay. A 0.6 s action
    // waits 0.1 s, then 0.5 s.
    const float rest = length - kStartDelay;
    co_await platform::WaitForSeconds(kStartDelay);
    if (onStart) onStart();
    isInActionAnimation = true;
    co_await platform::WaitForSeconds(rest);
    // Cleared before the two calls below: SwitchState would otherwise withhold its trigger, and a
    // finish that starts the next action would be refused.
    isDoingAction = false;
    isInActionAnimation = false;
    SwitchState(currentState);
    if (finish) finish();
}

void CharacterAnimatorVXT::CancelAction() {
    // Ends IEAction at its current wait, so an onStart still to come is dropped along with finish.
    // The flags it would have cleared are therefore reset here.
    StopAllCoroutines();
    OnActionTriggered = nullptr;
    isInActionAnimation = false;
    isDoingAction = false;
    refreshState = true;
}

void CharacterAnimatorVXT::TriggerActionEvent() {
    // The hit lands once per action and only while it runs: a stray "Action" event (a clip that plays on
    // after the action's time, an event of a pooled old model) must not hit again.
    if (!isDoingAction) return;
    // Taken before the call: the callback may start the next action, which stores its own.
    if (auto callback = std::exchange(OnActionTriggered, nullptr)) callback();
}
