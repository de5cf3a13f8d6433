/*
 * Runs a countdown that drives a text, its colour and a fill image from one tweened value, the
 * seconds left. CountDown shows the object and starts the tween; completion or StopCountDown hides
 * it again. The callbacks reach the component through a handle, so they do nothing to it once it
 * is gone.
 */
#include "screens/widgets/TimeCounterVXT.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(TimeCounterVXT, "TimeCounterVXT")
    .Field("text", &TimeCounterVXT::text)
    .Field("warningColor", &TimeCounterVXT::warningColor)
    .Field("progressImage", &TimeCounterVXT::progressImage);

void TimeCounterVXT::CountDown(float time, std::function<void()> finish) {
    gameObject()->SetActive(true);
    tween.Kill();
    platform::Handle<TimeCounterVXT> self(this);
    tween = platform::Tween::To(
                [time] { return time; },
                [self, time](float v) {
                    TimeCounterVXT* counter = self.Get();
                    if (!counter) return;
                    if (platform::Text* t = counter->text.Get()) {
                        t->SetText(platform::Format("{0}", static_cast<int>(std::ceil(v))));
                        // The colour follows the exact value, not the rounded text: 3.2 s left
                        // reads 4 in white, and 2.5 s left of 10 reads 3 in the warning colour
                        // with the fill at 0.25.
                        t->SetColor(v > kWarningSeconds ? platform::Color::White() : counter->warningColor);
                    }
                    // A zero-length countdown ends empty rather than on 0 / 0.
                    if (platform::Image* image = counter->progressImage.Get())
                        image->SetFillAmount(time > 0.0f ? v / time : 0.0f);
                },
                0.0f, time, this)
                .SetEase(platform::Ease::Linear)
                .SetLink(this)
                .OnComplete([self, finish = std::move(finish)] {
                    // Hiding comes before finish, so a finish that starts another countdown leaves
                    // the badge visible.
                    if (TimeCounterVXT* counter = self.Get()) counter->gameObject()->SetActive(false);
                    if (finish) finish();
                });
}

// Ends the count early; the finish step belongs to the killed tween and does not run.
void TimeCounterVXT::StopCountDown() {
    tween.Kill();
    gameObject()->SetActive(false);
}
