/*
 * Flashes an image by chaining three tweens: Play fades it in, Stay holds it and Disappear fades
 * it out. Each stage starts the next from its completion callback and stores itself in the shared
 * tween handle, so one Kill stops the flash at whatever stage it has reached. With the default
 * times and an unscaled game clock a flash lasts 0.1 + 0.1 + 0.3 = 0.5 s.
 */
#include "screens/widgets/TakeDamageEffectVXT.h"

#include "framework/extensions/CanvasUIExtension.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(TakeDamageEffectVXT, "TakeDamageEffectVXT")
    .Field("effectImage", &TakeDamageEffectVXT::effectImage)
    .Field("timeAppear", &TakeDamageEffectVXT::timeAppear)
    .Field("timeStay", &TakeDamageEffectVXT::timeStay)
    .Field("timeDisapear", &TakeDamageEffectVXT::timeDisapear);

void TakeDamageEffectVXT::Start() {
    // The image starts transparent, so nothing shows before the first flash.
    if (platform::Image* image = effectImage.Get()) ZOVExtension::CanvasUIExtension::SetAlpha(image, 0.0f);
}

void TakeDamageEffectVXT::Update() {
#ifdef ZOV_DEV_SHORTCUTS
    const platform::InputSystem& input = platform::InputSystem::Get();
    if (input.keyboardPresent() && input.GetKey(platform::Key::L)) Play();
#endif
}

// The three stages run on two clocks, so they are chained rather than put in one sequence; `tween` always
// holds the running stage, and each stage is linked to this component.
void TakeDamageEffectVXT::Play() {
    // Stopping the old stage first keeps two tweens from writing the same alpha.
    tween.Kill();
    platform::Image* image = effectImage.Get();
    if (!image) return;
    platform::Handle<TakeDamageEffectVXT> self(this);
    tween = platform::Tween::Fade(image, 1.0f, timeAppear).SetLink(this).OnComplete([self] {
        if (TakeDamageEffectVXT* flash = self.Get()) flash->Stay();
    });
}

void TakeDamageEffectVXT::Stay() {
    platform::Handle<TakeDamageEffectVXT> self(this);
    // The final true selects real time, so the hold runs out even while game time stands still.
    tween = platform::Tween::DelayedCall(
                timeStay,
                [self] {
                    if (TakeDamageEffectVXT* flash = self.Get()) flash->Disappear();
                },
                true)
                .SetLink(this);
}

void TakeDamageEffectVXT::Disappear() {
    if (platform::Image* image = effectImage.Get())
        tween = platform::Tween::Fade(image, 0.0f, timeDisapear).SetLink(this);
}
