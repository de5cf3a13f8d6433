/*
 * Objects circulate between use and a queue chosen by pool name. GetNewObject takes the oldest
 * parked object or copies the template, and Destroy parks it again through Enqueue. Content
 * templates first go through LiveTemplateOf, which builds and caches a live one. IsInPool marks
 * which side an object is on and has to change together with the queue.
 */
#include "framework/pool/PoolObjects.h"

#include <vector>

#include "platform/content/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace ZOVExtension {
namespace {

// Gone, or going at the end of this frame: either way not something to hand out.
bool IsDead(RecyclableObject* obj) {
    return !obj || obj->IsDestroying() || obj->gameObject()->IsDestroying();
}

}  // namespace

platform::Handle<RecyclableObject> PoolObjects::Dequeue(std::string_view name) {
    auto it = instantiatedObjects.find(name);
    if (it == instantiatedObjects.end() || it->second.empty()) return {};
    return it->second.pop();
}

RecyclableObject* PoolObjects::GetNewObject(RecyclableObject* templ) {
    if (IsDead(templ)) {
        platform::Log::Error("PoolObjects: the template is none");
        return nullptr;
    }
    const std::string_view name = templ->PoolName();
    // One entry is taken per call: if it is dead a copy is made, and the entries behind it wait
    // for later calls.
    RecyclableObject* obj = Dequeue(name).Get();
    if (IsDead(obj)) {
        // A destroyed object taken from the queue is simply dropped.
        platform::GameObject* source = templ->gameObject();
        const platform::Transform* st = source->transform();
        platform::GameObject* copy = platform::Instantiate(source, nullptr, st->position(), st->rotation());
        if (!copy) return nullptr;
        // The copy's counterpart of the template component (an object may carry several).
        const auto originals = source->GetComponents<RecyclableObject>();
        const auto copies = copy->GetComponents<RecyclableObject>();
        obj = nullptr;
        // Components are paired by index: if the template is the second RecyclableObject on the
        // source, the second one on the copy is used.
        for (size_t i = 0; i < originals.size() && i < copies.size(); ++i)
            if (originals[i] == templ) obj = copies[i];
        if (!obj) return nullptr;
        // Without this, a copy with an empty poolName would be parked under its own object name
        // and not be found by this template's next request.
        obj->SetPoolName(std::string(name));
    }
    obj->gameObject()->SetActive(true);
    // Cleared before OnSpawn because Recycle returns early while it is set, so an override could
    // not recycle the object at once.
    obj->IsInPool = false;
    obj->OnSpawn();
    return obj;
}

RecyclableObject* PoolObjects::GetNewObject(const std::shared_ptr<platform::Prefab>& templ) {
    RecyclableObject* live = LiveTemplateOf(templ);
    return live ? GetNewObject(live) : nullptr;
}

RecyclableObject* PoolObjects::LiveTemplateOf(const std::shared_ptr<platform::Prefab>& templ) {
    if (!templ) {
        platform::Log::Error("PoolObjects: the template is none");
        return nullptr;
    }
    // Creates an empty entry on first use. After a failed build the entry stays without a live
    // object, so the next call tries again.
    ContentTemplate& entry = contentTemplates[templ.get()];
    if (RecyclableObject* live = entry.live.Get(); !IsDead(live)) return live;
    entry.prefab = templ;
    if (!templateHolder) {
        // Inactive, so the built templates stay inert: no creation steps, no routines.
        platform::GameObject* holder = platform::GameObject::Create("Templates");
        holder->SetActive(false);
        holder->transform()->SetParent(transform(), false);
        templateHolder = holder;
    }
    platform::GameObject* built = platform::Instantiate(templ, templateHolder->transform());
    if (!built) return nullptr;
    RecyclableObject* live = built->GetComponent<RecyclableObject>();
    if (!live) {
        platform::Log::Error("PoolObjects: template '" + templ->contentPath() + "' has no RecyclableObject");
        platform::Destroy(built);
        return nullptr;
    }
    entry.live = live;
    return live;
}

void PoolObjects::Destroy(RecyclableObject* obj) {
    if (!obj || obj->IsInPool) return;
    // The flag guards against queueing an object twice, which would hand it to two users at once.
    obj->IsInPool = true;
    obj->gameObject()->SetActive(false);
    obj->transform()->SetParent(transform(), true);
    Enqueue(obj);
}

void PoolObjects::Enqueue(RecyclableObject* obj) {
    // The name is read at parking time, so an object renamed since it was spawned goes to the new
    // name's queue.
    const std::string_view name = obj->PoolName();
    auto it = instantiatedObjects.find(name);
    if (it == instantiatedObjects.end()) it = instantiatedObjects.emplace(std::string(name), Queue()).first;
    it->second.push(obj);
}

}  // namespace ZOVExtension
