/*
 * Builds an object around its transform, attaches components and carries activation down the
 * hierarchy. Attach and UpdateActiveInHierarchy first bring the object's own state up to date,
 * then hand over to RuntimeInternal, which runs the steps. Find and FindWithTag walk the runtime's
 * object list, and the Destroy functions pass requests on to the runtime.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeInternal.h"
#include "platform/core/Scratch.h"
#include "platform/core/Transform.h"

namespace platform {

// The transform is wired by hand instead of through Attach: it is marked awoken here, and
// transform_ borrows the pointer that components_ owns.
GameObject::GameObject() {
    auto t = std::unique_ptr<Transform>(new Transform());
    t->owner_ = this;
    t->awoken_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

// Popped one by one because std::vector promises no destruction order for its elements.
GameObject::~GameObject() {
    // Components go in reverse order; the transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) {
    return Runtime::Current().CreateObject(std::move(name));
}

GameObject* GameObject::Find(std::string_view name) {
    for (const auto& go : Runtime::Current().Objects())
        if (go->activeInHierarchy() && !go->IsDestroying() && go->name() == name) return go.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& go : Runtime::Current().Objects())
        if (go->activeInHierarchy() && !go->IsDestroying() && go->tag() == tag) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> out;
    out.reserve(transform_->Children().size());
    for (Transform* c : transform_->Children()) out.push_back(c->gameObject());
    return out;
}

GameObject* GameObject::ParentObject() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

// A value out of range is logged and the old layer stays: 32 changes nothing.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A layer must lie in 0..31; got " + std::to_string(layer));
        return;
    }
    layer_ = layer;
}

// Owner and marks are set before the component is listed or activated, since lookups such as
// VisitComponents trust the marks.
void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t steps, std::uint64_t lists) {
    Component* c = component.get();
    c->owner_ = this;
    c->steps_ = steps;
    c->lists_ = lists;
    steps_ |= steps;
    lists_ |= lists;
    components_.push_back(std::move(component));
    detail::RuntimeInternal::ListSteps(c);
    if (!activeInHierarchy_ || destroying_) return;  // creation waits for the first activation
    if (Runtime::Current().InBatch())
        detail::RuntimeInternal::OnBecameActive(
            this);  // queues every component; already-awoken ones are no-ops
    else
        detail::RuntimeInternal::ActivateComponent(c);
}

// Rebuilt from zero because a bit may be shared: with steps 1 and 3, losing the second component
// must leave 1, not 0.
void GameObject::RemarkComponents() {
    steps_ = 0;
    lists_ = 0;
    for (const auto& c : components_) {
        steps_ |= c->steps_;
        lists_ |= c->lists_;
    }
}

// Under an inactive parent this changes activeSelf_ alone; the hierarchy flag stays false and no
// steps run.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Transform* p = transform_->parent();
    UpdateActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    // An unchanged flag ends the walk here, as the children depend on nothing else from above.
    if (now == activeInHierarchy_) return;
    // Set before the steps run, so that code they call reads the new state.
    activeInHierarchy_ = now;
    if (now)
        detail::RuntimeInternal::OnBecameActive(this);
    else
        detail::RuntimeInternal::OnBecameInactive(this);
    // Children read their parent's state afresh: a step above may have changed it again. A scratch copy:
    // the steps may re-parent children, and pooled objects come and go every few frames.
    ScratchVector<Transform*> children;
    children->assign(transform_->Children().begin(), transform_->Children().end());
    for (Transform* child : *children) {
        // A step may have moved this child elsewhere; its state then follows its new parent.
        if (child->parent() != transform_) continue;
        child->gameObject()->UpdateActiveInHierarchy(activeInHierarchy_);
    }
}

void Destroy(GameObject* object) {
    if (object) detail::RuntimeInternal::RequestDestroy(object);
}

void Destroy(Component* component) {
    if (component) detail::RuntimeInternal::RequestDestroy(component);
}

void Destroy(GameObject* object, float delaySeconds) {
    if (object) detail::RuntimeInternal::RequestDestroy(object, delaySeconds);
}

}  // namespace platform
