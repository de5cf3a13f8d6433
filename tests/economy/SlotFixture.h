#pragma once
// Slots and houses built in code on the economy's test content: each slot with its character and move
// points, a money producer and stand-in button points, the economy's worker template; a house of such slots;
// and the data manager with the ladder world as the played world (sales and collections pay into it).

#include <string>
#include <vector>

#include "economy/houses/WorkerHouseVXT.h"
#include "economy/slots/MoneyProducerVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/FakeButtonPoint.h"

namespace economy::testing {

class SlotTest : public EconomyTest {
  protected:
    struct Buttons {
        test_support::FakeButtonPoint *sell = nullptr, *steal = nullptr, *random = nullptr,
                                      *skipWait = nullptr;
    };

    void SetUp() override {
        EconomyTest::SetUp();
        StartData("world_ladder");
        world = WorldLoaderVXT::PlayedWorld();
        ASSERT_NE(world, nullptr);
        gameplay = platform::GameObject::Create("Gameplay")->AddComponent<GameplayManagerVXT>();
    }

    // A slot under `parent` (none: a root), switched on once its fields are set.
    WorkerSlotVXT* Slot(const std::string& name, platform::GameObject* parent = nullptr) {
        platform::GameObject* go = platform::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform());
        go->SetActive(false);
        auto* slot = go->AddComponent<WorkerSlotVXT>();
        slot->workerTemplate = platform::Resources::LoadTemplate("Prefabs/Worker");
        slot->characterSlot = Child(go, "Character Slot")->transform();
        slot->movePoint = Child(go, "Move Point")->transform();
        slot->moneyProducer = Child(go, "Producer")->AddComponent<MoneyProducerVXT>();
        Buttons b;
        b.sell = Child(go, "Sell")->AddComponent<test_support::FakeButtonPoint>();
        b.steal = Child(go, "Steal")->AddComponent<test_support::FakeButtonPoint>();
        b.random = Child(go, "Open")->AddComponent<test_support::FakeButtonPoint>();
        b.skipWait = Child(go, "Skip Wait")->AddComponent<test_support::FakeButtonPoint>();
        slot->sellButton = b.sell;
        slot->stealButton = b.steal;
        slot->randomButton = b.random;
        slot->skipWaitButton = b.skipWait;
        buttons.push_back(b);
        go->SetActive(true);
        return slot;
    }
    // A house of `count` slots, in list order "Slot 1", "Slot 2"...
    WorkerHouseVXT* House(int count) {
        platform::GameObject* go = platform::GameObject::Create("House");
        go->SetActive(false);
        auto* house = go->AddComponent<WorkerHouseVXT>();
        for (int i = 1; i <= count; ++i) house->slots.emplace_back(Slot("Slot " + std::to_string(i), go));
        go->SetActive(true);
        return house;
    }
    static platform::GameObject* Child(platform::GameObject* parent, const char* name) {
        platform::GameObject* go = platform::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }
    // Seconds of game time, frame by frame.
    void Seconds(double s) { rt.Run(static_cast<int>(s * 60.0 + 0.5)); }

    std::shared_ptr<WorldDataVXT> world;
    GameplayManagerVXT* gameplay = nullptr;
    // The button points of each slot made, in order.
    std::vector<Buttons> buttons;
};

}  // namespace economy::testing
