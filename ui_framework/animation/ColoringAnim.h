#pragma once
// Walks a colour list for ever on the image of its object: each colour in `timeDo` seconds of game time,
// linear. An empty list ends the walk (instead of spinning within one frame).

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "ui_framework/animation/LoopingAnim.h"

namespace ZOVExtension::Animation {

class ColoringAnim : public LoopingAnim {
  public:
    float timeDo = 1.0f;
    std::vector<platform::Color> colors;

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;
    std::string TweenId() const { return "ColoringAnim" + std::to_string(GetInstanceID()); }

  protected:
    void Awake() override { image = GetComponent<platform::Image>(); }

  private:
    platform::Routine IEColoring();
    platform::Handle<platform::Image> image;
    platform::RoutineHandle routine;
};

}  // namespace ZOVExtension::Animation
