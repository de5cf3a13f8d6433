#pragma once
// On the first start of its tutorial ID (a tutorial zone's announcement), points at a button with the
// framework's click hint and, once the player has pressed it, stores the tutorial as done
// ("tutorial_done_" + id), so it never shows again.
//
// It listens from its creation on, not from its first frame: on a pooled world button (the BUY button over
// a conveyor worker) the zone announces in the very frame the button appears. A hint that cannot be shown
// (no button, or it is not on screen) leaves the tutorial to the next announcement.

#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

class ButtonTutorialVXT : public platform::RegisteredComponent<ButtonTutorialVXT> {
  public:
    static constexpr char kDonePrefix[] = "tutorial_done_";

    std::string id;
    platform::Handle<platform::Button> attackButton;  // the button pointed at
    // The screen canvas the hint goes on; the root canvas above the button when unset.
    platform::Handle<platform::Canvas> canvas;

    bool IsDone() const;
    void SetDone(bool done) const;
    // Stores the tutorial of an ID as done, as its hint's press does.
    static void SetDoneFor(const std::string& tutorialId);
    // A zone's announcement: the hint for this ID, while not done.
    void Tutorial(const std::string& tutorialId);

  protected:
    void Awake() override;
};
