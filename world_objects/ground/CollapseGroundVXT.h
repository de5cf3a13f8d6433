#pragma once
// A floor that gives way under the player: the first contact (landing, standing, or the engine's trigger
// contact) collapses it through its toggler (closed: intact, open: collapsed), at once or after shaking in
// place for timeShake seconds of game time. With autoRespawn it is whole again timeRespawn seconds of real
// time later (so also behind a pause screen), and on every replay.
//
// Lifecycle: from its first frame it listens to the gameplay manager's replay; a respawn or a replay cuts a
// running shake short and puts the floor back where the shake began. The shake and the respawn delay die
// with the object.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "world_objects/ground/IGroundObjectVXT.h"
#include "world_objects/toggler/BaseToggler.h"
#include "world_objects/trigger/PlayerTriggerVXT.h"

class CollapseGroundVXT : public platform::RegisteredComponent<CollapseGroundVXT, PlayerTriggerVXT>,
                          public IGroundObjectVXT {
  public:
    platform::Handle<BaseToggler> toggler;
    bool autoRespawn = true;
    float timeRespawn = 4.0f;  // seconds of real time
    bool shakeBeforeCollapse = false;
    float timeShake = 1.0f;  // seconds of game time
    float shakeStrength = 0.3f;
    int vibrato = 20;
    std::shared_ptr<platform::AudioClip> collapseSound;
    platform::TweenHandle shakeTween;
    platform::TweenHandle respawnTween;
    bool isCollapsed = false;

    void OnPlayerEnter(PlayerVXT* player) override;
    void OnPlayerLanded(PlayerVXT* player) override;
    void OnPlayerStanding(PlayerVXT* player) override;
    bool IsSkipPlayerLanded(PlayerVXT*) override { return false; }
    // Whole again: no longer collapsed, the shake and the respawn delay stopped, the toggler closed.
    void Respawn();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Touch();
    void Collapse();
    void StopShake();
    platform::Vector3 shakeOrigin_;
};
