#pragma once
// The restart confirmation: its button closes it and restarts the whole game (the store is wiped but the
// owned skins, and play starts anew in the first world).

#include <string_view>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "ui_framework/gui/BasePauseGUI.h"

class RestartGameGUIPVXT
    : public platform::RegisteredComponent<RestartGameGUIPVXT, ZOVExtension::GUI::BasePauseGUI> {
  public:
    static constexpr std::string_view ClassName = "RestartGameGUIPVXT";

    platform::Handle<platform::Button> restartGameButton;

    void SetUp() override;
    void RestartGame();
};
