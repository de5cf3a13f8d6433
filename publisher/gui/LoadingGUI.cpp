/*
 * Drives the cover by two competing paths: the full-length bar fill that StartLoad begins, and
 * IEWaitAOA, which polls CheckEnd and swaps that fill for a short one. Whichever fill completes
 * calls WaitEndLoad, which marks the load ended and starts IEEndLoad for the opener's condition,
 * the banner and the close. loadTween holds the one running fill, so starting a new one must kill
 * the old.
 */
#include "publisher/gui/LoadingGUI.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "publisher/ads/AdManager.h"
#include "publisher/common/NumberText.h"
#include "publisher/remote_config/RemoteConfigManager.h"

namespace API {

using Ads::AdManager;

void LoadingGUI::Open() {
    BaseGUI::Open();
    StartLoad();
}

LoadingGUI* LoadingGUI::SetWait(std::function<bool()> wait) {
    Wait = std::move(wait);
    // An empty function leaves needWait false, so IEEndLoad does not call it; calling an empty
    // std::function throws.
    needWait = static_cast<bool>(Wait);
    return this;
}

void LoadingGUI::StartLoad() {
    if (platform::Image* bar = loadImage.Get()) bar->SetFillAmount(0.0f);
    AdManager* ads = AdManager::Ins();
    const float maxAOA =
        ads ? ads->RemoteSettings.MaxTimeLoadAOAInStart : Ads::AdsRemoteSetting{}.MaxTimeLoadAOAInStart;
    // With the default 13 s the fill lasts 14 s; without an ads manager the record's own default
    // gives that same length.
    const float total = maxAOA + 1.0f;
    platform::Log::Debug(platform::Format("Load in {0}s.", NumberText(total)));
    if (ads) {
        ads->isBannerActive = false;
        ads->HideBanner();
    }
    Load(total, 1.0f, [this] { WaitEndLoad(); });
    StartCoroutine(IEWaitAOA());
}

void LoadingGUI::Load(float time, float amount, std::function<void()> finish) {
    loadTween.Kill();
    platform::Image* bar = loadImage.Get();
    if (!bar) {
        // No bar to fill: keep the timing all the same.
        loadTween = platform::Tween::DelayedCall(time, std::move(finish), true).SetLink(this);
        return;
    }
    loadTween = platform::Tween::FillAmount(bar, amount, time)
                    .SetEase(platform::Ease::Linear)
                    .SetUpdate(true)
                    .SetLink(this)
                    .OnComplete(std::move(finish));
}

bool LoadingGUI::CheckEnd() const {
    const AdManager* ads = AdManager::Ins();
    // Without an ads manager this stays false, so there is no early end and the full-length fill
    // leads to the close.
    if (!ads || !ads->IsAOAShowed()) return false;
    if (!waitRemoteConfig) return true;
    const auto* remote = RemoteConfig::RemoteConfigManager::Ins();
    return remote && remote->IsFetchedDatas();
}

void LoadingGUI::WaitEndLoad() {
    // Set before the coroutine starts: an IEWaitAOA still waiting then returns instead of starting
    // a second fill and end.
    loadEnded = true;
    StartCoroutine(IEEndLoad());
}

platform::Routine LoadingGUI::IEWaitAOA() {
    co_await platform::WaitUntil([this] { return CheckEnd(); });
    if (loadEnded) co_return;
    // Killing the full-length fill here keeps its end step from running as well.
    Load(endLoadTime, 1.0f, [this] { WaitEndLoad(); });
}

platform::Routine LoadingGUI::IEEndLoad() {
    if (needWait) co_await platform::WaitUntil([this] { return Wait(); });
    if (AdManager* ads = AdManager::Ins()) {
        ads->isBannerActive = true;
        ads->ShowBanner();
    }
    Close();
}

}  // namespace API

namespace API {

void LoadingGUI::ShowMessage(const std::string& line) {
    platform::Text* text = messageText.Get();
    if (!text) {
        platform::Log::Error("Loading screen: " + line);
        return;
    }
    text->SetText(line);
    text->gameObject()->SetActive(true);
}

}  // namespace API
