#pragma once
// The play flow's requests to the camera rig. The rotator (characters) and the camera controller
// (world_objects) sit in higher layers, so they subscribe to these events and the play flow raises them.

#include "platform/core/Event.h"

struct PlayFlowCamera {
    // The rotator's Refocus(smooth): play starts.
    static inline platform::Event<bool> OnRefocus;
    // The rotator's ResetAngle(): the player was placed at its house.
    static inline platform::Event<> OnResetAngle;
    // The camera controller's ActiveCamera(active): a world load brings the camera back.
    static inline platform::Event<bool> OnActiveCamera;
};
