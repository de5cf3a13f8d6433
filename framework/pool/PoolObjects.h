#pragma once
// The object pool: one first-in-first-out queue of parked objects per pool name. The pool never destroys
// an object and no pool has a size limit. Parked objects are inactive children of the pool's own object,
// which survives scene loads.
//
// A template is either a live object (a RecyclableObject on an object kept as a template, often inactive)
// or a content template (Prefab). A content template is built once, inactive, under the pool's object and
// that copy then serves as its live template, so both kinds share one path. Copies take the template's
// PoolName, so they come back to the template's queue whatever their own names.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/common/AutoInstantiateSingletonZOV.h"
#include "framework/data_structures/FrontQueue.h"
#include "framework/pool/RecyclableObject.h"
#include "platform/content/Prefab.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace ZOVExtension {

class PoolObjects : public AutoInstantiateSingletonZOV<PoolObjects> {
  public:
    static constexpr std::string_view ClassName = "PoolObjects";

    // A parked object of the template's pool, or a new copy; activated, IsInPool false, OnSpawn run.
    // Null (logged) when the template is none or cannot be copied. Valid for this frame.
    RecyclableObject* GetNewObject(RecyclableObject* templ);
    RecyclableObject* GetNewObject(const std::shared_ptr<platform::Prefab>& templ);
    // The oldest parked object of the pool, or null. It may have been destroyed since it was parked: the
    // caller checks (GetNewObject drops such an object and makes a fresh copy).
    platform::Handle<RecyclableObject> Dequeue(std::string_view poolName);
    // Parks: IsInPool, deactivated, under the pool's object (world pose kept), enqueued. Nothing when
    // already parked.
    void Destroy(RecyclableObject* obj);
    void Enqueue(RecyclableObject* obj);

    // The spawn forms; each returns the object as a T, or null when it is not one. OnSpawn has already run
    // when the object is placed.
    // A reused object stays where it was parked; a new copy where it was made.
    template <class T, class Template>
    T* Spawn(const Template& templ) {
        return dynamic_cast<T*>(GetNewObject(templ));
    }
    // Under parent when it is alive (world pose kept during the change), then zero local position and
    // rotation.
    template <class T, class Template>
    T* Spawn(const Template& templ, platform::Handle<platform::Transform> parent) {
        RecyclableObject* obj = GetNewObject(templ);
        if (!obj) return nullptr;
        platform::Transform* t = obj->transform();
        if (platform::Transform* p = parent.Get()) t->SetParent(p, true);
        t->SetLocalPosition(platform::Vector3::Zero());
        t->SetLocalEulerAngles(platform::Vector3::Zero());
        return dynamic_cast<T*>(obj);
    }
    template <class T, class Template>
    T* Spawn(const Template& templ, const platform::Vector3& position) {
        RecyclableObject* obj = GetNewObject(templ);
        if (!obj) return nullptr;
        obj->transform()->SetPosition(position);
        return dynamic_cast<T*>(obj);
    }
    template <class T, class Template>
    T* Spawn(const Template& templ, const platform::Vector3& position, const platform::Quaternion& rotation) {
        RecyclableObject* obj = GetNewObject(templ);
        if (!obj) return nullptr;
        obj->transform()->SetPositionAndRotation(position, rotation);
        return dynamic_cast<T*>(obj);
    }

  private:
    RecyclableObject* LiveTemplateOf(const std::shared_ptr<platform::Prefab>& templ);

    // A pool's parked objects, oldest first.
    using Queue = FrontQueue<platform::Handle<RecyclableObject>>;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, Queue, NameHash, std::equal_to<>> instantiatedObjects;
    struct ContentTemplate {
        std::shared_ptr<platform::Prefab> prefab;  // held so that the key's address is never reused
        platform::Handle<RecyclableObject> live;
    };
    std::unordered_map<const platform::Prefab*, ContentTemplate> contentTemplates;
    platform::Handle<platform::GameObject> templateHolder;
};

}  // namespace ZOVExtension
