/*
 * Registers the reward value and its row, and draws one reward. SetData puts up the picture, while
 * the highlight and the amount come later through separate calls, because both can change at each
 * opening while the row keeps its data.
 */
#include "screens/offers/GetMoneyItem.h"

#include "platform/core/Format.h"

ZOV_REGISTER_VALUE(MoneyRewardData)
    .Field("Avatar", &MoneyRewardData::Avatar)
    .Field("Multiplier", &MoneyRewardData::Multiplier);

ZOV_CONTENT_REGISTRAR(GetMoneyItem) =
    ZOVExtension::RecyclableObject::RegisterFields(
        platform::TypeRegistry::Instance().Component<GetMoneyItem>("GetMoneyItem"))
        .Field("avatar", &GetMoneyItem::avatar)
        .Field("next", &GetMoneyItem::next)
        .Field("rewardText", &GetMoneyItem::rewardText)
        .Field("highlightObjects", &GetMoneyItem::highlightObjects)
        .Field("bgImage", &GetMoneyItem::bgImage)
        .Field("normalBGSprite", &GetMoneyItem::normalBGSprite)
        .Field("highlightBGSprite", &GetMoneyItem::highlightBGSprite)
        .Field("hightlightTextColor", &GetMoneyItem::hightlightTextColor);

void GetMoneyItem::SetData(std::shared_ptr<MoneyRewardData> data, int idx) {
    // The pointer is moved away here, so the lines below read the reward through HoldingData().
    ItemView::SetData(std::move(data), idx);
    if (platform::Image* image = avatar.Get(); image && HoldingData()) {
        image->SetSprite(HoldingData()->Avatar);
        image->SetNativeSize();
    }
    // A reused row may have had its arrow hidden as the last of an earlier list, so it is switched
    // on each time; the list then hides it on its last row.
    ActiveNext(true);
}

void GetMoneyItem::ActiveNext(bool active) {
    if (platform::GameObject* arrow = next.Get()) arrow->SetActive(active);
}

void GetMoneyItem::SetHighlight(bool active) {
    if (platform::Image* bg = bgImage.Get()) bg->SetSprite(active ? highlightBGSprite : normalBGSprite);
    for (const auto& h : highlightObjects)
        if (platform::GameObject* o = h.Get()) o->SetActive(active);
    if (platform::Text* text = rewardText.Get()) {
        text->fontSize = active ? kHighlightFontSize : kNormalFontSize;
        text->SetColor(active ? hightlightTextColor : platform::Color::White());
    }
}

void GetMoneyItem::SetBaseReward(const ZOVExtension::BigNumber& reward) {
    // A row without data shows zero. With a base of 200 and a multiplier of 1.5 the text stands
    // for 300.
    const float multiplier = HoldingData() ? HoldingData()->Multiplier : 0.0f;
    if (platform::Text* text = rewardText.Get()) text->SetText(platform::Format("{0}", reward * multiplier));
}
