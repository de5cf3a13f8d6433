/*
 * Routes ring requests to the button now shown, or stores one request until a button spawns. The
 * pending flag and the stored end step are set and cleared together.
 */
#include "screens/world_buttons/CountDownButton.h"

#include <utility>

ZOV_CONTENT_REGISTRAR(CountDownButton) = CountDownButton::RegisterFields(
    platform::TypeRegistry::Instance().Component<CountDownButton>("CountDownButton"));

// Null unless the recorded button is also the one the point holds now.
TextButtonVXT* CountDownButton::ShownFollowerMain() const {
    TextButtonVXT* shown = SpawnedFollower();
    return shown && shown == followerMain.Get() ? shown : nullptr;
}

void CountDownButton::OnSpawnFollower(TextButtonVXT* follower) {
    WorldButtonPointVXT::OnSpawnFollower(follower);
    followerMain = platform::Handle<TextButtonVXT>(follower);
    if (!hasPendingRing_) return;
    hasPendingRing_ = false;
    // The exchange empties the stored step, so it is handed over only once.
    follower->FillAdsCountDown(std::exchange(pendingEnd_, nullptr));
}

void CountDownButton::FillAdsCountDown(std::function<void()> end) {
    if (TextButtonVXT* follower = ShownFollowerMain()) {
        hasPendingRing_ = false;
        pendingEnd_ = nullptr;
        follower->FillAdsCountDown(std::move(end));
        return;
    }
    pendingEnd_ = std::move(end);
    // A separate flag is needed because an empty end step is still a valid request.
    hasPendingRing_ = true;
}

void CountDownButton::StopAdsCountDown() {
    hasPendingRing_ = false;
    pendingEnd_ = nullptr;
    if (TextButtonVXT* follower = ShownFollowerMain()) follower->StopFill();
}
