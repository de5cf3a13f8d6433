#pragma once
// A linear countdown on a screen text, a world-space text and a fill image (each optional), on the scaled
// clock. A new countdown replaces the running one.

#include <functional>
#include <limits>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ICountDownGroup.h"

// Hour is declared but formats like Second.
enum class TypeTime { Second = 0, Minute = 1, Hour = 2 };

// The economy's lucky boxes reach it through ICountDownGroup.
class CountDownGroupVXT : public platform::RegisteredComponent<CountDownGroupVXT>,
                          public ZOVExtension::GUI::ICountDownGroup {
  public:
    platform::Handle<platform::Image> progressImage;
    platform::Handle<platform::Text> timeText;
    platform::Handle<platform::Text> timeTextMesh;  // under a world-space canvas
    TypeTime typeTime = TypeTime::Second;
    platform::TweenHandle tween;

    // time seconds of game time; finish (may be empty) at the end.
    void CountDown(float time, std::function<void()> finish = {}) override;
    void StopCountDown() override { tween.Kill(); }
    // The text for v seconds left: mm:ss in Minute mode, else v rounded up.
    static std::string Format(float v, TypeTime type);

  private:
    static constexpr int kNothingShown = std::numeric_limits<int>::min();
    // The whole number Format shows for v (truncated in Minute mode, rounded up otherwise).
    static int ShownValue(float v, TypeTime type);
    int shown_ = kNothingShown;
    TypeTime shownType_ = TypeTime::Second;
};
