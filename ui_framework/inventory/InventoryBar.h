#pragma once
// Shows one inventory's quantity ("{0}") and plays its reward burst. It follows quantity changes of its own
// record only, from its first frame until it is destroyed. It adds nothing itself: whoever grants changes
// the stored quantity.

#include <functional>
#include <memory>

#include "framework/inventory/InventoryData.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/GetPointBar.h"

namespace ZOVExtension::UI {

class InventoryBar : public platform::RegisteredComponent<InventoryBar> {
  public:
    std::shared_ptr<InventoryData> data;
    platform::Handle<platform::Text> quantityText;
    platform::Handle<GetPointBar> getPointBar;
    std::shared_ptr<platform::AudioClip> getSound;

    void UpdateQuantities();
    // Five icons fly from `position` into the bar; when the last arrives: the sound, `complete`, the text.
    void Get(const platform::Vector3& position, int quantities, std::function<void()> complete = {});

  protected:
    void Start() override;
};

}  // namespace ZOVExtension::UI
