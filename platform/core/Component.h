#pragma once
// Components: behaviour attached to a scene object. Steps, in order: creation (Awake), OnEnable, Start
// (once, the first frame it is active, before its first Update), FixedUpdate, Update, LateUpdate,
// OnDisable (on deactivation and before destruction), OnDestroy. See Runtime.h for the frame order.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
class Runtime;
namespace detail {
class RoutineScheduler;
}

class Component : public Object {
  public:
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;

    // Behaviour switch: disabled components get no steps (their routines keep running).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    // Whether this component is a T: a mark test for the types with a component list (ComponentLists.h),
    // a cast for the others.
    template <class T>
    bool Is() const;

    // Routines (see Routine.h). Starting on an inactive host does nothing and returns an empty handle.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Keeps an event subscription for the component's lifetime; released when it is destroyed.
    void Own(EventToken token) { tokens_.push_back(std::move(token)); }

    // The registered type name, used by content files (see Content.h); empty for unregistered types.
    virtual std::string TypeName() const { return {}; }

    bool IsDestroying() const { return destroying_; }
    bool IsGoing() const override;

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  public:
    // Trigger contacts, raised on each fixed step for pairs involving a collider of this object.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

  private:
    friend class GameObject;
    friend class Runtime;
    friend class detail::RoutineScheduler;

    // The per-frame steps a component type overrides, so the runtime walks only the components that have
    // work in a step, and trigger contacts go only to components that handle them. Checked here, where the
    // base steps are accessible: a type whose override cannot be told apart (private, overloaded) counts
    // as overriding, which only costs an empty call.
    enum StepBits : std::uint8_t { kFixedStep = 1, kUpdateStep = 2, kLateStep = 4, kTriggerStep = 8 };
    template <class T>
    static constexpr std::uint8_t StepsOf() {
        using Base = void (Component::*)();
        using Contact = void (Component::*)(Collider*);
        std::uint8_t steps = 0;
        if constexpr (!requires {
                          { &T::FixedUpdate } -> std::same_as<Base>;
                      })
            steps |= kFixedStep;
        if constexpr (!requires {
                          { &T::Update } -> std::same_as<Base>;
                      })
            steps |= kUpdateStep;
        if constexpr (!requires {
                          { &T::LateUpdate } -> std::same_as<Base>;
                      })
            steps |= kLateStep;
        if constexpr (!requires {
                          { &T::OnTriggerEnter } -> std::same_as<Contact>;
                          { &T::OnTriggerStay } -> std::same_as<Contact>;
                          { &T::OnTriggerExit } -> std::same_as<Contact>;
                      })
            steps |= kTriggerStep;
        return steps;
    }

  public:
    // Handles trigger contacts (overrides one of the OnTrigger steps).
    bool HandlesTriggers() const { return (steps_ & kTriggerStep) != 0; }

  private:
    GameObject* owner_ = nullptr;
    std::uint64_t stepOrder_ = 0;  // attach order, for the runtime's step lists
    std::uint8_t steps_ = 0;       // StepBits of the type, set when attached
    std::uint64_t lists_ = 0;      // the component lists it is on (ComponentLists.h), set when attached
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    std::vector<EventToken> tokens_;
    std::vector<std::weak_ptr<detail::RoutineState>> routines_;  // hosted here, so stopping them is a lookup
};

}  // namespace platform

// Component::GetComponent is defined there, after GameObject.
#include "platform/core/GameObject.h"
