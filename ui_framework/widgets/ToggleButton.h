#pragma once
// A two-state button: each click flips the state, tells the listeners and redraws every config (a sprite
// per state on an image, a title per state on a text). SetUp sets the state without telling anyone.

#include <memory>
#include <string>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace ZOVExtension::GUI {

struct ToggleConfigs {
    platform::Handle<platform::Image> MainImage;
    bool SetNativeSize = false;
    std::shared_ptr<platform::Sprite> DisableSprite;
    std::shared_ptr<platform::Sprite> ActiveSprite;
    platform::Handle<platform::Text> TitleText;
    std::string DisableTitle;
    std::string ActiveTitle;
};

class ToggleButton : public platform::RegisteredComponent<ToggleButton> {
  public:
    std::vector<ToggleConfigs> configs;
    platform::Handle<platform::Button> button;  // the button on this object, found in the first frame
    bool isActive = false;
    // The new state, after each click.
    platform::Event<bool> OnToggle;
    // The object's name and the new state, after each click of any toggle button.
    static inline platform::Event<const std::string&, bool> OnToggleCallback;

    void SetUp(bool active);
    void ResetApearance();
    void OnClick();

  protected:
    void Start() override;
};

}  // namespace ZOVExtension::GUI
