/*
 * Steps through a row of money rewards, one per opening, and pays the highlighted one to the
 * played world. SetUp builds the rows and each Open moves the highlight on. Either button then
 * asks for an ad whose answer ends in PayAndClose. The opening number ties an answer to the
 * opening that asked for it, while asking_ and paid_ hold back further taps.
 */
#include "screens/offers/GetMoneyGUI.h"

#include "economy/datas/WorldWorkersExtension.h"
#include "platform/core/Format.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "publisher/ads/AdManager.h"

ZOV_REGISTER_COMPONENT(GetMoneyGUI, "GetMoneyGUI")
    .Field("closeButtons", &GetMoneyGUI::closeButtons)
    .Field("rewardData", &GetMoneyGUI::rewardData)
    .Field("moneyButton", &GetMoneyGUI::moneyButton)
    .Field("getMoreButton", &GetMoneyGUI::getMoreButton)
    .Field("listItem", &GetMoneyGUI::listItem)
    .Field("getMoreText", &GetMoneyGUI::getMoreText)
    .Field("bonusMultiplier", &GetMoneyGUI::bonusMultiplier);

void GetMoneyGUI::SetUp() {
    BasePauseGUI::SetUp();
    if (platform::Button* b = moneyButton.Get()) b->onClick.AddListener(this, [this] { ClickGet(); });
    if (platform::Button* b = getMoreButton.Get()) b->onClick.AddListener(this, [this] { ClickGetMore(); });
    rows_.clear();
    for (const MoneyRewardData& reward : rewardData)
        rows_.push_back(std::make_shared<MoneyRewardData>(reward));
    if (GetMoneyItemList* list = listItem.Get()) list->Display(rows_);
    ResetBaseReward();
    Own(WorldLoaderVXT::OnLoadWorldComplete.Subscribe(
        [this](const std::shared_ptr<WorldDataVXT>& world) { OnLoadedWorld(world); }));
    if (platform::Text* text = getMoreText.Get())
        text->SetText(platform::Format("Get X{0}", bonusMultiplier));
    // ResetBaseReward has just left index at 0; -1 lets the first Open step onto reward 0 instead
    // of skipping it.
    index = -1;
}

void GetMoneyGUI::ResetBaseReward() {
    index = 0;
    const auto workers = WorldWorkersExtension::Workers(WorldLoaderVXT::PlayedWorld().get());
    const auto next = workers ? workers->GetNextBuyWorker() : nullptr;
    baseReward = next ? next->BonusMoney : BigNumber::Zero;
}

void GetMoneyGUI::OnLoadedWorld(const std::shared_ptr<WorldDataVXT>& /*world*/) {
    ResetBaseReward();
}

void GetMoneyGUI::Open() {
    BasePauseGUI::Open();
    ++opening_;
    asking_ = false;
    paid_ = false;
    index += 1;
    // With three rewards, index 2 becomes 3, which is past the end, so the reset puts it back to 0
    // with a new base. After a world load, 0 simply becomes 1.
    if (index >= static_cast<int>(rewardData.size())) ResetBaseReward();
    if (GetMoneyItemList* list = listItem.Get()) {
        list->ResetCurrent(index);
        list->SetBaseReward(baseReward);
    }
}

GetMoneyGUI::BigNumber GetMoneyGUI::HighlightedReward(int extra) const {
    // Index -1 and an empty row both end here, before the cast to size_t could turn a negative
    // index into a huge one.
    if (index < 0 || index >= static_cast<int>(rewardData.size())) return BigNumber::Zero;
    // A base of 100 with multiplier 3 pays 300 for extra 1 and 600 for extra 2.
    return baseReward * rewardData[static_cast<size_t>(index)].Multiplier * static_cast<double>(extra);
}

void GetMoneyGUI::ClickGet() {
    if (Claimed()) return;
    asking_ = true;
    auto finish = [self = platform::Handle<GetMoneyGUI>(this), opening = opening_] {
        GetMoneyGUI* gui = self.Get();
        if (gui && gui->opening_ == opening) gui->PayAndClose(1);
    };
    // Without an application manager there is nothing to wait for, so the reward is paid at once.
    if (AppManagerVXT* app = AppManagerVXT::Ins())
        app->ShowInter(kGetPlacement, std::move(finish));
    else
        finish();
}

void GetMoneyGUI::ClickGetMore() {
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (Claimed() || !ads) return;
    asking_ = true;
    ads->ShowRewardedVideo(kGetMorePlacement,
                           [self = platform::Handle<GetMoneyGUI>(this), opening = opening_](bool earned) {
                               GetMoneyGUI* gui = self.Get();
                               if (!gui || gui->opening_ != opening) return;
                               // Cleared before the result is looked at, so a failed ad makes both
                               // buttons work again in the same opening.
                               gui->asking_ = false;
                               if (earned) gui->PayAndClose(gui->bonusMultiplier);
                           });
}

void GetMoneyGUI::PayAndClose(int extra) {
    if (paid_) return;
    paid_ = true;
    asking_ = false;
    const BigNumber reward = HighlightedReward(extra);
    const auto world = WorldLoaderVXT::PlayedWorld();
    if (world && reward > BigNumber::Zero) world->Get(reward, kCoins, MoneySource::Reward);
    // Advances the opening number, which cancels answers still pending. paid_ stays set until the
    // next Open, so taps while the popup closes are ignored too.
    Close();
}

void GetMoneyGUI::Close() {
    ++opening_;
    asking_ = false;
    BasePauseGUI::Close();
}
