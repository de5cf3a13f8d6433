/*
 * Start reads the remote theme flag once and passes it to SetThemeActive, which shows one of the
 * two theme objects and switches the listed elements to match.
 */
#include "world_objects/theme/ThemeConfigEdit.h"

#include "play_flow/AppRemoteDatasVXT.h"

ZOV_REGISTER_COMPONENT(ThemeConfigEdit, "ThemeConfigEdit")
    .Field("themeHalloween", &ThemeConfigEdit::themeHalloween)
    .Field("themeDefault", &ThemeConfigEdit::themeDefault)
    .Field("materialElement", &ThemeConfigEdit::materialElement)
    .Field("isActive", &ThemeConfigEdit::isActive);

void ThemeConfigEdit::Start() {
    const AppRemoteDatasVXT* remote = AppRemoteDatasVXT::Ins();
    // Without the remote values holder the default theme is shown.
    SetThemeActive(remote && remote->themeHalloween);
}

void ThemeConfigEdit::SetThemeActive(bool active) {
    isActive = active;
    if (platform::GameObject* h = themeHalloween.Get()) h->SetActive(isActive);
    if (platform::GameObject* d = themeDefault.Get()) d->SetActive(!isActive);
    // Elements with isDay set ignore this call.
    for (const auto& e : materialElement)
        if (MaterialElement* m = e.Get()) m->ApplyTheme(isActive);
}
