#pragma once
// One star button of the rating popup: shows a lit or unlit sprite and announces its star count on click.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace ZOVExtension::GUI {

class RateStar : public platform::Component {
  public:
    platform::Handle<platform::Image> starImage;
    // The button on this object, found at creation.
    platform::Handle<platform::Button> getButton;
    int star = 0;
    platform::Event<int> OnSelect;

    // Sets the image's sprite and gives the image the sprite's native size.
    void SetSprite(std::shared_ptr<platform::Sprite> sprite);
    void SetStar(int value) { star = value; }
    // What a click does: raises OnSelect(star).
    void Select() { OnSelect.Invoke(star); }

  protected:
    void Awake() override;
};

}  // namespace ZOVExtension::GUI
