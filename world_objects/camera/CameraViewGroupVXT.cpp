#include "world_objects/camera/CameraViewGroupVXT.h"

#include "characters/player/PlayerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"

ZOV_REGISTER_COMPONENT(CameraViewGroupVXT, "CameraViewGroupVXT")
    .Field("viewPoints", &CameraViewGroupVXT::viewPoints);

namespace {

PlayerVXT* ThePlayer() {
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    return gameplay ? dynamic_cast<PlayerVXT*>(gameplay->Player()) : nullptr;
}

}  // namespace

void CameraViewGroupVXT::View() {
    StartCoroutine(IEView());
}

platform::Routine CameraViewGroupVXT::IEView() {
    viewing_ = true;
    if (PlayerVXT* player = ThePlayer()) player->IsActivated = false;
    for (const auto& h : viewPoints) {
        CameraViewPointVXT* point = h.Get();
        if (!point) continue;
        // The point's routine runs on this group, so a point hidden mid-shot does not stop the sequence.
        co_await point->IEView();
    }
    viewing_ = false;
    GiveThePlayerBack(false);
}

void CameraViewGroupVXT::OnDisable() {
    // Deactivation (and destruction, which deactivates first) stops the routine: its end never comes.
    if (!viewing_) return;
    viewing_ = false;
    GiveThePlayerBack(true);
}

void CameraViewGroupVXT::GiveThePlayerBack(bool cutShort) {
    // Its world left: the loader has parked the player and brings it back (and the camera onto it, at its
    // new house) at the end of the load; activating it now would let it move while parked.
    const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    if (cutShort && loader && loader->IsLoading()) return;
    if (PlayerVXT* player = ThePlayer()) {
        player->IsActivated = true;
        player->ActiveIfAlive();
    }
}
