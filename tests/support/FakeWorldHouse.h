#pragma once
// A house of the world as the world and gameplay managers see it, for tests below the economy and for
// benchmarks: it keeps its kind, owner and name, restores its saved slots from the store the way the slot
// savers do, fills a rival's house with `botWorkers` workers one per frame, and holds `waiting` money for
// the play screen's collect. Every call can be noted in a journal. Header only, on the play flow and below.

#include <memory>
#include <string>
#include <vector>

#include "framework/data_structures/BigNumber.h"
#include "framework/datas/BaseData.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/managers/IWorldHouse.h"

namespace test_support {

class FakeWorldHouse : public platform::Component, public IWorldHouse {
  public:
    HouseType Type() const override { return type; }
    void Empty() override {
        type = HouseType::Empty;
        owner = {};
        name.clear();
        restored.clear();
        ++emptied;
        Note("emptied");
    }
    void InitPlayerHouse() override {
        type = HouseType::Player;
        name = "YOUR HOUSE";
        Note("made the player's");
        restored.clear();
        for (const std::string& slot : savedSlots)
            restored.push_back(
                platform::PlayerPrefs::GetString("slot_worker_id_" + worldId + "_" + slot, ""));
    }
    platform::Transform* StartPoint() const override { return startPoint.Get(); }
    ZOVExtension::BigNumber GetMoneyEarned() const override { return waiting; }
    void ClearMoney() override {
        waiting = ZOVExtension::BigNumber::Zero;
        ++cleared;
    }
    platform::Routine IEInitBotHouse(platform::InterfaceRef<IRivalBot> bot,
                                     std::vector<std::shared_ptr<ZOVExtension::BaseData>> buyable) override {
        owner = bot;
        type = HouseType::Bot;
        buyableGiven = buyable.size();
        fillStarted = platform::Time::frameCount();
        for (int i = 0; i < botWorkers; ++i) {
            workerFrames.push_back(platform::Time::frameCount());
            co_await platform::NextFrame();
        }
        fillEnded = platform::Time::frameCount();
        fillEndedAt = platform::Time::unscaledTime();
    }
    void SetName(const std::string& value) override { name = value; }
    IRivalBot* OwnerBot() const override { return owner.Get(); }
    void LockBarrier() override { ++barrierLocks; }

    HouseType type = HouseType::Empty;
    platform::Handle<platform::Transform> startPoint;
    platform::InterfaceRef<IRivalBot> owner;
    std::string name;
    // The money waiting in the house's producers.
    ZOVExtension::BigNumber waiting;
    int cleared = 0;
    int emptied = 0;
    // The world and slot IDs whose saved workers the player's house restores.
    std::string worldId;
    std::vector<std::string> savedSlots{"a", "b", "c"};
    std::vector<std::string> restored;
    // How many workers a fill for a rival places, one per frame, and when it ran.
    int botWorkers = 0;
    size_t buyableGiven = 0;
    std::vector<int> workerFrames;
    int fillStarted = -1;
    int fillEnded = -1;
    float fillEndedAt = -1.0f;
    int barrierLocks = 0;
    // "<object> <call>" lines, when set.
    std::vector<std::string>* journal = nullptr;

  private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(gameObject()->name() + " " + what);
    }
};

}  // namespace test_support
