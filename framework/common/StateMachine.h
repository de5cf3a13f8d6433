#pragma once
// Finite state machine of one owner (a bot). Each state class is created on its first visit and kept for
// the machine's life. ChangeState has no same-state guard: changing to the running state exits and enters it.
// A state that calls ChangeState from its HandleLogic should return right after: the rest of its step would
// run after the new state's Enter.

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "framework/common/BaseState.h"
#include "framework/common/TypeName.h"

namespace ZOVExtension {

template <class T>
class StateMachine {
  public:
    // The machine lives inside its owner, so the owner pointer stays valid for the machine's whole life.
    StateMachine(T* owner, int logicInterval)
        : Owner(owner),
          handleLogicInterval(logicInterval),
          placeholderPrev_(std::make_unique<BaseState<T>>()),
          placeholderCurrent_(std::make_unique<BaseState<T>>()) {
        PrevState = placeholderPrev_.get();
        CurrentState = placeholderCurrent_.get();
        CurrentState->Enter();
    }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // The cached instance of TState, created (then Init, then OnCreated) on first use.
    template <class TState>
    TState* GetState() {
        static_assert(std::is_base_of_v<BaseState<T>, TState>);
        const std::string& key = FullTypeName<TState>();
        auto it = states.find(key);
        if (it == states.end()) {
            auto created = std::make_unique<TState>();
            TState* raw = created.get();
            states.emplace(key, std::move(created));
            raw->Init(this);
            raw->OnCreated();
            return raw;
        }
        return static_cast<TState*>(it->second.get());
    }

    // Exit of the running state, then (first visit) creation of the next, then its Enter.
    template <class TState>
    void ChangeState() {
        CurrentStateName = FullTypeName<TState>();
        CurrentState->Exit();
        BaseState<T>* next = GetState<TState>();
        PrevState = CurrentState;
        CurrentState = next;
        next->Enter();
    }

    // Returns to the state left by the last change; PrevState and CurrentStateName stay as they were.
    void BackToPrevState() {
        CurrentState->Exit();
        PrevState->Enter();
        CurrentState = PrevState;
    }

    // The state's FrameUpdate on every call, its HandleLogic on one call in handleLogicInterval + 1.
    void FrameUpdate() {
        CurrentState->FrameUpdate();
        if (frameCount < handleLogicInterval) {
            frameCount += 1;
        } else {
            CurrentState->HandleLogic();
            frameCount = 0;
        }
    }

    // Full type name of the state most recently changed to; empty before the first change.
    std::string CurrentStateName;
    // Both point into the machine's own storage; valid for the machine's life.
    BaseState<T>* CurrentState = nullptr;
    BaseState<T>* PrevState = nullptr;
    T* Owner = nullptr;
    int handleLogicInterval = 0;
    int frameCount = 0;

  private:
    std::unordered_map<std::string, std::unique_ptr<BaseState<T>>> states;
    std::unique_ptr<BaseState<T>> placeholderPrev_;
    std::unique_ptr<BaseState<T>> placeholderCurrent_;
};

}  // namespace ZOVExtension
