/*
 * Shows one of two objects and hides the other, either directly or from a delayed call. Open and
 * Close queue the change under the toggler's tween id, and a new request first kills the one
 * queued before it, so at most one is pending. The swap and the report both happen inside the
 * delayed call and are lost with it when it is killed.
 */
#include "world_objects/toggler/OnOffGroupToggler.h"

#include "platform/tween/Tween.h"
#include "ui_framework/audio/AudioManager.h"

ZOV_REGISTER_COMPONENT(OnOffGroupToggler, "OnOffGroupToggler")
    .Field("onGroup", &OnOffGroupToggler::onGroup)
    .Field("offGroup", &OnOffGroupToggler::offGroup)
    .Field("timeDelay", &OnOffGroupToggler::timeDelay)
    .Field("openEffect", &OnOffGroupToggler::openEffect)
    .Field("openSound", &OnOffGroupToggler::openSound);

void OnOffGroupToggler::Apply(bool isOpen) {
    // The groups are handled separately, so a toggler with just one of them still works.
    if (platform::GameObject* on = onGroup.Get()) on->SetActive(isOpen);
    if (platform::GameObject* off = offGroup.Get()) off->SetActive(!isOpen);
}

void OnOffGroupToggler::SetState(bool isOpen) {
    platform::Tween::Kill(TweenId());
    Apply(isOpen);
}

void OnOffGroupToggler::Open(std::function<void()> finish) {
    platform::Tween::Kill(TweenId());
    platform::Tween::DelayedCall(
        timeDelay,
        [this, finish = std::move(finish)] {
            // Both the clip and the audio manager may be absent; the swap goes ahead silently
            // then.
            if (openSound)
                if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->PlaySFX(openSound);
            Apply(true);
            Report(finish);
            // Played after the swap, so an effect placed inside onGroup has an active parent by
            // then.
            if (platform::ParticleSystem* effect = openEffect.Get()) effect->Play();
        },
        true)
        .SetId(TweenId())
        .SetLink(this);
}

void OnOffGroupToggler::Close(std::function<void()> finish) {
    platform::Tween::Kill(TweenId());
    platform::Tween::DelayedCall(
        timeDelay,
        [this, finish = std::move(finish)] {
            Apply(false);
            Report(finish);
        },
        true)
        .SetId(TweenId())
        .SetLink(this);
}

void OnOffGroupToggler::OnDestroy() {
    // The pending callback captures this, so it must not outlive the toggler.
    platform::Tween::Kill(TweenId());
}
