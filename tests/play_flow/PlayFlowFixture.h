#pragma once
// The play flow on the scripted services and the play-flow test content (worlds Meadow and Desert, Moon
// coming soon): persistent managers, world scenes registered in code, and test stand-ins of the player and
// the houses (tests/support/FakeWorldHouse.h) through the interfaces the play flow declares for them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/common/DontDestroyTag.h"
#include "framework/pool/RecyclableObject.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/boosters/IBoosterPlayer.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/IPlayFlowPlayer.h"
#include "play_flow/managers/IRivalBot.h"
#include "play_flow/managers/PlayFlowCamera.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "play_flow/managers/WorldManagerVXT.h"
#include "tests/play_flow/PlayFlowContent.h"
#include "tests/publisher/AdsFixture.h"
#include "tests/support/FakeWorldHouse.h"
#include "ui_framework/gui/BaseGUI.h"

namespace play_flow::testing {

// Writes every call of the play flow to a journal and keeps the pose it is given and the flags its boosters
// switch.
class StubPlayer : public platform::Component, public IPlayFlowPlayer, public IBoosterPlayer {
  public:
    bool Activated() const override { return activated; }
    void SetActivated(bool value) override {
        activated = value;
        Note(value ? "activated" : "deactivated");
    }
    void SetControllerPosition(const platform::Vector3& position,
                               const platform::Quaternion& rotation) override {
        transform()->SetPositionAndRotation(position, rotation);
        Note("controller placed");
    }
    void SetControllerActive(bool active) override {
        controllerActive = active;
        Note(active ? "controller on" : "controller off");
    }
    void SetPosition(const platform::Transform& point) override {
        transform()->SetPositionAndRotation(point.position(), point.rotation());
        Note("placed at " + point.gameObject()->name());
    }
    void ResetState() override { Note("state reset"); }
    void UpdateData() override { Note("data updated"); }
    bool IsCarryingWorker() const override { return carrying; }
    platform::EventToken SubscribeDie(std::function<void(const std::string&, bool)> handler) override {
        return OnDie.Subscribe(std::move(handler));
    }
    std::string LastStandingGround() const override { return ground; }
    void SetVehicle(const std::shared_ptr<VehicleDataVXT>& v) override {
        vehicle = v;
        Note(v ? "vehicle " + v->ID : "vehicle off");
    }
    void SetSpeedUp(bool on) override { speedUp = on; }
    void ToggleShield(bool on) override { shield = on; }
    void ToggleInvisible(bool on) override { invisible = on; }
    void SetDoubleJump(bool on) override { doubleJump = on; }
    void RemoveVehicle() override { SetVehicle(nullptr); }

    platform::Event<const std::string&, bool> OnDie;
    std::shared_ptr<VehicleDataVXT> vehicle;
    bool speedUp = false, shield = false, invisible = false, doubleJump = false;
    std::string ground;
    std::vector<std::string>* journal = nullptr;
    bool activated = false;
    bool carrying = false;
    bool controllerActive = true;

  private:
    void Note(const std::string& what) {
        if (journal) journal->push_back("player " + what);
    }
};

// A rival bot that keeps what the world manager gives it.
class StubBot : public platform::RegisteredComponent<StubBot, ZOVExtension::RecyclableObject>,
                public IRivalBot {
  public:
    void Init(const platform::Vector3& position) override {
        transform()->SetPosition(position);
        ++inits;
    }
    void SetHouse(platform::Component& h) override { house = &h; }
    void SetName(const std::string& value) override { name = value; }
    bool StealAllowed() const override { return canSteal; }
    void AllowSteal(bool value) override { canSteal = value; }

    int inits = 0;
    platform::Handle<platform::Component> house;
    std::string name;
    bool canSteal = false;
};

class PlayFlowTest : public API::testing::AdsTest {
  protected:
    PlayFlowTest() {
        platform::Resources::SetContentRoot(PlayFlowTestContent());
        RegisterWorlds();
        camera = PlayFlowCamera::OnActiveCamera.Subscribe(
            [this](bool active) { journal.push_back(active ? "camera on" : "camera off"); });
    }
    ~PlayFlowTest() override {
        camera.Release();
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
    }

