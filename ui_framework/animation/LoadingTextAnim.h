#pragma once
// "Loading", "Loading.", "Loading..", "Loading..." and round again: `prefix` plus 0 to `loop` copies of
// `parttern`, each shown for `time` seconds of real time. Stop leaves the text as it stands.

#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "ui_framework/animation/LoopingAnim.h"

namespace ZOVExtension::Animation {

class LoadingTextAnim : public LoopingAnim {
  public:
    platform::Handle<platform::Text> mainText;  // the text on this object, found at creation
    std::string prefix = "Loading";
    std::string parttern = ".";
    int loop = 3;       // most copies of the pattern
    float time = 0.5f;  // seconds per step

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;

  protected:
    void Awake() override;

  private:
    platform::Routine IELoading();
    platform::RoutineHandle routine;
};

}  // namespace ZOVExtension::Animation
