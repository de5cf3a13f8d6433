#pragma once
// The rating popup: one to five stars. A choice lights the stars up to it, is announced at once through
// OnRate, and after timeDelayClose seconds of real time opens the store page (minStar or more) and closes
// the popup. The decline button closes the popup and announces 0. One announcement per opening: once a
// star is chosen, further stars and the decline button do nothing until the popup opens again.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "ui_framework/gui/BasePopupGUI.h"
#include "ui_framework/gui/RateStar.h"

namespace ZOVExtension::GUI {

class RateGUI : public BasePopupGUI {
  public:
    static constexpr std::string_view ClassName = "RateGUI";

    float timeDelayClose = 0.5f;  // seconds of real time between a choice and the closing
    int minStar = 4;              // lowest star count that opens the store page
    std::shared_ptr<platform::Sprite> activeSprite;
    std::shared_ptr<platform::Sprite> deactiveSprite;
    std::vector<platform::Handle<RateStar>> stars;   // in order
    platform::Handle<platform::Button> closeButton;  // declines to rate
    bool rated = false;

    // The star count chosen, or 0 when the popup was declined.
    static inline platform::Event<int> OnRate;

    void SetUp() override;
    void Open() override;
    void Close() override;

    void ChooseStar(int star);
    void CloseWithoutChoice();

  private:
    int openSerial_ = 0;
    bool closedThisOpening_ = false;
};

}  // namespace ZOVExtension::GUI
