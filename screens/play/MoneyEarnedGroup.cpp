/*
 * Polls the house's waiting money each frame and rewrites the label only when the amount differs
 * from the last one shown. The button takes a separate path: ClickGetMore requests an ad, and its
 * callback runs CollectAll, which looks up house and world afresh. The label needs no notice of a
 * collect, since the next Update reads the new amount.
 */
#include "screens/play/MoneyEarnedGroup.h"

#include "platform/core/Format.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/IWorldHouse.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "publisher/ads/AdManager.h"

ZOV_REGISTER_COMPONENT(MoneyEarnedGroup, "MoneyEarnedGroup")
    .Field("totalMoneyText", &MoneyEarnedGroup::totalMoneyText)
    .Field("moreText", &MoneyEarnedGroup::moreText)
    .Field("getMoreButton", &MoneyEarnedGroup::getMoreButton)
    .Field("multiplier", &MoneyEarnedGroup::multiplier);

using ZOVExtension::BigNumber;

IWorldHouse* MoneyEarnedGroup::House() {
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    return gameplay ? gameplay->PlayerHouse() : nullptr;
}

void MoneyEarnedGroup::Start() {
    if (platform::Button* b = getMoreButton.Get()) b->onClick.AddListener(this, [this] { ClickGetMore(); });
    if (platform::Text* text = moreText.Get()) text->SetText(platform::Format("get x{0}", multiplier));
}

void MoneyEarnedGroup::Update() {
    const IWorldHouse* house = House();
    ShowMoney(house ? house->GetMoneyEarned() : BigNumber::Zero);
}

// hasShown_ forces the first write, whatever shown_ starts as.
void MoneyEarnedGroup::ShowMoney(const BigNumber& money) {
    // Formatted only when it changes: the text is rewritten every frame otherwise.
    if (hasShown_ && money.CompareTo(shown_) == 0) return;
    // Checked before the amount is recorded; otherwise an amount that never reached a label would
    // count as shown and be skipped later.
    platform::Text* text = totalMoneyText.Get();
    if (!text) return;
    shown_ = money;
    hasShown_ = true;
    shownText_.assign("$");
    money.AppendString(shownText_);
    text->SetText(shownText_);
}

void MoneyEarnedGroup::ClickGetMore() {
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!ads) return;
    // The ad ends frames later: the screen may be gone by then, and the house is read again at the reward.
    platform::Handle<MoneyEarnedGroup> self(this);
    ads->ShowRewardedVideo(kPlacement, [self](bool earned) {
        if (MoneyEarnedGroup* me = self.Get(); me && earned) me->CollectAll();
    });
}

void MoneyEarnedGroup::CollectAll() {
    IWorldHouse* house = House();
    const auto world = WorldLoaderVXT::PlayedWorld();
    if (!house || !world) return;
    // With 120 waiting and a multiplier of 2 the world is credited 240. The credit has to come
    // before ClearMoney, as the amount is read from the house here.
    world->Get(house->GetMoneyEarned() * static_cast<double>(multiplier), kCollectCoins, MoneySource::Reward);
    house->ClearMoney();
}
