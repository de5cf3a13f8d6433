/*
 * Ties a component's enabled state and routines to its owner and to the runtime, which does the
 * actual activation, scheduling and step listing through RuntimeInternal.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeInternal.h"
#include "platform/core/Transform.h"

namespace platform {

Component::~Component() {
    if (Runtime::TryCurrent()) {
        detail::RuntimeInternal::Routines().StopAllOf(this);
        if (steps_ != 0 || lists_ != 0) detail::RuntimeInternal::UnlistSteps(this);
    }
}

Transform* Component::transform() const {
    return owner_ ? owner_->transform() : nullptr;
}

// A component that has no owner counts as going too.
bool Component::IsGoing() const {
    return destroying_ || !owner_ || owner_->IsDestroying();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroying_;
}

// The flag is stored even while the owner is missing or inactive, but no step runs then.
void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (value) {
        // Inside a batch the steps wait for its end, like those of the objects being built.
        if (Runtime::Current().InBatch())
            detail::RuntimeInternal::QueueActivation(this);
        else
            detail::RuntimeInternal::ActivateComponent(this);
    } else if (enableCalled_) {
        // OnDisable runs only to match an earlier OnEnable. The mark is cleared before the call,
        // so disabling again from inside OnDisable cannot run it twice.
        enableCalled_ = false;
        Guarded("OnDisable", [&] { OnDisable(); });
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return RoutineHandle(detail::RuntimeInternal::Routines().Start(this, routine.Release()));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    detail::RuntimeInternal::Routines().Stop(handle.State().lock());
}

void Component::StopAllCoroutines() {
    detail::RuntimeInternal::Routines().StopAllOf(this);
}

}  // namespace platform
