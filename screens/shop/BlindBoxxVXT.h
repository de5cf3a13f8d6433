#pragma once
// The blind-box reveal: the box opens, then the skin inside appears dancing with a spring pop. Real time
// throughout, as the reveal plays over a paused game.

#include <functional>
#include <memory>

#include "characters/graphic/CharacterGraphicVXT.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "play_flow/datas/SkinDataVXT.h"
#include "screens/shop/BlindBoxAnimatorVXT.h"
#include "ui_framework/animation/SpringAnimation.h"

class BlindBoxxVXT : public platform::RegisteredComponent<BlindBoxxVXT> {
  public:
    platform::Handle<BlindBoxAnimatorVXT> blindBox;
    platform::Handle<CharacterGraphicVXT> characterGraphic;
    platform::Handle<ZOVExtension::Animation::SpringAnimation> springAnimation;
    float delayShowSkin = 0.2f;  // seconds after the box has opened
    std::shared_ptr<platform::AudioClip> openSound;
    std::shared_ptr<platform::AudioClip> appearSound;

    // finish runs once, when the skin's pop has ended.
    void Open(const std::shared_ptr<SkinDataVXT>& skin, std::function<void()> finish);
    // Hides the skin and closes the box; a reveal still waiting to show the skin is called off.
    void Close();

  private:
    void OnBoxOpened(std::function<void()> finish);

    platform::TweenHandle showDelay;
};
