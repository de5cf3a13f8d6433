/*
 * Passes the highlight and the base amount on to the rows in use, and hides the last row's arrow.
 */
#include "screens/offers/GetMoneyItemList.h"

ZOV_REGISTER_COMPONENT(GetMoneyItemList, "GetMoneyItemList")
    .Field("itemTemplate", &GetMoneyItemList::itemTemplate)
    .Field("itemParent", &GetMoneyItemList::itemParent);

void GetMoneyItemList::OnDisplayed() {
    if (UsingItems().empty()) return;
    if (GetMoneyItem* last = UsingItems().back().Get()) last->ActiveNext(false);
}

void GetMoneyItemList::ResetCurrent(int index) {
    int i = 0;
    // The counter advances even when a handle is empty, so positions keep matching reward indices.
    for (const auto& h : UsingItems()) {
        if (GetMoneyItem* row = h.Get()) row->SetHighlight(i == index);
        ++i;
    }
}

void GetMoneyItemList::SetBaseReward(const ZOVExtension::BigNumber& reward) {
    for (const auto& h : UsingItems())
        if (GetMoneyItem* row = h.Get()) row->SetBaseReward(reward);
}
