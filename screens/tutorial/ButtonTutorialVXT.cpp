/*
 * Answers a tutorial's announcement with a click hint on a button until a stored flag says the
 * hint was pressed. The flag's key is made from the ID alone, so components with the same ID share
 * it, and it is read again at each matching announcement.
 */
#include "screens/tutorial/ButtonTutorialVXT.h"

#include "framework/extensions/PrefsExtension.h"
#include "framework/manager/ZOVEManager.h"
#include "platform/core/GameObject.h"
#include "screens/tutorial/TutorialZoneVXT.h"

ZOV_REGISTER_COMPONENT(ButtonTutorialVXT, "ButtonTutorialVXT")
    .Field("id", &ButtonTutorialVXT::id)
    .Field("attackButton", &ButtonTutorialVXT::attackButton)
    .Field("canvas", &ButtonTutorialVXT::canvas);

using ZOVExtension::PrefsExtension;

void ButtonTutorialVXT::Awake() {
    Own(TutorialZoneVXT::OnTutorialStart.Subscribe(
        [this](const std::string& tutorialId) { Tutorial(tutorialId); }));
}

bool ButtonTutorialVXT::IsDone() const {
    return PrefsExtension::GetBool(kDonePrefix + id, false);
}

void ButtonTutorialVXT::SetDone(bool done) const {
    PrefsExtension::SetBool(kDonePrefix + id, done);
}

void ButtonTutorialVXT::SetDoneFor(const std::string& tutorialId) {
    PrefsExtension::SetBool(kDonePrefix + tutorialId, true);
}

void ButtonTutorialVXT::Tutorial(const std::string& tutorialId) {
    // With id "buy", an announcement of "jump" stops here, and so does "buy" once
    // tutorial_done_buy is stored.
    if (tutorialId != id || IsDone()) return;
    platform::Button* button = attackButton.Get();
    platform::Canvas* c = canvas.Get();
    if (!c && button)
        if (platform::Canvas* above = button->gameObject()->GetComponentInParent<platform::Canvas>(true))
            c = above->rootCanvas();
    // The hint ends at once, and reports, when it cannot be shown: that must not count as done, so the
    // next entry tries again.
    if (!button || !c || !button->gameObject()->activeInHierarchy() || !c->gameObject()->activeInHierarchy())
        return;
    // The callback carries its own copy of the ID and calls a static method, so it still works if
    // this component is gone by the time of the press.
    ZOVExtension::ZOVEManager::Ins()->ShowClickTutorial(c, button,
                                                        [tutorialId = id] { SetDoneFor(tutorialId); });
}
