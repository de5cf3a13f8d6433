#pragma once
// The player on a floor built in code, with the grounds' world around it: the shared player rig (mover,
// graphic, camera pivot) with the trigger dispatch and the game's player configuration, under a gameplay
// manager whose configuration gives springs the silent sound "boing", and the audio manager recording what
// plays. The player's jump and landing sounds are silent clips named "jump", "land" and "hard land"; its
// landings are counted. Grounds, volumes and platforms are boxes the tests place around it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/player/PlayerVXT.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "play_flow/configs/GameAudioConfigVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "tests/support/PlayerRig.h"
#include "tests/ui_framework/audio/AudioFixture.h"
#include "world_objects/trigger/PlayerTriggerManagerVXT.h"

namespace world_objects::testing {

class GroundTest : public ZOVExtension::Audio::testing::AudioManagerTest {
  protected:
    void SetUp() override {
        using ZOVExtension::Audio::testing::SilentClip;
        MakeManager();
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        Box("Floor", {0, -0.5f, 0}, {80, 1, 80});
        platform::GameObject* managers = platform::GameObject::Create("Gameplay");
        gameplay = managers->AddComponent<GameplayManagerVXT>();
        gameplay->configs = std::make_shared<GameConfigsVXT>();
        gameplay->configs->Audio = std::make_shared<GameAudioConfigVXT>();
        gameplay->configs->Audio->Spring = SilentClip("boing", 0.05);

        rig = std::make_unique<test_support::PlayerRig>(
            test_support::PlayerRig::Parts{.mover = true, .graphic = true, .rotator = true});
        rig->body->transform()->SetParent(managers->transform());
        auto* dispatch = rig->body->AddComponent<PlayerTriggerManagerVXT>();
        dispatch->controller = rig->capsule;
        player = rig->player;
        dispatch->player = player;
        player->triggerManager = dispatch;
        player->configs = platform::Resources::Load<PlayerConfigVXT>("Configs/Player");
        auto sounds = std::make_shared<PlayerSoundConfigVXT>();
        sounds->jumpSounds = {SilentClip("jump", 0.05)};
        sounds->landingSounds = {SilentClip("land", 0.05)};
        sounds->hardLandingSounds = {SilentClip("hard land", 0.05)};
        player->soundConfigs = sounds;
        rig->Activate();
        gameplay->player = player;
        tokens.push_back(player->OnLanded.Subscribe([this](float) { ++landings; }));
        Place({0, 0.05f, -20});
        player->ActiveIfAlive();
        Frames(10);
        ASSERT_TRUE(player->IsGrounded());
        landings = 0;
    }

    // A solid box on the default layer, centre and full size in world units.
    static platform::BoxCollider* Box(const std::string& name, platform::Vector3 centre,
                                      platform::Vector3 size) {
        return test_support::Box(name.c_str(), centre, size);
    }
    // A ground tile 2 x 0.5 x 2 around (x, 0, z), its top 0.25 above the floor, with a cube renderer.
    static platform::GameObject* Tile(const std::string& name, float x, float z) {
        platform::GameObject* go = Box(name, {x, 0.0f, z}, {2, 0.5f, 2})->gameObject();
        go->AddComponent<platform::MeshRenderer>();
        return go;
    }
    void Place(platform::Vector3 at) { player->SetPosition(at, platform::Quaternion::Identity()); }
    void Frames(int n) { rt.Run(n); }
    // Frames until the player lands (at most n); true when it did.
    bool FallUntilLanded(int n = 120) {
        for (int i = 0; i < n; ++i) {
            const bool wasGrounded = player->IsGrounded();
            rt.Step();
            if (!wasGrounded && player->IsGrounded()) return true;
        }
        return false;
    }
    int Sounds(const std::string& clip) { return Recording().StartCount(clip); }

    std::unique_ptr<test_support::PlayerRig> rig;
    GameplayManagerVXT* gameplay = nullptr;
    PlayerVXT* player = nullptr;
    int landings = 0;
    std::vector<platform::EventToken> tokens;
};

}  // namespace world_objects::testing
