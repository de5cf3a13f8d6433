#include "screens/menus/NotifyGUIVXT.h"

#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(NotifyGUIVXT, "NotifyGUIVXT")
    .Field("contentText", &NotifyGUIVXT::contentText)
    .Field("timeClose", &NotifyGUIVXT::timeClose);

void NotifyGUIVXT::SetContent(const std::string& content) {
    if (platform::Text* text = contentText.Get()) text->SetText(content);
}

void NotifyGUIVXT::Open() {
    // Killed before the show: a show that ends at once starts the new close timer inside BaseGUI::Open.
    closeTween.Kill();
    BaseGUI::Open();
}

void NotifyGUIVXT::OnOpened() {
    BaseGUI::OnOpened();
    closeTween.Kill();
    closeTween = platform::Tween::DelayedCall(
                     timeClose, [this] { Close(); }, true)
                     .SetLink(this);
}
