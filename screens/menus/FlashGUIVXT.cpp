/*
 * Plays the flash as one tween sequence held in sequence_, so a new flash has a single handle to
 * kill.
 */
#include "screens/menus/FlashGUIVXT.h"

#include "platform/core/Guard.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(FlashGUIVXT, "FlashGUIVXT")
    .Field("timeFadeIn", &FlashGUIVXT::timeFadeIn)
    .Field("timeStay", &FlashGUIVXT::timeStay)
    .Field("timeFadeOut", &FlashGUIVXT::timeFadeOut)
    .Field("fadeImage", &FlashGUIVXT::fadeImage);

void FlashGUIVXT::Fade(std::function<void()> finish) {
    sequence_.Kill();
    platform::Image* image = fadeImage.Get();
    // With no picture to fade, finish still runs and the screen still closes, so the caller's flow
    // goes on.
    if (!image) {
        if (finish) platform::Guarded("flash finish", finish);
        Close();
        return;
    }
    platform::Color clear = image->color();
    // Only alpha is reset: the picture keeps its tint and fades in from clear even after an
    // interrupted flash.
    clear.a = 0.0f;
    image->SetColor(clear);
    sequence_ = platform::Tween::Sequence();
    // With the default times, finish runs at 0.2 + 0.2 = 0.4 s and the screen closes at 0.7 s.
    sequence_.Append(platform::Tween::Fade(image, 1.0f, timeFadeIn).SetEase(platform::Ease::Linear))
        .AppendInterval(timeStay)
        .AppendCallback([finish = std::move(finish)] {
            if (finish) finish();
        })
        .Append(platform::Tween::Fade(image, 0.0f, timeFadeOut).SetEase(platform::Ease::Linear))
        .AppendCallback([this] { Close(); });
    sequence_.SetUpdate(true).SetLink(this);
}
