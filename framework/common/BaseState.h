#pragma once
// One state of a StateMachine<T>. A state is created once per machine and kept, so its fields carry over
// from one visit to the next.

namespace ZOVExtension {

template <class T>
class StateMachine;

template <class T>
class BaseState {
  public:
    virtual ~BaseState() = default;

    void Init(StateMachine<T>* machine) { stateMachine = machine; }
    // The machine's owner; null for the placeholder states a machine starts with.
    T* Owner() const { return stateMachine ? stateMachine->Owner : nullptr; }

    virtual void OnCreated() {}
    virtual void Enter() {}
    virtual void HandleLogic() {}
    virtual void FrameUpdate() {}
    virtual void PhysicsUpdate() {}
    virtual void Exit() {}

  protected:
    StateMachine<T>* stateMachine = nullptr;
};

}  // namespace ZOVExtension
