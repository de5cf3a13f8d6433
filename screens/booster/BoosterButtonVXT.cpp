/*
 * Keeps one button in step with its booster, mainly by listening to events. Start paints the idle
 * state and subscribes to the booster state, quantity and collect events, whose handlers compare
 * IDs before acting. A tap runs OnClickUse, which spends a held booster or shows a rewarded ad,
 * and then Use hands the booster to the manager. That path doesn't touch the look itself: the
 * in-use group and the countdown change when the state event arrives.
 */
#include "screens/booster/BoosterButtonVXT.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "play_flow/boosters/BoosterManagerVXT.h"
#include "publisher/ads/AdManager.h"

ZOV_REGISTER_COMPONENT(BoosterButtonVXT, "BoosterButtonVXT")
    .Field("booster", &BoosterButtonVXT::booster)
    .Field("rewardButton", &BoosterButtonVXT::rewardButton)
    .Field("avatarImage", &BoosterButtonVXT::avatarImage)
    .Field("countDown", &BoosterButtonVXT::countDown)
    .Field("useGroup", &BoosterButtonVXT::useGroup)
    .Field("unuseGroup", &BoosterButtonVXT::unuseGroup)
    .Field("adsGroup", &BoosterButtonVXT::adsGroup)
    .Field("priceText", &BoosterButtonVXT::priceText)
    .Field("quantityText", &BoosterButtonVXT::quantityText)
    .Field("enoughColor", &BoosterButtonVXT::enoughColor)
    .Field("notEnoughColor", &BoosterButtonVXT::notEnoughColor)
    .Field("center", &BoosterButtonVXT::center)
    .Field("bar", &BoosterButtonVXT::bar);

void BoosterButtonVXT::Start() {
    // Without a booster the button stays inert: no click listener and no subscriptions are added.
    if (!booster) {
        platform::Log::Warning("Booster button '" + gameObject()->name() + "' has no booster");
        return;
    }
    if (platform::Image* image = avatarImage.Get()) image->SetSprite(booster->Avatar);
    Own(BoosterManagerVXT::OnUpdateBoosterState.Subscribe(
        [this](const std::shared_ptr<BoosterVXT>& b, bool use) { OnUpdateState(b, use); }));
    ToggleUse(false);
    if (platform::Button* b = rewardButton.Get()) b->onClick.AddListener(this, [this] { OnClickUse(); });
    if (platform::Text* text = priceText.Get()) text->SetText(platform::Format("{0}", booster->Price));
    // The event below reports only later changes, so the current count is drawn once here.
    UpdateQuantity(booster->Quantity());
    Own(BoosterVXT::OnUpdateQuantity.Subscribe(
        [this](const std::string& id, int quantity) { OnChangeQuantity(id, quantity); }));
    Own(BoosterVXT::OnCollect.Subscribe(
        [this](const std::string& id, int quantity) { OnClaim(id, quantity); }));
}

void BoosterButtonVXT::ToggleUse(bool use) {
    isUse = use;
    if (platform::GameObject* g = useGroup.Get()) g->SetActive(use);
    if (platform::GameObject* g = unuseGroup.Get()) g->SetActive(!use);
}

void BoosterButtonVXT::Show(const platform::Handle<platform::Text>& text, bool shown) {
    if (platform::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}

void BoosterButtonVXT::UpdateQuantity(int quantity) {
    if (!booster) return;
    if (platform::Text* text = quantityText.Get()) text->SetText(platform::Format("x{0}", quantity));
    // With quantity 3 only "x3" shows. With 0, MustWatchAds picks between the ad badge and the
    // price, so the two never show together.
    Show(quantityText, quantity > 0);
    Show(priceText, quantity <= 0 && !booster->MustWatchAds);
    if (platform::GameObject* g = adsGroup.Get()) g->SetActive(quantity <= 0 && booster->MustWatchAds);
}

void BoosterButtonVXT::OnChangeQuantity(const std::string& id, int quantity) {
    if (booster && booster->HasSameID(id)) UpdateQuantity(quantity);
}

// Passes the collected amount and the start position to the bar, and needs both handles alive. The
// count text is left to OnChangeQuantity.
void BoosterButtonVXT::OnClaim(const std::string& id, int quantity) {
    if (!booster || !booster->HasSameID(id)) return;
    ZOVExtension::UI::GetPointBar* b = bar.Get();
    const platform::Transform* from = center.Get();
    if (b && from) b->Get(quantity, from->position());
}

// Asks the manager directly, since isUse starts false and holds only what the last state event
// told this button. With no manager the answer is false.
bool BoosterButtonVXT::IsRunning() const {
    const BoosterManagerVXT* manager = BoosterManagerVXT::Ins();
    return booster && manager && manager->IsBoosting(*booster);
}

void BoosterButtonVXT::OnClickUse() {
    if (!booster) return;
    // The manager would drop a second use of a running booster: a held one spent or an ad watched for it
    // would be lost.
    if (isUse || IsRunning()) return;
    // Tried before the ad check, so an ad-paid booster that is already held is spent without
    // showing an ad.
    if (booster->Consume()) {
        Use();
        return;
    }
    if (!booster->MustWatchAds) return;
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!ads) return;
    // The ad ends frames later: the button (and the screen) may be gone by then.
    platform::Handle<BoosterButtonVXT> self(this);
    ads->ShowRewardedVideo(kAdPlacementPrefix + booster->ID, [self](bool earned) {
        // The earned ad pays for this use, so Consume isn't called again. An ad that wasn't earned
        // starts nothing.
        if (BoosterButtonVXT* me = self.Get(); me && earned) me->Use();
    });
}

// Takes no payment and doesn't check for a running booster; OnClickUse does both before calling
// it.
void BoosterButtonVXT::Use() {
    if (BoosterManagerVXT* manager = BoosterManagerVXT::Ins()) manager->UseBooster(booster, kUsePlacement);
}

void BoosterButtonVXT::OnUpdateState(const std::shared_ptr<BoosterVXT>& b, bool use) {
    // Matched by ID rather than by pointer, so an event carrying another object for the same
    // booster still counts.
    if (!b || !booster || !booster->HasSameID(b->ID)) return;
    ToggleUse(use);
    // No finish callback is passed: the return to the idle look comes from the state event, not
    // from the countdown reaching zero.
    if (use)
        if (CountDownGroupVXT* group = countDown.Get()) group->CountDown(static_cast<float>(b->TimeUse));
}
