/*
 * Awake looks up the renderer and the property id once; Update then writes the colour for the
 * current game time, and does nothing without a renderer.
 */
#include "world_objects/theme/RainbowEmission.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Shader.h"

ZOV_REGISTER_COMPONENT(RainbowEmission, "RainbowEmission")
    .Field("speed", &RainbowEmission::speed)
    .Field("intensity", &RainbowEmission::intensity)
    .Field("saturation", &RainbowEmission::saturation)
    .Field("value", &RainbowEmission::value);

void RainbowEmission::Awake() {
    renderer_ = GetComponent<platform::Renderer>();
    emissionId_ = platform::Shader::PropertyToID("_EmissionColor");
}

platform::Color RainbowEmission::ColorAt(float gameSeconds) const {
    const float turns = gameSeconds * speed;
    // Keeps only the fraction of a turn: at speed 0.5, 2.5 seconds make 1.25 turns and a hue of
    // 0.25.
    const float h = platform::Mathf::Clamp01(turns - std::floor(turns));
    return platform::Color::HSVToRGB(h, saturation, value, true) * intensity;
}

void RainbowEmission::Update() {
    platform::Renderer* r = renderer_.Get();
    if (!r) return;
    // Read first so that other properties set on the renderer survive the write back.
    r->GetPropertyBlock(block_);
    block_.SetColor(emissionId_, ColorAt(platform::Time::time()));
    r->SetPropertyBlock(block_);
}
