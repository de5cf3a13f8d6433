#pragma once
// The bonus-money offer (a pause popup): a row of rewards, each a multiple of a base amount (the bonus
// money of the next worker to buy), one of them highlighted. "Get" pays the highlighted reward after an
// interstitial (when the player's progress allows one); "get more" pays it times bonusMultiplier after an
// earned rewarded ad, and a failed ad leaves the popup open. Each opening pays at most once.
//
// The screen system keeps the popup for the run, and with it index and baseReward: each opening highlights
// the next reward, and after the last the row starts again with a base taken anew. A world load takes a
// new base too, so the opening after it highlights the second reward (the first when the row has one).

#include <memory>
#include <vector>

#include "framework/data_structures/BigNumber.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "screens/offers/GetMoneyItemList.h"
#include "screens/offers/MoneyRewardData.h"
#include "ui_framework/gui/BasePauseGUI.h"

class GetMoneyGUI : public platform::RegisteredComponent<GetMoneyGUI, ZOVExtension::GUI::BasePauseGUI> {
  public:
    using BigNumber = ZOVExtension::BigNumber;

    static constexpr std::string_view ClassName = "GetMoneyGUI";
    static constexpr char kGetPlacement[] = "close_get_money";
    static constexpr char kGetMorePlacement[] = "get_more_money";
    static constexpr int kCoins = 10;

    // Template values.
    std::vector<MoneyRewardData> rewardData;
    platform::Handle<platform::Button> moneyButton;
    platform::Handle<platform::Button> getMoreButton;
    platform::Handle<GetMoneyItemList> listItem;
    platform::Handle<platform::Text> getMoreText;
    int bonusMultiplier = 2;

    // The base of the row's rewards, and the highlighted reward (-1 before the first opening).
    BigNumber baseReward;
    int index = -1;

    void SetUp() override;
    void Open() override;
    // However the popup closes, answers still on their way for this opening pay nothing.
    void Close() override;
    // index 0, and the base from the current world's next worker to buy (0 without one).
    void ResetBaseReward();
    void OnLoadedWorld(const std::shared_ptr<WorldDataVXT>& world);
    void ClickGet();
    void ClickGetMore();
    // What the highlighted reward pays: baseReward x its multiplier (x extra); 0 without a highlighted
    // reward.
    BigNumber HighlightedReward(int extra = 1) const;
    // A payment was asked for or made in this opening (a second tap is ignored until a failed ad).
    bool Claimed() const { return asking_ || paid_; }

  private:
    // Pays the highlighted reward x extra to the current world once per opening, then closes. Nothing
    // is paid without a reward or a world; the popup still closes.
    void PayAndClose(int extra);

    std::vector<std::shared_ptr<MoneyRewardData>> rows_;
    // Counts openings: a late ad answer for an earlier opening pays nothing.
    int opening_ = 0;
    bool asking_ = false;
    bool paid_ = false;
};
