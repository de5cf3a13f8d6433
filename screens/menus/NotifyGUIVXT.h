#pragma once
// The toast notice behind the application manager's ShowNotify. It closes itself timeClose seconds of real
// time after its show animation ends; a notice opened again while shown takes the new text and stays up for
// a full period from its new opening.

#include <string>
#include <string_view>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Text.h"
#include "play_flow/managers/INoticeScreen.h"
#include "ui_framework/gui/BaseGUI.h"

class NotifyGUIVXT : public platform::RegisteredComponent<NotifyGUIVXT, ZOVExtension::GUI::BaseGUI>,
                     public INoticeScreen {
  public:
    static constexpr std::string_view ClassName = "NotifyGUIVXT";

    platform::Handle<platform::Text> contentText;
    float timeClose = 1.5f;  // seconds of real time after the show animation
    platform::TweenHandle closeTween;

    void SetContent(const std::string& content) override;
    void Open() override;
    void OnOpened() override;
};
