/*
 * Stores a price and writes it to the label; the price is kept even when no label is set.
 */
#include "screens/widgets/BuyButtonHOLMU.h"
#include "platform/core/Format.h"

ZOV_REGISTER_COMPONENT(BuyButtonHOLMU, "BuyButtonHOLMU")
    .Field("priceText", &BuyButtonHOLMU::priceText)
    .Field("price", &BuyButtonHOLMU::price);

void BuyButtonHOLMU::SetPrice(const ZOVExtension::BigNumber& value) {
    price = value;
    if (platform::Text* text = priceText.Get()) text->SetText(platform::Format("{0}", price));
}
