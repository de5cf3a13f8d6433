/*
 * Tweens a number from the given time to 0 and writes it to a text, then runs an optional end
 * step. A new call kills the tween before it, so one countdown at a time writes the text.
 */
#include "screens/widgets/TextCountdownVXT.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(TextCountdownVXT, "TextCountdownVXT").Field("timeText", &TextCountdownVXT::timeText);

void TextCountdownVXT::CountDown(float time, std::function<void()> finish) {
    tween.Kill();
    platform::Handle<platform::Text> text = timeText;
    tween = platform::Tween::To([time] { return time; },
                                [text](float v) {
                                    // Rounding up turns 2.3 into 3 and keeps 0 for the very end.
                                    if (platform::Text* t = text.Get())
                                        t->SetText(platform::Format("{0}", static_cast<int>(std::ceil(v))));
                                },
                                0.0f, time, this)
                .SetEase(platform::Ease::Linear)
                .SetLink(this)
                .OnComplete([finish = std::move(finish)] {
                    if (finish) finish();
                });
}