    // The world scenes with the current runtime (again after NewRun).
    void RegisterWorlds() {
        for (const char* world : {"Meadow", "Desert"})
            rt->RegisterScene(world, [this, world] { BuildWorld(world); });
    }
    // The first scene's managers, persistent, with or without a player under the gameplay manager.
    void StartManagers(bool withPlayer = true) {
        platform::GameObject* root = platform::GameObject::Create("Managers");
        root->AddComponent<ZOVExtension::DontDestroyTag>();
        data = Child<DataManagerVXT>(root, "Data");
        loader = Child<WorldLoaderVXT>(root, "World Loader");
        gameplay = Child<GameplayManagerVXT>(root, "Gameplay");
        if (withPlayer) {
            player = Child<StubPlayer>(gameplay->gameObject(), "Player");
            player->journal = &journal;
            gameplay->player = player;
        }
    }
    void LoadData() {
        ASSERT_TRUE(rt->RunUntil([this] { return data->IsLoaded(); }, 50));
    }
    std::shared_ptr<WorldDataVXT> World(const std::string& id) const { return data->Worlds()->GetData(id); }

    // A world scene: its ground, then `housesPerWorld` houses with start points, then its manager.
    void BuildWorld(const std::string& name) {
        platform::GameObject::Create(name + " Ground");
        auto* managerObject = platform::GameObject::Create(name + " World");
        std::vector<platform::InterfaceRef<IWorldHouse>> houses;
        for (int i = 0; i < housesPerWorld; ++i) {
            auto* house = platform::GameObject::Create(name + " House " + std::to_string(i + 1))
                              ->AddComponent<test_support::FakeWorldHouse>();
            house->type = HouseType::Bot;  // as a house left over from an earlier owner would be
            house->botWorkers = 1;
            auto* start = platform::GameObject::Create("Start " + std::to_string(i + 1));
            start->transform()->SetParent(house->transform());
            start->transform()->SetPosition({10.0f * static_cast<float>(i + 1), 0.0f, 3.0f});
            house->startPoint = start->transform();
            house->worldId = worldIds.contains(name) ? worldIds.at(name) : name;
            houses.emplace_back(house);
        }
        auto* manager = managerObject->AddComponent<WorldManagerVXT>();
        manager->houses = houses;
        manager->botHouseNumb = botHouseNumb;
        if (configureWorld) configureWorld(*manager);
    }
    // Objects of the loaded scenes by name.
    static bool Exists(const std::string& name) { return platform::GameObject::Find(name) != nullptr; }
    bool Journaled(const std::string& what) const {
        return std::find(journal.begin(), journal.end(), what) != journal.end();
    }

    template <class T>
    T* Child(platform::GameObject* parent, const char* name) {
        platform::GameObject* go = platform::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go->AddComponent<T>();
    }

    // The world IDs of the test scenes, for the houses' saved slots.
    inline static const std::map<std::string, std::string> worldIds{{"Meadow", "world_meadow"},
                                                                    {"Desert", "world_desert"}};
    // Run on each world manager as its scene is built, before its first frame.
    std::function<void(WorldManagerVXT&)> configureWorld;
    int housesPerWorld = 0;
    int botHouseNumb = 0;
    std::vector<std::string> journal;
    DataManagerVXT* data = nullptr;
    WorldLoaderVXT* loader = nullptr;
    GameplayManagerVXT* gameplay = nullptr;
    StubPlayer* player = nullptr;
    platform::EventToken camera;
};

// A screen that only says when it opens and closes.
class JournalScreen : public ZOVExtension::GUI::BaseGUI {
  public:
    void Open() override {
        BaseGUI::Open();
        if (journal) journal->push_back(GuiName() + " opened");
    }
    void Close() override {
        BaseGUI::Close();
        if (journal) journal->push_back(GuiName() + " closed");
    }
    static inline std::vector<std::string>* journal = nullptr;
};

}  // namespace play_flow::testing
