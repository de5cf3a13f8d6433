#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace platform {

Component::~Component() {
    if (auto* rt = Runtime::TryCurrent()) rt->StopRoutinesOf(this);
}

Transform* Component::transform() const {
    return owner_ ? owner_->transform() : nullptr;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroying_;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!owner_ || !owner_->activeInHierarchy()) return;
    Runtime& rt = Runtime::Current();
    if (value) {
        // Inside a batch the steps wait for its end, like those of the objects being built.
        if (rt.InBatch())
            rt.QueueActivation(this);
        else
            rt.ActivateComponent(this);
    } else if (enableCalled_) {
        enableCalled_ = false;
        Guarded("OnDisable", [&] { OnDisable(); });
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    auto frame = routine.Release();
    auto state = Runtime::Current().StartRoutine(this, frame);
    return RoutineHandle(state);
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    Runtime::Current().StopRoutine(handle.State().lock());
}

void Component::StopAllCoroutines() {
    Runtime::Current().StopRoutinesOf(this);
}

}  // namespace platform
