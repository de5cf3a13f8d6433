/*
 * Plays or stops a texture animation to match the state, and reports without waiting for the
 * animation.
 */
#include "world_objects/toggler/MaterialOffsetTogglerVXT.h"

ZOV_REGISTER_COMPONENT(MaterialOffsetTogglerVXT, "MaterialOffsetTogglerVXT")
    .Field("anim", &MaterialOffsetTogglerVXT::anim)
    .Field("reverse", &MaterialOffsetTogglerVXT::reverse);

void MaterialOffsetTogglerVXT::SetState(bool isOpen) {
    auto* a = anim.Get();
    // Without an animation nothing changes, yet Open and Close still report.
    if (!a) return;
    // With reverse true, closing gives false != true and plays, while opening stops.
    if (isOpen != reverse)
        a->Play();
    else
        a->Stop();
}

void MaterialOffsetTogglerVXT::Open(std::function<void()> finish) {
    SetState(true);
    Report(finish);
}

void MaterialOffsetTogglerVXT::Close(std::function<void()> finish) {
    SetState(false);
    Report(finish);
}
