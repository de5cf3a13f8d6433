#include "screens/play/GlidingTimerVXT.h"

#include <cmath>

#include "characters/player/PlayerVXT.h"
#include "screens/play/PlayGUIVXT.h"

ZOV_REGISTER_COMPONENT(GlidingTimerVXT, "GlidingTimerVXT").Field("fillImage", &GlidingTimerVXT::fillImage);

void GlidingTimerVXT::Update() {
    platform::Image* image = fillImage.Get();
    if (!image) return;
    const PlayerVXT* player = PlayGUIVXT::Player();
    const float fill = player ? player->GlidingFill() : 0.0f;
    // A ratio that is not a number (no maximum glide time) reads as empty; the image would keep NaN.
    image->SetFillAmount(std::isnan(fill) ? 0.0f : fill);
}
