#include "play_flow/managers/WorldManagerVXT.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"

ZOV_REGISTER_COMPONENT(WorldManagerVXT, "WorldManagerVXT")
    .Field("data", &WorldManagerVXT::data)
    .Field("houses", &WorldManagerVXT::houses)
    .Field("botHouseNumb", &WorldManagerVXT::botHouseNumb)
    .Field("maxBotSteal", &WorldManagerVXT::maxBotSteal)
    .Field("updateStealTimer", &WorldManagerVXT::updateStealTimer)
    .Field("stealThreshold", &WorldManagerVXT::stealThreshold);

IWorldHouse* WorldManagerVXT::AsHouse(platform::Component* component) {
    if (!component) return nullptr;
    if (auto* house = dynamic_cast<IWorldHouse*>(component)) return house;
    // A placed house template is referred to by its object, which gives the object's transform.
    return component->gameObject()->GetComponent<IWorldHouse>();
}

void WorldManagerVXT::Start() {
    const DataManagerVXT* dataManager = DataManagerVXT::Ins();
    if (!dataManager || !dataManager->IsLoaded()) return;
    for (const auto& h : houses)
        if (IWorldHouse* house = AsHouse(h.Get())) house->Empty();
    if (GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins())
        gameplay->InitMap(*this);
    else
        platform::Log::Error("World manager: no gameplay manager to hand the world to");
}

int WorldManagerVXT::EmptyCount() const {
    return static_cast<int>(EmptyHouses().size());
}

std::vector<platform::Component*> WorldManagerVXT::EmptyHouses() const {
    std::vector<platform::Component*> out;
    for (const auto& h : houses)
        if (IWorldHouse* house = AsHouse(h.Get()); house && house->Type() == HouseType::Empty)
            out.push_back(h.Get());
    return out;
}

platform::Component* WorldManagerVXT::GetEmptyHouse() const {
    const auto empty = EmptyHouses();
    if (empty.empty()) return nullptr;
    return empty[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(empty.size())))];
}

std::vector<platform::Component*> WorldManagerVXT::GetBotHouses() const {
    std::vector<platform::Component*> out;
    for (const auto& h : houses)
        if (IWorldHouse* house = AsHouse(h.Get()); house && house->Type() == HouseType::Bot)
            out.push_back(h.Get());
    return out;
}

void WorldManagerVXT::InitBot() {
    StartCoroutine(IEInitBot());
}

platform::Routine WorldManagerVXT::IEInitBot() {
    const int count = std::min(EmptyCount(), botHouseNumb);
    for (int i = 0; i < count; ++i) {
        if (!RivalBotSetUp) {
            platform::Log::Warning("World manager: no rival bots to place yet; " + std::to_string(count - i) +
                                   " house(s) stay empty");
            break;
        }
        platform::Component* house = GetEmptyHouse();
        if (!house) break;
        co_await platform::WaitForRoutine(StartCoroutine(RivalBotSetUp(*this, *house)));
        co_await platform::WaitForEndOfFrame();
    }
    co_await platform::WaitForSecondsRealtime(kInitializedDelay);
    if (GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins()) gameplay->SetInitialized();
}
