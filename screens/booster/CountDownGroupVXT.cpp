#include "screens/booster/CountDownGroupVXT.h"

#include <cmath>

#include "framework/extensions/DateTimeExtension.h"
#include "platform/core/Format.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(CountDownGroupVXT, "CountDownGroupVXT")
    .Field("progressImage", &CountDownGroupVXT::progressImage)
    .Field("timeText", &CountDownGroupVXT::timeText)
    .Field("timeTextMesh", &CountDownGroupVXT::timeTextMesh)
    .Field("typeTime", &CountDownGroupVXT::typeTime);

std::string CountDownGroupVXT::Format(float v, TypeTime type) {
    if (type == TypeTime::Minute) return ZOVExtension::DateTimeExtension::ToMinuteFormat(v);
    return platform::Format("{0}", static_cast<int>(std::ceil(v)));
}

void CountDownGroupVXT::CountDown(float time, std::function<void()> finish) {
    if (platform::Image* image = progressImage.Get()) image->SetFillAmount(1.0f);
    tween.Kill();
    platform::Handle<CountDownGroupVXT> self(this);
    tween = platform::Tween::To([time] { return time; },
                                [self, time](float v) {
                                    CountDownGroupVXT* group = self.Get();
                                    if (!group) return;
                                    const std::string text = Format(v, group->typeTime);
                                    if (platform::Text* t = group->timeText.Get()) t->SetText(text);
                                    if (platform::Text* t = group->timeTextMesh.Get()) t->SetText(text);
                                    // A zero-length countdown ends empty rather than on 0 / 0.
                                    if (platform::Image* image = group->progressImage.Get())
                                        image->SetFillAmount(time > 0.0f ? v / time : 0.0f);
                                },
                                0.0f, time, this)
                .SetEase(platform::Ease::Linear)
                .SetLink(this)
                .OnComplete([finish = std::move(finish)] {
                    if (finish) finish();
                });
}
