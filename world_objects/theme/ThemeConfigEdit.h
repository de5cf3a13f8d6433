#pragma once
// A world's seasonal theme switch: in its first frame it takes the remote "theme_halloween" flag (off
// without the remote values holder) and shows the event-theme root instead of the default root while it is
// on, and gives its material elements their event (or default) materials.

#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "world_objects/theme/MaterialElement.h"

class ThemeConfigEdit : public platform::RegisteredComponent<ThemeConfigEdit> {
  public:
    platform::Handle<platform::GameObject> themeHalloween;  // the event-theme root
    platform::Handle<platform::GameObject> themeDefault;    // the default root
    std::vector<platform::Handle<MaterialElement>> materialElement;
    bool isActive = false;

    void SetThemeActive(bool active);
    // No caller in the game.
    void ToggleTheme() { SetThemeActive(!isActive); }

  protected:
    void Start() override;
};
