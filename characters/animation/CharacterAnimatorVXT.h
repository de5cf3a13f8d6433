#pragma once
// Turns the game's character states into the parameters of the model's animator: the smoothed move blend,
// the animation state, landing, jump, climb, vehicle and carry values, and timed actions (attack, click,
// open, item use) whose hit moment comes back as the clip's "Action" event.
//
// While an action runs, state changes still set "State" but fire no "ChangeState", and Landing and Jump are
// ignored; the action's end re-applies the current state.

#include <functional>
#include <vector>

#include "characters/animation/AnimationTypes.h"
#include "framework/common/AnimationEventTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "play_flow/datas/VehicleDataVXT.h"

class CharacterAnimatorVXT : public platform::RegisteredComponent<CharacterAnimatorVXT> {
  public:
    // Seconds of each action, indexed by ActionType; a template may set other values.
    std::vector<float> actionTime{0.6f, 1.0f, 0.8f, 1.0f};

    AnimationState CurrentState() const { return currentState; }
    CarryType CarryingType() const { return carryingType; }
    bool IsDoingAction() const { return isDoingAction; }
    bool IsInActionAnimation() const { return isInActionAnimation; }
    platform::Animator* GetAnimator() const { return animator.Get(); }

    void SetMoveSpeed(float speed) { targetMoveVect = speed; }
    // Engine animator playback speed.
    void SetSpeed(float speed);
    // The animator runs on real time when true (previews inside paused screens).
    void SetUnscale(bool unscale);
    void ChangeState(AnimationState state);
    void SwitchState(AnimationState state);
    void SetState(AnimationState state);
    void RefreshState() { refreshState = true; }
    void ChangeVehicle(VehicleType type);
    void ChangeCarryType(CarryType type);
    void Landing(LandingType type);
    void Jump();
    void Climb();
    void SetTrigger(int id);
    void ResetAllTrigger();
    // Starts a timed action; refused (callbacks dropped) while one runs. onStart runs 0.1 s in, callback at
    // the clip's first "Action" event while the action runs (never later), finish at the end of the
    // action's time.
    void Action(ActionType type, std::function<void()> onStart, std::function<void()> callback,
                std::function<void()> finish);
    // Ends a running action at once without its finish; the next ChangeState re-applies even an unchanged
    // state.
    void CancelAction();
    void TriggerActionEvent();
    void TriggerStartActionEvent() {}

    // The value the move blend approaches (the graphic writes it directly too).
    float targetMoveVect = 0.0f;
    float moveVect = 0.0f;

  protected:
    void Awake() override;
    void OnEnable() override { isDoingAction = false; }
    void Update() override;
    void OnDestroy() override;

  private:
    platform::Routine IEAction(float length, std::function<void()> onStart, std::function<void()> finish);

    platform::Handle<platform::Animator> animator;
    platform::Handle<ZOVExtension::AnimationEventTrigger> eventTrigger;
    AnimationState currentState = AnimationState::Locomotion;
    CarryType carryingType = CarryType::None;
    bool refreshState = false;
    std::function<void()> OnActionTriggered;
    ActionType actioningType = ActionType::Attack;
    bool isDoingAction = false;
    bool isInActionAnimation = false;
};

namespace CharacterAnimatorParams {
// Hashes of the parameters every character animator controller declares.
extern const int MoveSpeed, State, ChangeState, DieType, LandingType, Landing, Jump, Climb, VehicleType,
    Action, ActionType, CarryType;
}  // namespace CharacterAnimatorParams
