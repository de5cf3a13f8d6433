#pragma once
// What the grounds play when they act: a sound through the audio manager and a pooled effect at a point.
// Both do nothing without their clip, template or manager.

#include <memory>

#include "framework/pool/PoolObjects.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/Prefab.h"
#include "platform/math/Vector3.h"
#include "ui_framework/audio/AudioManager.h"

namespace GroundEffects {

inline void PlaySound(const std::shared_ptr<platform::AudioClip>& clip) {
    if (!clip) return;
    if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->PlaySFX(clip);
}

inline void SpawnEffect(const std::shared_ptr<platform::Prefab>& effectTemplate,
                        const platform::Vector3& at) {
    if (!effectTemplate) return;
    ZOVExtension::PoolObjects::Ins()->Spawn<ZOVExtension::RecyclableObject>(effectTemplate, at);
}

}  // namespace GroundEffects
