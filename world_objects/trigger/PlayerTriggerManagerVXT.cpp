#include "world_objects/trigger/PlayerTriggerManagerVXT.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Scratch.h"
#include "platform/physics/Physics.h"
#include "world_objects/trigger/IPlayerEnterTriggerVXT.h"
#include "world_objects/trigger/IPlayerStayTriggerVXT.h"

ZOV_REGISTER_COMPONENT(PlayerTriggerManagerVXT, "PlayerTriggerManagerVXT")
    .Field("player", &PlayerTriggerManagerVXT::player)
    .Field("controller", &PlayerTriggerManagerVXT::controller);

using platform::Collider;
using platform::Component;
using platform::GameObject;
using platform::InstanceId;
using platform::Vector3;

namespace {

// A component or object that is gone or goes at the end of this frame.
bool Gone(const Component* c) {
    return !c || c->IsDestroying() || c->gameObject()->IsDestroying();
}

// Calls f on every live component of the object that is a T, in component order. Walked by index, so a
// handler that adds a component to the object does not invalidate the walk. The trigger interfaces keep
// component lists, so most objects are passed over without a cast.
template <class T, class F>
void ForEach(GameObject* go, F&& f) {
    for (size_t i = 0; i < go->Components().size(); ++i) {
        Component* c = go->Components()[i].get();
        if (Gone(c) || !c->Is<T>()) continue;
        if (T* t = dynamic_cast<T*>(c)) f(c, t);
    }
}

}  // namespace

bool PlayerTriggerManagerVXT::Contains(const std::vector<InstanceId>& ids, InstanceId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool PlayerTriggerManagerVXT::IsStaying(InstanceId id) const {
    return Contains(stayingIds, id);
}

InteractableObjectVXT* PlayerTriggerManagerVXT::GetInteractableObject() const {
    for (const auto& h : interactableObjects)
        if (InteractableObjectVXT* o = h.Get(); o && o->interactable) return o;
    return nullptr;
}

std::vector<Collider*> PlayerTriggerManagerVXT::Overlapse() const {
    std::vector<Collider*> found;
    Overlapse(found);
    return found;
}

void PlayerTriggerManagerVXT::Overlapse(std::vector<Collider*>& out) const {
    out.clear();
    const platform::CharacterController* c = controller.Get();
    if (!c) return;
    // The centre is added without rotation or scale, as the capsule itself stays upright.
    const Vector3 lower = c->transform()->position() + c->center;
    const Vector3 upper = lower + Vector3(0.0f, c->height, 0.0f);
    platform::Physics::OverlapCapsule(lower, upper, c->radius, out);
}

void PlayerTriggerManagerVXT::Check() {
    interactableObjects.clear();
    PlayerVXT* p = player.Get();
    if (!p || !controller) return;
    const bool playerEnabled = p->enabled();
    newIds_.clear();
    newExits_.clear();
    // A scratch list: the check runs every frame, and a handler it calls may check again.
    platform::ScratchVector<Collider*> found;
    Overlapse(*found);
    for (Collider* collider : *found) Dispatch(collider, p, playerEnabled);
    std::swap(stayingIds, newIds_);

    // Exits of the objects left, after every stay and enter of this frame. The list is the previous check's,
    // now in newExits_' place until the swap below.
    std::swap(stayingExits, newExits_);
    const std::vector<PlayerExitData>& previous = newExits_;
    for (size_t i = 0; i < previous.size(); ++i) {
        const PlayerExitData& exit = previous[i];
        if (IsStaying(exit.ID)) continue;
        // An object destroyed since (or going at the end of this frame) is never called.
        const GameObject* main = exit.AttachMain.Get();
        if (!main || main->IsDestroying() || Gone(exit.Trigger.GetComponent())) continue;
        if (IPlayerExitTriggerVXT* t = exit.Trigger.Get()) {
            PlayerVXT* current = player.Get();
            if (!current) break;
            platform::Guarded("player exit trigger", [&] { t->OnPlayerExit(current); });
        }
    }
}

void PlayerTriggerManagerVXT::Dispatch(Collider* collider, PlayerVXT* p, bool playerEnabled) {
    // An earlier handler of this frame may have disabled, deactivated or destroyed it.
    if (!collider || !collider->isActiveAndEnabled() || Gone(collider)) return;
    GameObject* go = collider->gameObject();
    const InstanceId id = go->GetInstanceID();
    newIds_.push_back(id);
    if (playerEnabled) {
        ForEach<IPlayerStayTriggerVXT>(go, [&](Component*, IPlayerStayTriggerVXT* t) {
            platform::Guarded("player stay trigger", [&] { t->OnPlayerStay(p); });
        });
        if (!IsStaying(id) && !Gone(collider)) {
            ForEach<IPlayerEnterTriggerVXT>(go, [&](Component*, IPlayerEnterTriggerVXT* t) {
                platform::Guarded("player enter trigger", [&] { t->OnPlayerEnter(p); });
            });
        }
    }
    if (Gone(collider)) return;
    ForEach<IPlayerExitTriggerVXT>(go, [&](Component* c, IPlayerExitTriggerVXT*) {
        newExits_.push_back(PlayerExitData{platform::InterfaceRef<IPlayerExitTriggerVXT>::Of(c), id, go});
    });
    if (auto* interactable = go->GetComponent<InteractableObjectVXT>())
        interactableObjects.push_back(interactable);
}
