/*
 * Start looks up the line once, and Update moves its material's texture offset by the frame's
 * share of speed.
 */
#include "world_objects/tutorial/LineOffsetAnimationVXT.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"

ZOV_REGISTER_COMPONENT(LineOffsetAnimationVXT, "LineOffsetAnimationVXT")
    .Field("speed", &LineOffsetAnimationVXT::speed);

void LineOffsetAnimationVXT::Start() {
    line = GetComponent<platform::LineRenderer>();
}

void LineOffsetAnimationVXT::Update() {
    platform::LineRenderer* l = line.Get();
    platform::Material* m = l ? l->material() : nullptr;
    if (!m) return;
    platform::Vector2 offset = m->mainTextureOffset();
    // At speed 2 a frame of 0.02 seconds adds 0.04 to x; y is kept.
    offset.x += speed * platform::Time::deltaTime();
    m->SetMainTextureOffset(offset);
}
