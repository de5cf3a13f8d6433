/*
 * Writes the world's money into a text at start, on each money change and after a world load, and
 * sends coin icons flying when money is gained. The icons never alter the number, which comes only
 * from the world's money or the change event.
 */
#include "screens/widgets/CoinBarVXT.h"

#include "play_flow/managers/WorldLoaderVXT.h"
#include "ui_framework/widgets/UIPosition.h"

ZOV_REGISTER_COMPONENT(CoinBarVXT, "CoinBarVXT")
    .Field("coinText", &CoinBarVXT::coinText)
    .Field("getPoint", &CoinBarVXT::getPoint)
    .Field("getCoinPosition", &CoinBarVXT::getCoinPosition);

std::shared_ptr<WorldDataVXT> CoinBarVXT::CurrentWorld() {
    return WorldLoaderVXT::PlayedWorld();
}

void CoinBarVXT::Start() {
    // The events report only what happens later, so the present amount is written first. With no
    // world yet the text stays untouched until one of them arrives.
    OnLoadWorld(CurrentWorld().get());
    Own(WorldDataVXT::OnChangeMoney.Subscribe(
        [this](const ZOVExtension::BigNumber& value) { UpdateValue(value); }));
    Own(WorldDataVXT::OnGetMoney.Subscribe([this](const ZOVExtension::BigNumber& amount, int quantity,
                                                  MoneySource) { OnGetCoin(amount, quantity); }));
    Own(WorldLoaderVXT::OnLoadWorldComplete.Subscribe(
        [this](const std::shared_ptr<WorldDataVXT>& world) { OnLoadWorld(world.get()); }));
}

void CoinBarVXT::UpdateValue(const ZOVExtension::BigNumber& value) {
    platform::Text* text = coinText.Get();
    if (!text) return;
    // Written into a kept buffer: the money changes many times a minute.
    shownText_.clear();
    // This adds to the end of the buffer, so without the clear an old "50" and a new "70" would
    // read "5070".
    value.AppendString(shownText_);
    text->SetText(shownText_);
}

void CoinBarVXT::OnGetCoin(const ZOVExtension::BigNumber& /*amount*/, int quantity) {
    if (ZOVExtension::UI::GetPointBar* bar = getPoint.Get())
        bar->Get(quantity, ZOVExtension::UI::UIPosition::Get(getCoinPosition.Get()));
}

void CoinBarVXT::OnLoadWorld(const WorldDataVXT* world) {
    if (world) UpdateValue(world->Money());
}
