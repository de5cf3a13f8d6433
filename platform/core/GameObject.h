#pragma once
// Scene objects: a name, a tag, a layer 0..31, an own active flag and an active-in-hierarchy flag, a
// transform (always the first component) and ordered components. Owned by the runtime; keep Handle<> across
// frames, never the pointer.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentLists.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"

namespace platform {

class Transform;
class Runtime;
namespace detail {
struct RuntimeInternal;
}

class GameObject final : public Object {
  public:
    // A new active object at the origin, a root of the active scene (or of the scene being built).
    static GameObject* Create(std::string name = "GameObject");
    // The first active object with this name (roots and children), or null.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

    ~GameObject() override;

    Transform* transform() const { return transform_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Immediate: steps of the affected components run inside this call.
    void SetActive(bool value);

    // Destroy was requested; the object goes at the end of the frame.
    bool IsDestroying() const { return destroying_; }
    bool IsGoing() const override { return destroying_; }
    int SceneId() const { return sceneId_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T* raw = c.get();
        Attach(std::move(c), Component::StepsOf<T>(), detail::ComponentListsOfType<T>(raw));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        T* found = nullptr;
        VisitComponents<T>([&](T* t) {
            found = t;
            return false;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        VisitComponents<T>([&](T* t) {
            out.push_back(t);
            return true;
        });
        return out;
    }
    // Visits what GetComponents lists, in component order, without making the list; `visit(T*)` returns
    // false to stop. Walked by index: a visit may add components to the object (they are visited too).
    template <class T, class Visit>
    void VisitComponents(Visit&& visit) const {
        if constexpr (KeepsComponentList<T>::value) {
            if (const int list = detail::ComponentListOf<T>(); list >= 0) {
                const std::uint64_t bit = std::uint64_t{1} << list;
                if (!(lists_ & bit)) return;
                for (size_t i = 0; i < components_.size(); ++i) {
                    Component* c = components_[i].get();
                    if ((c->lists_ & bit) && !c->IsDestroying() && !visit(detail::ListedAs<T>(c))) return;
                }
                return;
            }
        }
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (auto* t = dynamic_cast<T*>(c); t && !c->IsDestroying() && !visit(t)) return;
        }
    }
    // Some component of the object handles trigger contacts (Component::HandlesTriggers).
    bool HasTriggerHandlers() const { return (steps_ & Component::kTriggerStep) != 0; }
    // Depth-first, this object first; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // The objects of the direct children, in sibling order, and the parent's object (null for a root).
    std::vector<GameObject*> ChildObjects() const;
    GameObject* ParentObject() const;

  private:
    friend class Runtime;
    friend class Transform;
    friend struct detail::RuntimeInternal;

    GameObject();
    void Attach(std::unique_ptr<Component> component, std::uint8_t steps, std::uint64_t lists);
    // The marks of the components left, after one has gone.
    void RemarkComponents();
    void UpdateActiveInHierarchy(bool parentActive);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool gone_ = false;  // destroy steps done, handles retired; freed at the end of the destruction round
    int sceneId_ = 0;
    std::uint64_t createOrder_ = 0;  // creation order, the order of the runtime's object list
    // What its components are, together: their steps' bits and the lists they are on (ComponentLists.h).
    // Never short of the truth; after a component has gone they may say more until RemarkComponents.
    std::uint8_t steps_ = 0;
    std::uint64_t lists_ = 0;
};

// Deferred to the end of the frame (the object and its descendants, or one component).
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys after a delay of game time.
void Destroy(GameObject* object, float delaySeconds);

}  // namespace platform

namespace platform {

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

template <class T>
bool Component::Is() const {
    if constexpr (KeepsComponentList<T>::value)
        if (const int list = detail::ComponentListOf<T>(); list >= 0) return (lists_ >> list) & 1u;
    return dynamic_cast<const T*>(this) != nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (GameObject* child : ChildObjects())
        if (auto* t = child->template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (GameObject* child : ChildObjects())
        for (auto* t : child->template GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace platform

#include "platform/core/Transform.h"
