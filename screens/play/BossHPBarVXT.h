#pragma once
// The boss's hit-point bar: hidden until a boss fight starts, full at the start, sliding towards the boss's
// share of hit points left (scaled clock), hidden again when the fight ends.
//
// The boss's OnStartAttack, OnEndAttack and OnUpdateHP drive Show, Close and UpdateHP.

#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/animation/BaseGraphicAnim.h"

class BossHPBarVXT : public platform::RegisteredComponent<BossHPBarVXT> {
  public:
    platform::Handle<platform::Text> nameText;
    platform::Handle<platform::Image> progressImage;
    // Share of the remaining distance to the target covered per second.
    float updateSpeed = 5.0f;
    // Not played by the screen's own show and hide (it must not be collected by the screen animator).
    platform::Handle<ZOVExtension::Animation::BaseGraphicAnim> anim;
    // The target fill, 0..1.
    float hp = 1.0f;

    // Visible, the boss's name, target and fill full.
    void Show(const std::string& bossName);
    void Close();
    // The target becomes current / total; a total of 0 (or less) is an empty bar, never 0/0.
    void UpdateHP(int current, int total);

  protected:
    void Start() override;
    void Update() override;
};
