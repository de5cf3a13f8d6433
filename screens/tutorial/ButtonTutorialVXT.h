#pragma once
// On the first start of its tutorial ID (a tutorial zone's announcement), points at a button with the
// framework's click hint and, once the player has pressed it, stores the tutorial as done
// ("tutorial_done_" + id), so it never shows again.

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
    platform::Handle<platform::Canvas> canvas;        // the screen canvas the hint goes on

    bool IsDone() const;
    void SetDone(bool done) const;
    // A zone's announcement: the hint for this ID, while not done.
    void Tutorial(const std::string& tutorialId);

  protected:
    void Start() override;
};
