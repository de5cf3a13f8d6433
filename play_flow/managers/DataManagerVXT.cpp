/*
 * Loads two content lists one after the other, then serves settings that live in the preference
 * store and not in fields. The list pointers start out null and are filled by the routine that
 * Start launches, so code that needs them waits for IsLoaded and still checks for null. Setters
 * write first and then notify, which lets handlers read the new value back through the getter. The
 * ads wallet is built on the same pair, WatchCount and SetWatchCount, so every payment also
 * reaches the wallet's listeners.
 */
#include "play_flow/managers/DataManagerVXT.h"

#include "framework/extensions/PrefsExtension.h"
#include "platform/content/Resources.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "publisher/ads/AdManager.h"

using platform::PlayerPrefs;
using ZOVExtension::PrefsExtension;

// The data manager has no scene fields; it is placed in the first scene.
ZOV_REGISTER_COMPONENT(DataManagerVXT, "DataManagerVXT");

namespace {

// The resource layer has logged why; this line says which list the game is now without.
template <class T>
std::shared_ptr<T> CheckList(std::shared_ptr<T> list, const char* path) {
    if (!list) platform::Log::Error(std::string("Data list missing or of the wrong type: ") + path);
    return list;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Loading

void DataManagerVXT::Start() {
    // The event is static, so it reports changes from any shop list and the handler has to filter
    // by list ID. Own keeps the subscription with this component, because the lambda captures
    // this.
    Own(ListShopDataVXT::OnChangeUsing.Subscribe([this](const std::string& listID, ShopDataVXT* item) {
        // Only the skin list's changes are skin changes; before the list is loaded there is none.
        if (!shopSkins_ || !shopSkins_->HasSameID(listID)) return;
        OnChangeUsingSkin(dynamic_cast<SkinDataVXT*>(item));
    }));
    StartCoroutine(IELoad());
}

platform::Routine DataManagerVXT::IELoad() {
    // The flag goes up only after both waits, so a reader that sees it true never catches a
    // half-finished load. A failed list still lets it rise; otherwise anything waiting on IsLoaded
    // would hang.
    isLoaded_ = false;
    auto skins = platform::Resources::LoadAsync<ListShopDataVXT>(kSkinsPath);
    co_await platform::WaitForAsync(skins);
    shopSkins_ = CheckList(skins->asset, kSkinsPath);
    auto worlds = platform::Resources::LoadAsync<ListWorldDataVXT>(kWorldsPath);
    co_await platform::WaitForAsync(worlds);
    worlds_ = CheckList(worlds->asset, kWorldsPath);
    isLoaded_ = true;
    platform::Log::Debug("LoadedData");
}

// ---------------------------------------------------------------------------------------------------------
// Settings

int DataManagerVXT::WinCount() const {
    return PlayerPrefs::GetInt("win_count", 0);
}
void DataManagerVXT::SetWinCount(int value) {
    PlayerPrefs::SetInt("win_count", value);
}
int DataManagerVXT::SavedCount() const {
    return PlayerPrefs::GetInt("saved_count", 0);
}
void DataManagerVXT::SetSavedCount(int value) {
    PlayerPrefs::SetInt("saved_count", value);
}
float DataManagerVXT::FOVSeting() const {
    return PlayerPrefs::GetFloat("fov_seting", 0.5f);
}
void DataManagerVXT::SetFOVSeting(float value) {
    PlayerPrefs::SetFloat("fov_seting", value);
    // Raised without comparing old and new, so storing the same value again still notifies. The
    // value is stored as given, with no clamping here.
    OnChangeFOV(value);
}
float DataManagerVXT::SensitiveSeting() const {
    return PlayerPrefs::GetFloat("sensitive_seting", 0.5f);
}
void DataManagerVXT::SetSensitiveSeting(float value) {
    PlayerPrefs::SetFloat("sensitive_seting", value);
    OnChangeSensitive(value);
}
bool DataManagerVXT::IsTPS() const {
    return PrefsExtension::GetBool("is_tps", true);
}
void DataManagerVXT::SetIsTPS(bool value) {
    PrefsExtension::SetBool("is_tps", value);
    OnChangeView(value);
}
bool DataManagerVXT::IsSelectedView() const {
    return PrefsExtension::GetBool("is_selected_view", false);
}
void DataManagerVXT::SetIsSelectedView(bool value) {
    PrefsExtension::SetBool("is_selected_view", value);
}
bool DataManagerVXT::CutscenePlayed() const {
    return PrefsExtension::GetBool("cutscene_played", false);
}
void DataManagerVXT::SetCutscenePlayed(bool value) {
    PrefsExtension::SetBool("cutscene_played", value);
}
int DataManagerVXT::WatchCount() const {
    return PlayerPrefs::GetInt("unlock_watch_count", 0);
}
void DataManagerVXT::SetWatchCount(int value) {
    PlayerPrefs::SetInt("unlock_watch_count", value);
    OnUpdateWatchCount(value);
}

// ---------------------------------------------------------------------------------------------------------
// Watched-ads wallet

void DataManagerVXT::SpendAds(int amount, const std::string& location, std::function<void()> sucess) {
    // Taking a negative amount from the bank would add to it.
    if (amount <= 0) {
        if (sucess) sucess();
        return;
    }
    if (WatchCount() >= amount) {
        // The bank is reduced before sucess runs, so a callback that spends again sees only what
        // is left. With 5 banked and an amount of 3, 2 remain.
        SetWatchCount(WatchCount() - amount);
        if (sucess) sucess();
        return;
    }
    auto* ads = API::Ads::AdManager::Ins();
    if (!ads) return;
    // The ad ends frames later: by then this manager may be gone, so hold it weakly.
    platform::Handle<DataManagerVXT> self(this);
    ads->ShowRewardedVideo(location, [self, amount, sucess = std::move(sucess)](bool rewarded) {
        if (auto* manager = self.Get()) manager->OnRewardedAdEnded(rewarded, amount, sucess);
    });
}

void DataManagerVXT::OnRewardedAdEnded(bool rewarded, int amount, const std::function<void()>& sucess) {
    if (!rewarded) return;
    // Each earned ad counts even when it does not complete the price. With an amount of 3 and 1
    // banked, this ad makes 2 and sucess is dropped, so the caller must call SpendAds again; the
    // next ad makes 3, resets the bank to 0 and pays.
    SetWatchCount(WatchCount() + 1);
    if (WatchCount() < amount) return;
    SetWatchCount(0);
    if (sucess) sucess();
}
