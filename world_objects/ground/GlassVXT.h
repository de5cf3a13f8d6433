#pragma once
// A glass floor: the first landing or standing fades it out over timeFade seconds of game time, then it
// breaks (its renderer's object hides, so the player falls through when that is the glass's own object; a
// sound; a pooled shard effect) and comes back timeRegen seconds of real time later, or when the player
// revives. The fade and the return touch one property, shaderColorName, on every material of the
// renderer's own copies; the shared material assets are never changed.
//
// Lifecycle: from its first frame it listens to the player's revive; the fade and the return delay die with
// the object.

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenHandle.h"
#include "world_objects/ground/IGroundObjectVXT.h"

class GlassVXT : public platform::RegisteredComponent<GlassVXT>, public IGroundObjectVXT {
  public:
    platform::Handle<platform::Renderer> _renderer;
    std::shared_ptr<platform::Prefab> brokenGlass;
    float timeFade = 0.3f;   // seconds of game time
    float timeRegen = 0.3f;  // seconds of real time
    std::shared_ptr<platform::AudioClip> breakSound;
    std::string shaderColorName = "_Color";
    bool isBroken = false;
    platform::TweenHandle regenTween;

    void OnPlayerLanded(PlayerVXT*) override { Fade(); }
    void OnPlayerStanding(PlayerVXT*) override { Fade(); }
    bool IsSkipPlayerLanded(PlayerVXT*) override { return false; }

    void Fade();
    void Break();
    // Whole and opaque again: not broken, the renderer's object shown, the fade and the return stopped.
    void ResetRender();
    void OnPlayerRevive() { ResetRender(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    platform::TweenHandle fadeTween_;
};
