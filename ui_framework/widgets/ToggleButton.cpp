/*
 * Keeps one bool, isActive, and draws it through the configs. A click flips the state, raises the
 * object's own event and then the shared static one, and redraws; SetUp takes the state from
 * outside and only redraws. A config may fill in just an image or just a text.
 */
#include "ui_framework/widgets/ToggleButton.h"

ZOV_CONTENT_REGISTRAR(ZOVExtension::GUI::ToggleConfigs) =
    platform::TypeRegistry::Instance()
        .Value<ZOVExtension::GUI::ToggleConfigs>("ToggleConfigs")
        .Field("MainImage", &ZOVExtension::GUI::ToggleConfigs::MainImage)
        .Field("SetNativeSize", &ZOVExtension::GUI::ToggleConfigs::SetNativeSize)
        .Field("DisableSprite", &ZOVExtension::GUI::ToggleConfigs::DisableSprite)
        .Field("ActiveSprite", &ZOVExtension::GUI::ToggleConfigs::ActiveSprite)
        .Field("TitleText", &ZOVExtension::GUI::ToggleConfigs::TitleText)
        .Field("DisableTitle", &ZOVExtension::GUI::ToggleConfigs::DisableTitle)
        .Field("ActiveTitle", &ZOVExtension::GUI::ToggleConfigs::ActiveTitle);

ZOV_REGISTER_COMPONENT(ZOVExtension::GUI::ToggleButton, "ToggleButton")
    .Field("configs", &ZOVExtension::GUI::ToggleButton::configs)
    .Field("isActive", &ZOVExtension::GUI::ToggleButton::isActive);

namespace ZOVExtension::GUI {

void ToggleButton::Start() {
    button = GetComponent<platform::Button>();
    if (platform::Button* b = button.Get()) b->onClick.AddListener(this, [this] { OnClick(); });
}

void ToggleButton::OnClick() {
    isActive = !isActive;
    // Listeners run before the redraw, so one that calls SetUp here changes both the value passed
    // to the static event and what is finally drawn.
    OnToggle.Invoke(isActive);
    OnToggleCallback.Invoke(gameObject()->name(), isActive);
    ResetApearance();
}

// Uses nothing found in Start, so it can be called before the first frame.
void ToggleButton::SetUp(bool active) {
    isActive = active;
    ResetApearance();
}

void ToggleButton::ResetApearance() {
    for (const ToggleConfigs& config : configs) {
        if (platform::Image* image = config.MainImage.Get()) {
            image->SetSprite(isActive ? config.ActiveSprite : config.DisableSprite);
            // Repeated after each swap, since the two sprites can differ in size.
            if (config.SetNativeSize) image->SetNativeSize();
        }
        if (platform::Text* title = config.TitleText.Get())
            title->SetText(isActive ? config.ActiveTitle : config.DisableTitle);
    }
}

}  // namespace ZOVExtension::GUI
