#pragma once
// Drives the game from launch to play: opens the loading screen, has the current world loaded as soon as the
// data lists are in, and enters play when the loading screen closes. Afterwards it serves the interstitial
// gate, toast notices, the colours of worker rarity and quality, and the re-entry into play after a restart.
//
// Lifetime: a scene singleton of the persistent first scene. IsInitialized is false until play has been
// entered the first time and never false again; a restart re-enters play through FirstPlay.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/common/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"

class AppManagerVXT
    : public platform::RegisteredComponent<AppManagerVXT, ZOVExtension::Singleton<AppManagerVXT>> {
  public:
    enum class TestEn { T1 = 0, T2 = 1 };

    static constexpr char kPlayScreen[] = "PlayGUIVXT";
    static constexpr char kCurrencyScreen[] = "CurrencyGUIVXT";
    static constexpr char kNoticeScreen[] = "NotifyGUIVXT";
    static constexpr char kMoneyScreen[] = "GetMoneyGUI";
    // The remote LevelShowInter's default, used when no remote-value holder is in the scene.
    static constexpr int kDefaultLevelShowInter = 2;
    // Shown on the loading screen when there is no world to load at all.
    static constexpr char kNoWorldError[] = "No world to play: the world list is missing or empty.";

    // Scene fields. The first two are editor-only values nothing reads (rarity is a Rarity value).
    int rarity = 0;
    TestEn test = TestEn::T1;
    // The background music of play.
    std::shared_ptr<platform::AudioClip> bgSound;
    // One colour per Rarity value (Common 0 ... Halloween 6) and per WorkerQuality (Normal 0 ... Diamond 2).
    std::vector<platform::Color> rarityColors;
    std::vector<platform::Color> qualityColors;

    bool IsInitialized() const { return isInitialized_; }

    // Opens the play and currency screens, activates the player, refocuses the camera without smoothing and
    // switches the music to bgSound.
    void Play();
    // Re-entry after a restart: the player's object on, the banner on, the current world reloaded with Play
    // at its end. IsInitialized is left as it is.
    void FirstPlay();
    // The interstitial at location when CanShowInter, with finish after it; otherwise finish at once.
    // finish may be empty.
    void ShowInter(const std::string& location, std::function<void()> finish);
    // The current world's highest bought worker Index is at least the remote LevelShowInter (default 2).
    bool CanShowInter() const;
    // Opens the toast screen with content.
    void ShowNotify(const std::string& content);
    // The colour of a rarity or quality value; white for a value without a colour.
    platform::Color GetRarityColor(int rarityValue) const;
    platform::Color GetQualityColor(int quality) const;
    // The music step of Play.
    void ChangeMainBGMusic();

  protected:
    void Start() override;
    void Update() override;

  private:
    platform::Routine IEWaitLoadCurrentWorld();
    // Start-up without a loading screen: play once the world and the gameplay manager are ready.
    platform::Routine IEPlayWhenReady();
    bool ReadyToPlay() const;
    void EnterPlayFirstTime();
    void ShowStartUpError(const std::string& line);

    bool isInitialized_ = false;
};
