#pragma once
// The skin-shop button: opens the skin shop by class name.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "ui_framework/widgets/JumpIcon.h"

class ShopButtonVXT : public platform::RegisteredComponent<ShopButtonVXT> {
  public:
    static constexpr char kShopScreen[] = "SkinGUIVXT";

    platform::Handle<platform::Button> button;
    platform::Handle<JumpIcon> jumpIcon;                // not read
    platform::Handle<platform::Transform> centerPoint;  // not read

    void OnClick();

  protected:
    void Start() override;
};
