/*
 * Prepares the houses of a world scene, populates some with rival bots and picks during play which
 * of those bots may steal. Start hands the manager over; InitBot, called from outside, runs a
 * chain of routines that finishes one house before drawing the next. Apart from that chain, Update
 * runs the steal check, which stays shut until a money event or Start finds the earnings high
 * enough. No list of empty or bot houses is kept: each query walks `houses` and asks for the
 * current type, so a changed house counts from the next query on.
 */
#include "play_flow/managers/WorldManagerVXT.h"

#include <algorithm>
#include <string>

#include "framework/extensions/ListExtension.h"
#include "framework/pool/PoolObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "play_flow/datas/IWorkerCatalogue.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/IBotNameList.h"
#include "play_flow/managers/WorldLoaderVXT.h"

ZOV_REGISTER_COMPONENT(WorldManagerVXT, "WorldManagerVXT")
    .Field("data", &WorldManagerVXT::data)
    .Field("houses", &WorldManagerVXT::houses)
    .Field("botTemplate", &WorldManagerVXT::botTemplate)
    .Field("nameData", &WorldManagerVXT::nameData)
    .Field("botHouseNumb", &WorldManagerVXT::botHouseNumb)
    .Field("maxBotSteal", &WorldManagerVXT::maxBotSteal)
    .Field("updateStealTimer", &WorldManagerVXT::updateStealTimer)
    .Field("stealThreshold", &WorldManagerVXT::stealThreshold);

using ZOVExtension::BaseData;

// The value check comes first so that later steps see corrected numbers. The steal gate and its
// subscription are set up before the early return, so they work even when the data manager is not
// loaded and no map is initialised.
void WorldManagerVXT::Start() {
    CheckSceneValues();
    RefreshStealOpen();
    // Lifetime earnings grow only through the world's Get, which raises this last.
    Own(WorldDataVXT::OnGetMoney.Subscribe([this](const ZOVExtension::BigNumber&, int, MoneySource) {
        // The event is static and may concern another world, so its arguments are ignored and this
        // world's own total is read. Once open, the gate is not read again and stays open.
        if (!stealOpen_) RefreshStealOpen();
    }));

    const DataManagerVXT* dataManager = DataManagerVXT::Ins();
    if (!dataManager || !dataManager->IsLoaded()) return;
    // Must precede InitMap: bot houses are drawn only from those whose type is Empty.
    for (const auto& h : houses)
        if (IWorldHouse* house = h.Get()) house->Empty();
    if (GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins())
        gameplay->InitMap(*this);
    else
        platform::Log::Error("World manager: no gameplay manager to hand the world to");
}

void WorldManagerVXT::CheckSceneValues() {
    const std::string where = "World manager '" + gameObject()->name() + "': ";
    if (botHouseNumb < 0) {
        platform::Log::Warning(where + "botHouseNumb " + std::to_string(botHouseNumb) + " ignored, 0 kept");
        botHouseNumb = 0;
    }
    if (maxBotSteal < 0) {
        platform::Log::Warning(where + "maxBotSteal " + std::to_string(maxBotSteal) + " ignored, 0 kept");
        maxBotSteal = 0;
    }
    // Equal bounds pass, so 5 to 5 is kept, while 30 to 10 fails the second test and becomes 20 to
    // 40. The negated comparisons also reject NaN.
    const float low = updateStealTimer.TimeDelayMin();
    const float high = updateStealTimer.TimeDelayMax();
    // A delay of zero or less would decide every frame; a reversed range has no meaning.
    if (!(low > 0.0f) || !(high >= low)) {
        platform::Log::Warning(where + "steal delay " + std::to_string(low) + " to " + std::to_string(high) +
                               " s ignored, " + std::to_string(kDefaultStealDelayMin) + " to " +
                               std::to_string(kDefaultStealDelayMax) + " s kept");
        updateStealTimer.SetTime(kDefaultStealDelayMin, kDefaultStealDelayMax);
    }
}

void WorldManagerVXT::RefreshStealOpen() {
    // Without world data stealing stays shut; earnings exactly equal to the threshold open it.
    stealOpen_ = data && data->TotalMoneyEarned() >= stealThreshold;
}

void WorldManagerVXT::Update() {
    CheckSteal();
}

int WorldManagerVXT::EmptyCount() const {
    int count = 0;
    for (const auto& h : houses)
        if (IWorldHouse* house = h.Get(); house && house->Type() == HouseType::Empty) ++count;
    return count;
}

std::vector<platform::Component*> WorldManagerVXT::EmptyHouses() const {
    std::vector<platform::Component*> out;
    for (const auto& h : houses)
        if (IWorldHouse* house = h.Get(); house && house->Type() == HouseType::Empty)
            out.push_back(h.GetComponent());
    return out;
}

platform::Component* WorldManagerVXT::GetEmptyHouse() const {
    const auto empty = EmptyHouses();
    if (empty.empty()) return nullptr;
    // With 3 empty houses this asks for Range(0, 3); the index is valid only because the upper
    // bound itself is not returned.
    return empty[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(empty.size())))];
}

std::vector<platform::Component*> WorldManagerVXT::GetBotHouses() const {
    std::vector<platform::Component*> out;
    for (const auto& h : houses)
        if (IWorldHouse* house = h.Get(); house && house->Type() == HouseType::Bot)
            out.push_back(h.GetComponent());
    return out;
}

