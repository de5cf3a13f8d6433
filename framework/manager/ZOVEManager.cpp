/*
 * Controls game time through a pause count and a remembered scale, and wraps the click hint in one
 * such pause. ShowClickTutorial takes the pause, hands a completion callback to the installed
 * presenter, and that callback releases the pause.
 */
#include "framework/manager/ZOVEManager.h"

#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace ZOVExtension {

void ZOVEManager::SetUp() {
    AutoInstantiateSingletonZOV<ZOVEManager>::SetUp();
    timeScale = 1.0f;
}

void ZOVEManager::SetTimeScale(float value) {
    timeScale = value;
    platform::Time::SetTimeScale(value);
}

// Leaves timeScale untouched so that UnPause has a value to restore.
void ZOVEManager::Pause() {
    platform::Time::SetTimeScale(0.0f);
    numPaused += 1;
}

// After two Pause calls, the first UnPause leaves the count at 1 and time stopped; the second
// restores the scale.
void ZOVEManager::UnPause() {
    numPaused -= 1;
    if (numPaused <= 0) platform::Time::SetTimeScale(timeScale);
}

std::shared_ptr<platform::Prefab> ZOVEManager::GetTutorialTemplate() {
    tutorialTemplate = platform::Resources::LoadTemplate(TutorialTemplatePath);
    return tutorialTemplate;
}

void ZOVEManager::ShowClickTutorial(platform::Canvas* canvas, platform::Button* button,
                                    std::function<void()> finish) {
    if (isShowingClickTutorial) return;
    isShowingClickTutorial = true;
    Pause();
    const std::shared_ptr<platform::Prefab> templ = GetTutorialTemplate();

    // The hint reports once; the guard keeps a second report from releasing someone else's pause.
    platform::Handle<ZOVEManager> self(this);
    // Held through a shared pointer because copies of the std::function must all see the same
    // flag.
    auto reported = std::make_shared<bool>(false);
    std::function<void()> complete = [self, reported, finish = std::move(finish)] {
        if (*reported) return;
        *reported = true;
        // The manager may be gone by now; finish still runs. Its state is released before finish,
        // so finish can start another hint.
        if (ZOVEManager* manager = self.Get()) {
            manager->isShowingClickTutorial = false;
            manager->UnPause();
        }
        if (finish) finish();
    };
    if (canvas && templ && clickTutorialPresenter &&
        clickTutorialPresenter(templ, canvas->transform(), button, complete))
        return;
    platform::Log::Error(canvas ? (templ ? "The click hint could not be shown: no presenter took it"
                                         : "The click hint could not be shown: its template did not load")
                                : "The click hint could not be shown: no canvas was given");
    // Goes through the same guard, so finish cannot run twice.
    complete();
}

}  // namespace ZOVExtension
