#pragma once
// The bonus-money offer: now and then, once interstitial ads may be shown, the bonus-money popup opens
// (after the rating popup when the player has bought far enough). A purchase holds the offer back for a
// while. Every write of a worker's bought count (a purchase, a stolen worker landing in the player's
// house, an accepted missed-worker offer) is reported here as "buy_worker".
//
// States: idle -> considering (each delayTimer period) -> popup showing (isShowingPopup) -> idle when the
// popup closes, or at once when it cannot open. All timers run on game time: nothing is considered while
// a pause screen holds the game.

#include <string>

#include "economy/datas/WorkerDataVXT.h"
#include "framework/common/FixedCooldownTimer.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Routine.h"

class BonusMoneyManager : public platform::RegisteredComponent<BonusMoneyManager> {
  public:
    static constexpr char kMoneyScreen[] = "GetMoneyGUI";
    static constexpr char kBuyEvent[] = "buy_worker";
    // The remote "time_delay_show_get_money" default, kept when the remote value is not above 0.
    static constexpr float kDefaultDelay = 30.0f;

    // Between two popups while the player's progress is below the remote "level_custom_show_inter":
    // seconds of game time, the remote "time_delay_show_get_money".
    ZOVExtension::FixedCooldownTimer timer;
    // How often the offer is considered (scene value, seconds of game time).
    ZOVExtension::FixedCooldownTimer delayTimer;
    // Quiet time after a counted purchase, seconds of game time (scene value).
    float delayAfterBuy = 20.0f;
    bool isShowingPopup = false;
    // Game time of the last counted purchase.
    float lastBuyTime = 0.0f;

    // A record's bought count was written: the quiet time starts, and "buy_worker" is sent with the
    // record's ID and the new count.
    void OnBought(WorkerDataVXT* record, int count);
    // The remote values arrived: the popup interval takes the fetched delay (without a restart).
    void OnFetchComplete();
    // An interstitial may be shown now (or the ads manager's developer switch is on), and the player's
    // progress lets the popup come: beyond "level_custom_show_inter" at once, below it when timer fires.
    bool CanShowPopup();
    bool CanShowInter() const;
    // The rating popup first when the player has bought up to the remote "level_show_rate" and "use_rate"
    // is on, then finish (however the rating popup closes); otherwise finish at once.
    void Rate(std::function<void()> finish);
    // Opens the bonus-money popup; its closing lets the offer come again. Without a popup to open (no
    // template, no world) the offer goes back to idle at once.
    void OpenGetMoney();
    // The popup's delay from a remote value: a value that is not above 0 (or not a number) keeps current.
    static float RemoteDelay(float remote, float current);

  protected:
    void Start() override;
    void Update() override;

  private:
    platform::Routine IEWaitAppInitialized();
    void OnPopupClosed();
    // The Index of the current world's highest bought worker; 0 without a world.
    static int HighestIndex();
};
