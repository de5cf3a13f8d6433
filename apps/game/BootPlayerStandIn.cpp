/*
 * Passes drags from the touch panel to the rotator as they arrive and turns it once per frame,
 * skipping either step when the rotator handle is empty.
 */
#include "apps/game/BootPlayerStandIn.h"

#include "screens/widgets/UITouchPanelVXT.h"

namespace game {

ZOV_REGISTER_COMPONENT(BootPlayerStandIn, "BootPlayerStandIn").Field("rotator", &BootPlayerStandIn::rotator);

void BootPlayerStandIn::Start() {
    Own(UITouchPanelVXT::OnChangeInput.Subscribe([this](platform::Vector2 delta) {
        if (RotatorVXT* r = rotator.Get()) r->UpdateInput(delta);
    }));
}

void BootPlayerStandIn::Update() {
    if (RotatorVXT* r = rotator.Get()) r->UpdateRotation();
}

}  // namespace game
