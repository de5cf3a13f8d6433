#pragma once
// Loads the skin list and the world list that the game needs before anything else, keeps the player's
// settings in the preference store with change events, turns changes of the skin list's item in use into
// the skin event, and keeps the watched-ads wallet: one bank of rewarded ads shared by every reward that
// costs several ads.
//
// Lifetime: a scene singleton of the persistent first scene. The lists are loaded once, asynchronously, at
// start; every setting reads the store at each access.

#include <functional>
#include <memory>
#include <string>

#include "framework/common/Singleton.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "play_flow/datas/ListShopDataVXT.h"
#include "play_flow/datas/ListWorldDataVXT.h"
#include "play_flow/datas/SkinDataVXT.h"

class DataManagerVXT : public ZOVExtension::Singleton<DataManagerVXT> {
  public:
    static constexpr char kDataListPath[] = "Datas/_List";
    static constexpr char kSkinsPath[] = "Datas/_List/Skins";
    static constexpr char kWorldsPath[] = "Datas/_List/Worlds";

    static inline platform::Event<float> OnChangeFOV;
    static inline platform::Event<float> OnChangeSensitive;
    // True for the third-person view.
    static inline platform::Event<bool> OnChangeView;
    // The skin now in use; null when the skin list's item in use is not a skin. Valid during the dispatch.
    static inline platform::Event<SkinDataVXT*> OnChangeUsingSkin;
    // The ads now banked.
    static inline platform::Event<int> OnUpdateWatchCount;

    // The lists; null until loaded, and null for good when the content is missing or of another type (the
    // error names the path). Readers handle null.
    const std::shared_ptr<ListShopDataVXT>& ShopSkins() const { return shopSkins_; }
    const std::shared_ptr<ListWorldDataVXT>& Worlds() const { return worlds_; }
    // Both loads have finished, whether or not they found their list.
    bool IsLoaded() const { return isLoaded_; }

    // Stored settings. Setters write at once, then raise their event where they have one.
    int WinCount() const;  // "win_count", default 0
    void SetWinCount(int value);
    int SavedCount() const;  // "saved_count", default 0
    void SetSavedCount(int value);
    float FOVSeting() const;  // "fov_seting": the settings slider's value, default 0.5; OnChangeFOV
    void SetFOVSeting(float value);
    float SensitiveSeting() const;  // "sensitive_seting": slider value, default 0.5; OnChangeSensitive
    void SetSensitiveSeting(float value);
    bool IsTPS() const;  // "is_tps", default true; OnChangeView
    void SetIsTPS(bool value);
    bool IsSelectedView() const;  // "is_selected_view", default false
    void SetIsSelectedView(bool value);
    bool CutscenePlayed() const;  // "cutscene_played", default false
    void SetCutscenePlayed(bool value);
    int WatchCount() const;  // "unlock_watch_count": ads banked, default 0; OnUpdateWatchCount
    void SetWatchCount(int value);

    // "tps" for the third-person view, "fps" otherwise.
    static std::string GetViewName(bool isTPS) { return isTPS ? "tps" : "fps"; }
    std::string CurrentViewName() const { return GetViewName(IsTPS()); }

    // Pays amount rewarded ads for a reward; sucess runs once it is paid. With fewer than amount banked,
    // one rewarded ad is shown at placement location: earned, it banks one, and the ad that brings the bank
    // to amount empties it and pays; not earned (or no ads manager), nothing changes. With amount or more
    // banked, amount is taken and sucess runs at once. An amount of 0 or less costs nothing.
    void SpendAds(int amount, const std::string& location, std::function<void()> sucess);

  protected:
    void Start() override;

  private:
    platform::Routine IELoad();
    void OnRewardedAdEnded(bool rewarded, int amount, const std::function<void()>& sucess);

    std::shared_ptr<ListShopDataVXT> shopSkins_;
    std::shared_ptr<ListWorldDataVXT> worlds_;
    bool isLoaded_ = false;
};
