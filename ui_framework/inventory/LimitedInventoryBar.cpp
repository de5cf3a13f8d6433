/*
 * Shows a capped quantity as "quantity/max" and keeps a countdown to the next refill. The display
 * is updated through CalculateHeart, which runs at start, on a change of the same record, when
 * focus returns and when the countdown ends. While there is room and a refill time, each run
 * starts the next countdown, so the chain goes on until the stock is full.
 */
#include "ui_framework/inventory/LimitedInventoryBar.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::UI::LimitedInventoryBar, "LimitedInventoryBar")
    .Field("inventoryData", &ZOVExtension::UI::LimitedInventoryBar::inventoryData)
    .Field("getButton", &ZOVExtension::UI::LimitedInventoryBar::getButton)
    .Field("spawnPos", &ZOVExtension::UI::LimitedInventoryBar::spawnPos)
    .Field("quantityText", &ZOVExtension::UI::LimitedInventoryBar::quantityText)
    .Field("plusIcon", &ZOVExtension::UI::LimitedInventoryBar::plusIcon)
    .Field("getPointBar", &ZOVExtension::UI::LimitedInventoryBar::getPointBar)
    .Field("HeartTimer", &ZOVExtension::UI::LimitedInventoryBar::HeartTimer);

namespace ZOVExtension::UI {

void LimitedInventoryBar::Start() {
    CalculateHeart();
    Own(InventoryData::OnChangeQuantity.Subscribe([this](InventoryData* data, bool) {
        if (!inventoryData || !inventoryData->HasSameID(data)) return;
        platform::Log::Info("Calculate heart");
        CalculateHeart();
    }));
    Own(platform::InputSystem::Get().focusChanged.Subscribe([this](bool focused) {
        if (focused) CalculateHeart();
    }));
}

void LimitedInventoryBar::CalculateHeart() {
    LimitedInventory* data = inventoryData.get();
    if (!data) return;
    // Comes before Quantity is read, so that a refill made here already counts in the text, button
    // and icon below.
    const int second = data->Refill();
    const int quantity = data->Quantity();
    // With a maximum of 5, a quantity of 3 shows "3/5" with icon and timer visible and the button
    // usable; 5 or more turns all three off.
    const bool notFull = quantity < data->MaxQuantity;
    if (platform::GameObject* plus = plusIcon.Get()) plus->SetActive(notFull);
    GUI::Timer* timer = HeartTimer.Get();
    if (timer) timer->gameObject()->SetActive(notFull);
    if (platform::Button* button = getButton.Get()) button->interactable = notFull;
    if (platform::Text* text = quantityText.Get()) {
        text->gameObject()->SetActive(true);
        text->SetText(std::to_string(quantity) + "/" + std::to_string(data->MaxQuantity));
    }
    // Nothing refills without a refill time: no countdown that would end at once, again and again.
    if (notFull && timer && data->TimeRefill > 0)
        timer->CountDown(second, [self = platform::Handle<LimitedInventoryBar>(this)] {
            // The handle covers a countdown that ends after the bar is destroyed.
            if (LimitedInventoryBar* bar = self.Get()) bar->CalculateHeart();
        });
}

}  // namespace ZOVExtension::UI
