#pragma once
// Runs the boosters' timed uses: each use is reported to analytics, switches its effect on the player, is
// announced, lasts the booster's TimeUse on game time (a pause stops it), switches the effect off and is
// announced again. Different boosters run side by side; a second use of one that is running is dropped
// after its analytics event and the running one keeps its own time. It also opens the gift popup through
// which a booster or a skin is earned by a rewarded ad.
//
// Lifetime: a scene singleton of the persistent first scene. Uses end with the session: nothing of them is
// stored.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/common/Singleton.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/ui/Sprite.h"
#include "play_flow/boosters/BoosterVXT.h"
#include "play_flow/boosters/IBoosterPlayer.h"

class ShopDataVXT;

class BoosterManagerVXT
    : public platform::RegisteredComponent<BoosterManagerVXT, ZOVExtension::Singleton<BoosterManagerVXT>> {
  public:
    static constexpr char kUseEvent[] = "use_booster";
    static constexpr char kGiftScreen[] = "GiftGUIVXT";
    static constexpr char kPopupPlacement[] = "popup";

    // A booster became active (true) or ended (false).
    static inline platform::Event<const std::shared_ptr<BoosterVXT>&, bool> OnUpdateBoosterState;

    // The active boosters by ID.
    std::map<std::string, std::shared_ptr<BoosterVXT>, std::less<>> usingBooster;
    // The gift popup this manager opened is open.
    bool isShowingAds = false;

    // One timed use of the booster for the player; placement goes into the "use_booster" event. A use while
    // that booster runs, or without a player to boost, changes nothing after the event.
    void UseBooster(const std::shared_ptr<BoosterVXT>& booster, const std::string& placement);
    // An active booster has the booster's ID.
    bool IsBoosting(const BoosterVXT& booster) const;
    // Switches every active booster off and ends every running use, silently: no state event and no
    // FinishBooster.
    void ClearBooster();
    // The gift popup offering the booster; an earned ad starts one use ("popup"). finish (may be empty)
    // runs once when the popup closes, whatever the outcome.
    void ShowGetBooster(const std::shared_ptr<BoosterVXT>& booster, std::function<void()> finish = {});
    // The gift popup offering the skin; an earned ad owns it.
    void ShowGetSkin(const std::shared_ptr<ShopDataVXT>& skin);
    // Opens the gift popup with the offer; success runs when its ad pays out, finish (may be empty) once
    // when it closes. The price is not shown. Without a gift popup to open, finish runs at once.
    void ShowAds(const std::string& id, const std::string& name, const std::string& desc, int price,
                 const std::shared_ptr<platform::Sprite>& avatar, std::function<void()> success,
                 std::function<void()> finish);

  private:
    platform::Routine IEUse(std::shared_ptr<BoosterVXT> booster);
    // The gameplay manager's player as the boosters switch it; none without one.
    static IBoosterPlayer* Player();

    std::map<std::string, platform::RoutineHandle, std::less<>> uses_;
};
