/*
 * Moves a texture offset a little each frame while isPlaying is set. Play and Stop flip that flag
 * and nothing else, so a stop keeps the offset reached and a later Play goes on from there.
 */
#include "ui_framework/animation/MaterialOffsetAnim.h"

#include "platform/content/TypeRegistry.h"
#include "platform/core/Time.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::Animation::MaterialOffsetAnim, "MaterialOffsetAnim")
    .Field("autoPlay", &ZOVExtension::Animation::MaterialOffsetAnim::autoPlay)
    .Field("startInEnable", &ZOVExtension::Animation::MaterialOffsetAnim::startInEnable)
    .Field("deltaSpeed", &ZOVExtension::Animation::MaterialOffsetAnim::deltaSpeed)
    .Field("isPlaying", &ZOVExtension::Animation::MaterialOffsetAnim::isPlaying);

namespace ZOVExtension::Animation {

void MaterialOffsetAnim::Update() {
    if (!isPlaying) return;
    platform::Renderer* r = target.Get();
    if (!r) return;
    // The renderer's own copy: scrolling the shared asset would move every belt that uses it.
    platform::Material* m = r->material();
    // Scaling by the frame time makes the speed independent of the frame rate: a deltaSpeed of 0.5
    // over a 0.02 s frame adds 0.01.
    m->SetMainTextureOffset(m->mainTextureOffset() + deltaSpeed * platform::Time::deltaTime());
}

}  // namespace ZOVExtension::Animation
