#pragma once
// A reward burst: icons jump out around a point of the canvas and fly into the bar's icon, which pulses at
// each arrival. Icons come from the pool, fly under the bar's object on real time, and go back to the pool
// on arrival. When the bar is hidden or destroyed mid-burst its icons go back to the pool at once and
// nothing more of that burst runs (no arrival, no finish).

#include <functional>
#include <memory>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/ui/Image.h"
#include "ui_framework/widgets/JumpIcon.h"

namespace ZOVExtension::UI {

class GetPointBar : public platform::RegisteredComponent<GetPointBar> {
  public:
    platform::Handle<platform::Image> target;  // the icon the burst flies to, and that pulses
    float jumpPower = 50.0f;                   // height of each icon's jump
    float jumpRange = 100.0f;                  // half-width of the random landing square (x and y)
    platform::Handle<JumpIcon> iconTemplate;
    float timeIncrease = 0.15f;        // extra flight seconds per icon index
    float totalTimeRoot = 1.0f;        // flight seconds of the first icon
    platform::SequenceHandle iconSeq;  // the running pulse

    // Flies `quantities` icons from `position` (a world position on the canvas) into the bar. stepFinish
    // runs at each arrival, finish once after the last (at once for 0 icons). Either may be empty.
    void Get(int quantities, const platform::Vector3& position, std::function<void()> stepFinish = {},
             std::function<void()> finish = {});
    // Icons of running bursts still in the air.
    int IconsInFlight() const { return static_cast<int>(flights_.size()); }

  protected:
    void OnDisable() override;

  private:
    struct Flight {
        platform::Handle<JumpIcon> icon;
        platform::SequenceHandle tween;
    };
    platform::Routine IEGet(int quantities, platform::Vector3 position, std::function<void()> stepFinish,
                            std::function<void()> finish);
    void Launch(int index, const platform::Vector3& position, const std::shared_ptr<int>& waiting,
                const std::function<void()>& stepFinish);
    void Arrive(const platform::Handle<JumpIcon>& icon);
    void Pulse();

    std::vector<Flight> flights_;
};

}  // namespace ZOVExtension::UI
