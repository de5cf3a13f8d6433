/*
 * Advances a hue with game time and colours a label with it, turning the hue into a colour through
 * six linear sectors of the wheel.
 */
#include "economy/workers/HueText.h"

#include <cmath>

#include "platform/core/Time.h"

ZOV_REGISTER_COMPONENT(HueText, "HueText")
    .Field("text", &HueText::text)
    .Field("speed", &HueText::speed)
    .Field("hue", &HueText::hue);

platform::Color HueText::HueColor(float h) {
    // Only the fraction of h counts: 0.25 gives sector 1.5, so i = 1, f = q = 0.5 and the colour
    // (0.5, 1, 0).
    const float sector = (h - std::floor(h)) * 6.0f;
    // The remainder brings a sector rounded up to 6 back to red.
    const int i = static_cast<int>(sector) % 6;
    const float f = sector - std::floor(sector);
    const float q = 1.0f - f;
    switch (i) {
        case 0:
            return {1.0f, f, 0.0f, 1.0f};
        case 1:
            return {q, 1.0f, 0.0f, 1.0f};
        case 2:
            return {0.0f, 1.0f, f, 1.0f};
        case 3:
            return {0.0f, q, 1.0f, 1.0f};
        case 4:
            return {f, 0.0f, 1.0f, 1.0f};
        default:
            return {1.0f, 0.0f, q, 1.0f};
    }
}

void HueText::Update() {
    hue += platform::Time::deltaTime() * speed;
    if (hue > 1.0f) hue -= 1.0f;
    if (platform::Text* t = text.Get()) t->SetColor(HueColor(hue));
}