// The permission lives on the bots, not here. Bot houses without an owner are passed over and do
// not hold up the next group.
bool WorldManagerVXT::HasStealingBot() const {
    for (const auto& h : houses) {
        IWorldHouse* house = h.Get();
        if (!house || house->Type() != HouseType::Bot) continue;
        if (const IRivalBot* bot = house->OwnerBot(); bot && bot->StealAllowed()) return true;
    }
    return false;
}

void WorldManagerVXT::InitBot() {
    StartCoroutine(IEInitBot());
}

platform::Routine WorldManagerVXT::IEInitBot() {
    // Fixed before the first wait: 5 empty houses and botHouseNumb 3 give 3 rounds, 2 empty houses
    // give 2.
    const int count = std::min(EmptyCount(), botHouseNumb);
    std::vector<std::shared_ptr<BaseData>> buyable;
    const std::shared_ptr<WorldDataVXT> world = data ? data : WorldLoaderVXT::PlayedWorld();
    // A missing world or a record of another kind leaves the buyable list empty; the houses are
    // filled all the same.
    const auto* catalogue = world ? dynamic_cast<const IWorkerCatalogue*>(world->Workers.get()) : nullptr;
    if (catalogue) buyable = catalogue->BotBuyableWorkers();
    for (int i = 0; i < count; ++i) {
        // Drawn afresh each round. Nothing here remembers earlier picks, so a house is kept from
        // being drawn twice only by its fill changing its type from Empty.
        auto house = platform::InterfaceRef<IWorldHouse>::Of(GetEmptyHouse());
        if (!house) break;
        co_await platform::WaitForRoutine(StartCoroutine(InitBotHouse(house, buyable)));
        co_await platform::WaitForEndOfFrame();
    }
    // Reached with zero bots too, so a world without rivals still gets initialised.
    co_await platform::WaitForSecondsRealtime(kInitializedDelay);
    if (GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins()) gameplay->SetInitialized();
}

// Parameters are taken by value because the routine outlives the calling expression. House and bot
// are fetched again through their references after each wait, since either may be gone by then.
platform::Routine WorldManagerVXT::InitBotHouse(platform::InterfaceRef<IWorldHouse> botHouse,
                                                std::vector<std::shared_ptr<BaseData>> buyableWorkers) {
    // The bot: pooled under this object, placed at the house's start point, given the house.
    platform::InterfaceRef<IRivalBot> bot;
    if (botTemplate) {
        auto* spawned = ZOVExtension::PoolObjects::Ins()->Spawn<platform::Component>(
            botTemplate, platform::Handle<platform::Transform>(transform()));
        bot = platform::InterfaceRef<IRivalBot>::Of(spawned);
        if (IRivalBot* rival = bot.Get()) {
            IWorldHouse* house = botHouse.Get();
            platform::Transform* start = house ? house->StartPoint() : nullptr;
            // A house without a start point puts the bot at the manager's own position.
            rival->Init(start ? start->position() : transform()->position());
            if (platform::Component* h = botHouse.GetComponent()) rival->SetHouse(*h);
        } else if (spawned) {
            platform::Log::Error("World manager: the bot template '" + spawned->gameObject()->name() +
                                 "' has no rival bot");
        }
        co_await platform::WaitForEndOfFrame();
    }

    // The house's own fill, to its end; a house gone with its scene meanwhile is skipped.
    // Hosted on the house, so that a house destroyed mid-fill ends its own fill.
    if (IWorldHouse* house = botHouse.Get()) {
        platform::Component* host = botHouse.GetComponent();
        co_await platform::WaitForRoutine(host->StartCoroutine(house->IEInitBotHouse(bot, buyableWorkers)));
    }

    const auto* names = dynamic_cast<const IBotNameList*>(nameData.get());
    if (!names || names->BotNames().empty()) co_return;
    // One draw serves both, so house and bot match. Names are not used up, and two houses may
    // share one.
    const std::string name = ZOVExtension::ListExtension::RandomElement(names->BotNames());
    if (IWorldHouse* house = botHouse.Get()) house->SetName(name);
    if (IRivalBot* rival = bot.Get()) rival->SetName(name);
}

void WorldManagerVXT::CheckSteal() {
    if (!stealOpen_) return;  // the timer keeps its mark until the world has earned enough
    if (!updateStealTimer.Call()) return;
    if (HasStealingBot()) {
        // A new group only once every bot let out before has given up or come home.
        updateStealTimer.ResetNextTime();
        return;
    }
    const auto chosen = ZOVExtension::ListExtension::RandomElements(GetBotHouses(), maxBotSteal, false);
    for (platform::Component* component : chosen) {
        IWorldHouse* house = platform::FindInterface<IWorldHouse>(component);
        if (!house) continue;
        if (IRivalBot* bot = house->OwnerBot()) bot->AllowSteal(true);
        house->LockBarrier();
    }
    // Subscribers are not called with an empty list.
    if (chosen.empty()) return;
    platform::Log::Debug("World manager: " + std::to_string(chosen.size()) + " rival bot(s) may steal");
    // Raised after the loop, so listeners find every permission given and every barrier locked.
    OnLetBotsSteal.Invoke(chosen);
}
