#pragma once
// The tween manager: a frame system (update phase 6) that advances every tween once per frame, in
// creation order. A tween created during that pass gets its first update in the next frame's pass; one
// created earlier in the frame (component updates, routines) gets it in this frame's pass. The first
// update captures the start values and already advances the tween by that frame's delta.
//
// One manager per runtime, added on first use by Get(). Destroyed with the runtime; handles then read as
// ended.

#include <memory>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"

namespace platform {

class TweenManager final : public FrameSystem {
  public:
    TweenManager();
    ~TweenManager() override;

    // The current runtime's manager, created and added to it on first use.
    static TweenManager& Get();
    // Null when none exists (no runtime, or no tween made yet).
    static TweenManager* TryGet();

    TweenHandle Add(std::shared_ptr<detail::TweenState> state);
    void Update() override;

    // Kill / complete every top-level tween with this id (or target); return how many.
    int Kill(const TweenId& id, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    int Complete(const TweenId& id);
    void KillAll();
    bool IsTweening(const TweenId& id) const;
    // Top-level tweens and sequences not yet ended.
    int ActiveCount() const;

  private:
    void Advance(detail::TweenState& s);
    void Compact();

    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
    bool updating_ = false;
};

}  // namespace platform
