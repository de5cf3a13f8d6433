#include "ui_framework/animation/MaterialOffsetAnim.h"

#include "platform/core/Time.h"

namespace ZOVExtension::Animation {

void MaterialOffsetAnim::Update() {
    if (!isPlaying) return;
    platform::Renderer* r = target.Get();
    if (!r) return;
    // The renderer's own copy: scrolling the shared asset would move every belt that uses it.
    platform::Material* m = r->material();
    m->SetMainTextureOffset(m->mainTextureOffset() + deltaSpeed * platform::Time::deltaTime());
}

}  // namespace ZOVExtension::Animation
