#pragma once
// A price button of the templates: shows its price in the money text form. Its start, click and
// coin-change handlers do nothing, and OnBuy is never raised.

#include <functional>

#include "framework/data_structures/BigNumber.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

class BuyButtonHOLMU : public platform::RegisteredComponent<BuyButtonHOLMU> {
  public:
    platform::Handle<platform::Text> priceText;
    ZOVExtension::BigNumber price;
    std::function<void()> OnBuy;

    void SetPrice(const ZOVExtension::BigNumber& value);
};
