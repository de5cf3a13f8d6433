#pragma once
// One reward of the bonus-money popup's row: its picture, the money it pays (the base reward times its
// multiplier) and an arrow to the next reward; the highlighted one is the reward the popup pays.

#include <memory>
#include <vector>

#include "framework/data_structures/BigNumber.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "screens/offers/MoneyRewardData.h"
#include "ui_framework/list/ItemView.h"

class GetMoneyItem
    : public platform::RegisteredComponent<GetMoneyItem, ZOVExtension::GUI::ItemView<MoneyRewardData>> {
  public:
    static constexpr int kHighlightFontSize = 40;
    static constexpr int kNormalFontSize = 35;

    platform::Handle<platform::Image> avatar;
    // The arrow to the next reward.
    platform::Handle<platform::GameObject> next;
    platform::Handle<platform::Text> rewardText;
    std::vector<platform::Handle<platform::GameObject>> highlightObjects;
    platform::Handle<platform::Image> bgImage;
    std::shared_ptr<platform::Sprite> normalBGSprite;
    std::shared_ptr<platform::Sprite> highlightBGSprite;
    platform::Color hightlightTextColor = platform::Color::White();

    // The picture at its native size, the arrow shown.
    void SetData(std::shared_ptr<MoneyRewardData> data, int idx) override;
    void ActiveNext(bool active);
    // Background, highlight objects, font size (40 or 35) and colour (the highlight colour or white).
    void SetHighlight(bool active);
    // The text: reward x this row's multiplier, in the money text form.
    void SetBaseReward(const ZOVExtension::BigNumber& reward);
};
