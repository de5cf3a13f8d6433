#pragma once
// Counts pauses of game time. Pausing stops game time at once; the stored scale comes back when the count
// falls to 0 or below. The count is not clamped: an unmatched UnPause drives it negative, and the next Pause
// then only brings it back to 0 (game time stopped, IsPaused false).
// Also shows the click hint over a button (game time paused until it is pressed) and hosts waiting routines
// for framework classes that are not components.

#include <functional>
#include <memory>
#include <string_view>

#include "framework/common/AutoInstantiateSingletonZOV.h"
#include "platform/content/Prefab.h"

namespace platform {
class Button;
class Canvas;
class Transform;
}  // namespace platform

namespace ZOVExtension {

class ZOVEManager : public AutoInstantiateSingletonZOV<ZOVEManager> {
  public:
    static constexpr std::string_view ClassName = "ZOVEManager";
    static constexpr std::string_view TutorialTemplatePath = "Prefabs/ClickTutorial";

    // The game-time scale restored when the last pause ends (default 1). Setting it applies it at once.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value);

    bool IsPaused() const { return numPaused > 0; }
    void Pause();
    void UnPause();

    // Shows the click hint over `button` on `canvas` and pauses game time until that button is pressed;
    // then the pause is released and finish (may be empty) runs once. Ignored, finish dropped, while a hint
    // is showing. A hint that cannot be shown (no canvas, no template, an inactive button) ends at once,
    // releasing the pause and reporting, so the caller's flow never hangs.
    void ShowClickTutorial(platform::Canvas* canvas, platform::Button* button, std::function<void()> finish);
    // Loads the hint's template from TutorialTemplatePath and keeps it in tutorialTemplate.
    std::shared_ptr<platform::Prefab> GetTutorialTemplate();

    // The hint itself belongs to the UI layer above this one, which installs how it is spawned and shown
    // (ui_framework/tutorial/ClickTutorial.cpp). The presenter returns false, without calling finish, when
    // it could not show the hint.
    using ClickTutorialPresenter = bool (*)(const std::shared_ptr<platform::Prefab>& templ,
                                            platform::Transform* parent, platform::Button* button,
                                            std::function<void()> finish);
    static void SetClickTutorialPresenter(ClickTutorialPresenter presenter) {
        clickTutorialPresenter = presenter;
    }

    // Open pauses. The pause screens raise and lower it themselves, with the same rule as Pause/UnPause.
    int numPaused = 0;
    // The last template loaded for the click hint.
    std::shared_ptr<platform::Prefab> tutorialTemplate;
    bool isShowingClickTutorial = false;

  protected:
    void SetUp() override;

  private:
    float timeScale = 1.0f;
    // A plain pointer: constant-initialised, so a presenter installed from another file's static initialiser
    // is never overwritten afterwards.
    static inline ClickTutorialPresenter clickTutorialPresenter = nullptr;
};

}  // namespace ZOVExtension
