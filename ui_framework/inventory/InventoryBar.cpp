/*
 * Writes the stored quantity to the text at start and at each matching change event, and runs the
 * reward burst, whose arrival step plays the sound, calls the caller back and refreshes the text.
 */
#include "ui_framework/inventory/InventoryBar.h"

#include <string>

#include "ui_framework/audio/AudioManager.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::UI::InventoryBar, "InventoryBar")
    .Field("data", &ZOVExtension::UI::InventoryBar::data)
    .Field("quantityText", &ZOVExtension::UI::InventoryBar::quantityText)
    .Field("getPointBar", &ZOVExtension::UI::InventoryBar::getPointBar)
    .Field("getSound", &ZOVExtension::UI::InventoryBar::getSound);

namespace ZOVExtension::UI {

void InventoryBar::Start() {
    UpdateQuantities();
    Own(InventoryData::OnChangeQuantity.Subscribe([this](InventoryData* inventory, bool) {
        if (data && data->HasSameID(inventory)) UpdateQuantities();
    }));
}

void InventoryBar::UpdateQuantities() {
    if (platform::Text* text = quantityText.Get(); text && data)
        text->SetText(std::to_string(data->Quantity()));
}

void InventoryBar::Get(const platform::Vector3& position, int /*quantities*/,
                       std::function<void()> complete) {
    GetPointBar* bar = getPointBar.Get();
    // The icons may land after the bar is destroyed; the handle then reads null and `complete` is
    // not run either.
    const auto arrived = [self = platform::Handle<InventoryBar>(this), complete = std::move(complete)] {
        InventoryBar* me = self.Get();
        if (!me) return;
        if (Audio::AudioManager* audio = Audio::AudioManager::Ins()) audio->PlaySFX(me->getSound);
        if (complete) complete();
        // Looked up again because `complete` may have destroyed the bar.
        if ((me = self.Get())) me->UpdateQuantities();
    };
    // Without a burst bar the arrival step runs at once, before Get returns.
    if (bar)
        bar->Get(5, position, {}, arrived);
    else
        arrived();
}

}  // namespace ZOVExtension::UI
