#pragma once
// A one-time hint object beside a button (a "new" badge, an arrow): shown until the button is first
// clicked, then hidden for good. The click is kept between runs under "is_clicked_button_" + id, so each
// id's hint shows once per install.
//
// The component sits on the hint object itself, which must start active: its first frame hides it when
// the button was clicked in an earlier run.

#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"

class ClickButtonTutorialVXT : public platform::RegisteredComponent<ClickButtonTutorialVXT> {
  public:
    static constexpr char kClickedPrefix[] = "is_clicked_button_";

    // The button the hint is about.
    platform::Handle<platform::Button> button;
    std::string id;

    // The stored flag, default false.
    bool IsClicked() const;
    // Stores the click and hides the hint object.
    void OnButtonClick();

  protected:
    void Start() override;
    void OnDestroy() override;
};
