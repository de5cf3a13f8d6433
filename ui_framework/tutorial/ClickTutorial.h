#pragma once
// The first-time hint that points at one button: a full-screen overlay with a cut-out over the button (it
// follows a button that moves, such as one over a world object) and an animated hand. It ends when the
// player presses that very button (or when its overlay is deactivated from outside), reporting once.
// ZOVEManager::ShowClickTutorial spawns it from the pool and pauses the game meanwhile; the hand's
// animation runs on real time for that reason.

#include <functional>

#include "framework/pool/RecyclableObject.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/animation/LoopingAnim.h"

class ClickTutorial : public platform::RegisteredComponent<ClickTutorial, ZOVExtension::RecyclableObject> {
  public:
    // Template fields.
    platform::Handle<platform::RectTransform> root;  // the overlay, stretched over the canvas
    platform::Handle<platform::RectTransform> mask;  // the cut-out, laid over the button
    // The hand; Play is its "Play" trigger.
    platform::Handle<ZOVExtension::Animation::LoopingAnim> handAnim;

    // Set while showing.
    std::function<void()> onFinish;
    platform::Handle<platform::Button> currentButton;

    // Shows the hint over `button`; finish (may be empty) runs once when it ends. A button that is not
    // active in the hierarchy ends the hint at once.
    void Show(platform::Button* button, std::function<void()> finish);
    // Ends the hint: forgets the button and the finish action first, so it acts once per showing, then
    // reports and goes back to the pool. Nothing while not showing.
    void FinishTutorial();
    bool IsShowing() const { return showing; }

  protected:
    void OnDisable() override;
    void LateUpdate() override;

  private:
    bool showing = false;
};
