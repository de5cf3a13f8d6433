#include "screens/booster/CountDownGroupVXT.h"

#include <algorithm>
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

int CountDownGroupVXT::ShownValue(float v, TypeTime type) {
    const float whole = type == TypeTime::Minute ? std::trunc(v) : std::ceil(v);
    // Kept inside the int range: a cast outside it is undefined.
    if (std::isnan(whole)) return 0;
    return static_cast<int>(std::clamp(whole, -2.0e9f, 2.0e9f));
}

void CountDownGroupVXT::CountDown(float time, std::function<void()> finish) {
    // A new countdown writes its first value even when the last one ended on the same number.
    shown_ = kNothingShown;
    if (platform::Image* image = progressImage.Get()) image->SetFillAmount(1.0f);
    tween.Kill();
    platform::Handle<CountDownGroupVXT> self(this);
    auto show = [self, time](float v) {
        CountDownGroupVXT* group = self.Get();
        if (!group) return;
        // The text changes once a second: formatting it every frame would allocate in every frame of a
        // wait.
        const int shown = ShownValue(v, group->typeTime);
        if (shown != group->shown_ || group->typeTime != group->shownType_) {
            group->shown_ = shown;
            group->shownType_ = group->typeTime;
            const std::string text = Format(v, group->typeTime);
            if (platform::Text* t = group->timeText.Get()) t->SetText(text);
            if (platform::Text* t = group->timeTextMesh.Get()) t->SetText(text);
        }
        // A zero-length countdown ends empty rather than on 0 / 0.
        if (platform::Image* image = group->progressImage.Get())
            image->SetFillAmount(time > 0.0f ? v / time : 0.0f);
    };
    // The full time shows from the start, not only after the first frame's step.
    show(time);
    tween = platform::Tween::To([time] { return time; }, show, 0.0f, time, this)
                .SetEase(platform::Ease::Linear)
                .SetLink(this)
                .OnComplete([finish = std::move(finish)] {
                    if (finish) finish();
                });
}
