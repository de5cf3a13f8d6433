/*
 * Shows a hint until its button is clicked once, then keeps that in the preferences under its id,
 * so the hint hides itself at the next start. Hints that share an id also share the flag.
 */
#include "economy/tutorials/ClickButtonTutorialVXT.h"

#include "framework/extensions/PrefsExtension.h"
#include "platform/core/GameObject.h"

ZOV_REGISTER_COMPONENT(ClickButtonTutorialVXT, "ClickButtonTutorialVXT")
    .Field("button", &ClickButtonTutorialVXT::button)
    .Field("id", &ClickButtonTutorialVXT::id);

using ZOVExtension::PrefsExtension;

bool ClickButtonTutorialVXT::IsClicked() const {
    return PrefsExtension::GetBool(kClickedPrefix + id, false);
}

void ClickButtonTutorialVXT::Start() {
    if (IsClicked()) {
        gameObject()->SetActive(false);
        return;
    }
    // Listened to under this component: a hint that has gone is skipped by the button.
    if (platform::Button* b = button.Get()) b->onClick.AddListener(this, [this] { OnButtonClick(); });
}

// The click is stored before the object is switched off. The listener goes as well, so later
// clicks do not write the flag again.
void ClickButtonTutorialVXT::OnButtonClick() {
    PrefsExtension::SetBool(kClickedPrefix + id, true);
    if (platform::Button* b = button.Get()) b->onClick.RemoveListener(this);
    gameObject()->SetActive(false);
}

void ClickButtonTutorialVXT::OnDestroy() {
    if (platform::Button* b = button.Get()) b->onClick.RemoveListener(this);
}
