#pragma once
// Shows a refilling quantity ("{0}/{1}" of the cap) with its countdown to the next unit. While not full,
// the plus icon and the countdown show, the get button can be pressed, and the countdown runs to the next
// unit and looks again. It looks again at its first frame, at a change of its own record, when the game
// regains focus and on OnAddHeart; it stops following changes once destroyed.

#include <memory>

#include "framework/inventory/LimitedInventory.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/GetPointBar.h"
#include "ui_framework/widgets/Timer.h"

namespace ZOVExtension::UI {

class LimitedInventoryBar : public platform::RegisteredComponent<LimitedInventoryBar> {
  public:
    std::shared_ptr<LimitedInventory> inventoryData;
    platform::Handle<platform::Button> getButton;
    platform::Handle<platform::Transform> spawnPos;
    platform::Handle<platform::Text> quantityText;
    platform::Handle<platform::GameObject> plusIcon;
    platform::Handle<GetPointBar> getPointBar;
    platform::Handle<GUI::Timer> HeartTimer;

    void CalculateHeart();
    // A button hook.
    void OnAddHeart() { CalculateHeart(); }

  protected:
    void Start() override;
};

}  // namespace ZOVExtension::UI
