#pragma once
// A door, gate or barrier that swings, slides or grows between two poses. Open/Close tween `main` to
// openConfig/closeConfig on game time; SetState poses the toggler's own transform at once.

#include "framework/common/TransformConfigs.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "world_objects/toggler/BaseToggler.h"

class TransformToggler : public platform::RegisteredComponent<TransformToggler, BaseToggler> {
  public:
    platform::Handle<platform::Transform> main;
    // Seconds for the move, rotation and scale; with setSpeedBase the move goes at timeOpen units per
    // second instead (the rotation and scale still take timeOpen seconds).
    float timeOpen = 0.5f;
    bool setSpeedBase = false;
    platform::Ease ease = platform::Ease::Linear;
    TransformConfigs closeConfig;
    TransformConfigs openConfig;

    // Kills the running tweens, then pastes the pose onto this object's own transform (not `main`).
    void SetState(bool isOpen) override;
    // Kill the running tweens without completing them (so a cut move never reports), then tween `main`;
    // report when the move completes.
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;

  protected:
    void OnDestroy() override;

  private:
    void DoTransform(const TransformConfigs& config, std::function<void()> finish);
};
