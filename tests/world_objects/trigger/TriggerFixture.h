#pragma once
// A player (the template's body and capsule, the player component and its trigger manager; no mover, so it
// only moves when a test puts it somewhere) on the manual clock, and trigger boxes whose components note
// every call of the dispatch in one journal.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/player/PlayerVXT.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/PlayerRig.h"
#include "world_objects/trigger/IPlayerEnterTriggerVXT.h"
#include "world_objects/trigger/IPlayerExitTriggerVXT.h"
#include "world_objects/trigger/IPlayerStayTriggerVXT.h"
#include "world_objects/trigger/PlayerTriggerManagerVXT.h"

namespace world_objects::testing {

// Notes "<object> stay|enter|exit" for the interfaces it was made with; `then` runs after each note.
class Recorder : public platform::Component,
                 public IPlayerStayTriggerVXT,
                 public IPlayerEnterTriggerVXT,
                 public IPlayerExitTriggerVXT {
  public:
    std::vector<std::string>* journal = nullptr;
    bool stay = true, enter = true, exit = true;
    std::function<void(const std::string&)> then;
    PlayerVXT* lastPlayer = nullptr;

    void OnPlayerStay(PlayerVXT* p) override { Note("stay", stay, p); }
    void OnPlayerEnter(PlayerVXT* p) override { Note("enter", enter, p); }
    void OnPlayerExit(PlayerVXT* p) override { Note("exit", exit, p); }

  private:
    void Note(const char* what, bool on, PlayerVXT* p) {
        if (!on) return;
        lastPlayer = p;
        journal->push_back(gameObject()->name() + " " + what);
        if (then) then(what);
    }
};

// Only an enter handler; only an exit handler.
class EnterOnly : public platform::Component, public IPlayerEnterTriggerVXT {
  public:
    std::vector<std::string>* journal = nullptr;
    void OnPlayerEnter(PlayerVXT*) override { journal->push_back(gameObject()->name() + " enter"); }
};
class ExitOnly : public platform::Component, public IPlayerExitTriggerVXT {
  public:
    std::vector<std::string>* journal = nullptr;
    void OnPlayerExit(PlayerVXT*) override { journal->push_back(gameObject()->name() + " exit"); }
};

class TriggerTest : public ::testing::Test {
  protected:
    TriggerTest() : rt(std::make_unique<platform::ManualClock>(1.0 / 60.0)) {
        platform::PlayerPrefs::Install(nullptr);
        test_support::PlayerRig rig({});
        rig.body->transform()->SetPosition(Away());
        capsule = rig.capsule;
        manager = rig.body->AddComponent<PlayerTriggerManagerVXT>();
        manager->controller = capsule;
        player = rig.player;
        manager->player = player;
        player->triggerManager = manager;
        rig.Activate();
    }
    ~TriggerTest() override { platform::PlayerPrefs::Install(nullptr); }

    static platform::Vector3 Away() { return platform::Vector3(50, 0, 50); }
    // A trigger box standing on the floor around (x, 0, z), 2 x 2 wide and 1 high.
    platform::GameObject* Area(const std::string& name, float x, float z, float size = 2.0f) {
        platform::GameObject* go = platform::GameObject::Create(name);
        go->transform()->SetPosition(platform::Vector3(x, 0, z));
        AddBox(go, platform::Vector3(0, 0.5f, 0), size);
        return go;
    }
    static platform::BoxCollider* AddBox(platform::GameObject* go, platform::Vector3 centre, float size) {
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->isTrigger = true;
        box->center = centre;
        box->size = platform::Vector3(size, 1, size);
        return box;
    }
    Recorder* Record(platform::GameObject* go) {
        auto* r = go->AddComponent<Recorder>();
        r->journal = &journal;
        return r;
    }
    // Puts the player at (x, 0, z) and runs one frame (one dispatch); returns what the frame noted.
    std::vector<std::string> StepAt(float x, float z) {
        player->transform()->SetPosition(platform::Vector3(x, 0, z));
        return Step();
    }
    std::vector<std::string> Step() {
        journal.clear();
        rt.Step();
        return journal;
    }
    using Notes = std::vector<std::string>;

    platform::Runtime rt;
    platform::CharacterController* capsule = nullptr;
    PlayerTriggerManagerVXT* manager = nullptr;
    PlayerVXT* player = nullptr;
    std::vector<std::string> journal;
};

}  // namespace world_objects::testing
