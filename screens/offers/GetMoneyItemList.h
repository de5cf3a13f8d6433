#pragma once
// The bonus-money popup's row of rewards: one pooled GetMoneyItem per reward, the last without an arrow.

#include "framework/data_structures/BigNumber.h"
#include "platform/content/TypeRegistry.h"
#include "screens/offers/GetMoneyItem.h"
#include "screens/offers/MoneyRewardData.h"
#include "ui_framework/list/ListItemView.h"

class GetMoneyItemList
    : public platform::RegisteredComponent<GetMoneyItemList,
                                           ZOVExtension::GUI::ListItemView<GetMoneyItem, MoneyRewardData>> {
  public:
    // Highlights the row at index (none for an index outside the row).
    void ResetCurrent(int index);
    // Every row shows reward x its multiplier.
    void SetBaseReward(const ZOVExtension::BigNumber& reward);

  protected:
    void OnDisplayed() override;
};
