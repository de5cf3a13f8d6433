#pragma once
// A 40 x 40 walkable floor (top at y 0, on the ground layer) with its navigation mesh, the audio manager on
// the silent recording back-end, the game's content, and the player's body with its mover and trigger
// dispatch standing on the floor; on the manual clock (1/60 s) with a seeded generator. Trigger areas are
// boxes of the dispatch, so a bot learns of the player as it does in play.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "characters/player/PlayerVXT.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/PlayerRig.h"
#include "tests/ui_framework/audio/AudioFixture.h"
#include "world_objects/trigger/PlayerTriggerAreaVXT.h"
#include "world_objects/trigger/PlayerTriggerManagerVXT.h"

namespace hostile_bots::testing {

class HostileBotsTest : public ZOVExtension::Audio::testing::AudioManagerTest {
  protected:
    // The ground layer of the floors and walls, as a mask.
    static constexpr int kGroundMask = 1;

    void SetUp() override {
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        MakeManager();
        platform::NavMeshWorld::Get().Clear();
        auto* floor =
            test_support::Box("Floor", platform::Vector3(0, -0.5f, 0), platform::Vector3(40, 1, 40));
        floor->navigationStatic = true;
        ASSERT_TRUE(platform::NavMeshWorld::Get().Build());

        test_support::PlayerRig rig({.mover = true});
        auto* manager = rig.body->AddComponent<PlayerTriggerManagerVXT>();
        manager->controller = rig.capsule;
        manager->player = rig.player;
        rig.player->triggerManager = manager;
        mover = rig.mover;
        player = rig.Activate();
        Place(platform::Vector3(15, 0, 15));
        player->ActiveIfAlive();
    }
    void TearDown() override { platform::NavMeshWorld::Get().Clear(); }

    // The player at `at` on the floor, after a frame.
    void Place(platform::Vector3 at) {
        player->SetPosition(at + platform::Vector3(0, 0.05f, 0), platform::Quaternion::Identity());
        rt.Step();
    }
    // A trigger area of the dispatch: a box `size` wide and 4 high standing on the floor around centre.
    static PlayerTriggerAreaVXT* Area(const std::string& name, platform::Vector3 centre, float size) {
        platform::GameObject* go = platform::GameObject::Create(name);
        go->transform()->SetPosition(centre);
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->isTrigger = true;
        box->center = platform::Vector3(0, 2, 0);
        box->size = platform::Vector3(size, 4, size);
        return go->AddComponent<PlayerTriggerAreaVXT>();
    }
    static platform::Transform* Point(const std::string& name, platform::Vector3 at, float yaw = 0.0f) {
        platform::GameObject* go = platform::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles(platform::Vector3(0, yaw, 0));
        return go->transform();
    }
    // A template built under an inactive holder, so a test can wire its fields before its creation steps;
    // Wake() then switches the holder on.
    platform::GameObject* Build(const std::string& templ, platform::Vector3 at) {
        holder = platform::GameObject::Create(templ + " Holder");
        holder->SetActive(false);
        platform::GameObject* go =
            platform::Instantiate(platform::Resources::LoadTemplate(templ), holder->transform());
        EXPECT_NE(go, nullptr) << templ;
        if (go) go->transform()->SetPosition(at);
        return go;
    }
    void Wake() {
        holder->SetActive(true);
        rt.Step();
    }
    int Played(const std::string& clip) { return Recording().StartCount(clip); }
    static int LinesWith(const platform::LogCapture& log, const std::string& text) {
        int n = 0;
        for (const platform::LogLine& line : log.Lines()) n += line.text.find(text) != std::string::npos;
        return n;
    }
    static float Flat(platform::Vector3 a, platform::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

    PlayerVXT* player = nullptr;
    PlayerVXT::Mover* mover = nullptr;
    platform::GameObject* holder = nullptr;
};

}  // namespace hostile_bots::testing
