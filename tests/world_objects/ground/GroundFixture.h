#pragma once
// The player template standing on a floor built in code, under a gameplay manager (whose configuration
// gives springs the silent sound "boing"), with the audio manager recording what plays. The player's jump
// and landing sounds are silent clips named "jump", "land" and "hard land"; its landings are counted.
// Grounds, volumes and platforms are boxes the tests place around it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/player/PlayerVXT.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "play_flow/configs/GameAudioConfigVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "tests/ui_framework/audio/AudioFixture.h"

namespace world_objects::testing {

class GroundTest : public ZOVExtension::Audio::testing::AudioManagerTest {
  protected:
    void SetUp() override {
        MakeManager();
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        Box("Floor", {0, -0.5f, 0}, {80, 1, 80});
        platform::GameObject* managers = platform::GameObject::Create("Gameplay");
        gameplay = managers->AddComponent<GameplayManagerVXT>();
        gameplay->configs = std::make_shared<GameConfigsVXT>();
        gameplay->configs->Audio = std::make_shared<GameAudioConfigVXT>();
        gameplay->configs->Audio->Spring = ZOVExtension::Audio::testing::SilentClip("boing", 0.05);
        platform::GameObject* body =
            platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/Player"));
        ASSERT_NE(body, nullptr);
        body->transform()->SetParent(managers->transform());
        player = body->GetComponent<PlayerVXT>();
        gameplay->player = player;
        auto sounds = std::make_shared<PlayerSoundConfigVXT>();
        sounds->jumpSounds = {ZOVExtension::Audio::testing::SilentClip("jump", 0.05)};
        sounds->landingSounds = {ZOVExtension::Audio::testing::SilentClip("land", 0.05)};
        sounds->hardLandingSounds = {ZOVExtension::Audio::testing::SilentClip("hard land", 0.05)};
        player->soundConfigs = sounds;
        tokens.push_back(player->OnLanded.Subscribe([this](float) { ++landings; }));
        Place({0, 0.05f, -20});
        player->ActiveIfAlive();
        Frames(10);
        ASSERT_TRUE(player->IsGrounded());
        landings = 0;
    }

    // A solid box on the default layer, centre and full size in world units.
    platform::BoxCollider* Box(const std::string& name, platform::Vector3 centre, platform::Vector3 size) {
        platform::GameObject* go = platform::GameObject::Create(name);
        go->transform()->SetPosition(centre);
        auto* b = go->AddComponent<platform::BoxCollider>();
        b->size = size;
        return b;
    }
    // A ground tile 2 x 0.5 x 2 around (x, 0, z), its top 0.25 above the floor, with a cube renderer.
    platform::GameObject* Tile(const std::string& name, float x, float z) {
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

    GameplayManagerVXT* gameplay = nullptr;
    PlayerVXT* player = nullptr;
    int landings = 0;
    std::vector<platform::EventToken> tokens;
};

}  // namespace world_objects::testing
