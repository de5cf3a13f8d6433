#pragma once
// The player's body built in code, as its template builds it (content/Prefabs/Player.json): an object named
// "Player" on the player layer with the player tag, the template's capsule and collision mask, the parts a
// test asks for wired the way the template wires them, and the player component last. The body is made
// switched off; a test wires its own parts and values (configs, a trigger manager, a probe) and then calls
// Activate(), so the player's Awake sees everything in place. Header only, on the characters layer and
// below, so the characters' tests and every layer above them may use it. Beside it, the boxes of a floor
// built in code.

#include <memory>

#include "characters/camera/RotatorVXT.h"
#include "characters/carry/BackPackVXT.h"
#include "characters/carry/ItemHolderVXT.h"
#include "characters/carry/StorageManagerVXT.h"
#include "characters/carry/WorkerCollector.h"
#include "characters/graphic/CharacterGraphicVXT.h"
#include "characters/player/PlayerConfigVXT.h"
#include "characters/player/PlayerVXT.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"

namespace test_support {

class PlayerRig {
  public:
    // The layers of the template and of the town: the player, ladders (climbed, never stood on) and the
    // rival bots the spin attack hits.
    static constexpr int kPlayerLayer = 3;
    static constexpr int kLadderLayer = 8;
    static constexpr int kBotLayer = 9;
    // The capsule meets everything but the player itself and ladders.
    static constexpr int kCollisionMask = ~((1 << kPlayerLayer) | (1 << kLadderLayer));

    struct Parts {
        bool mover = false;      // the mover, on the content's controller config
        bool graphic = false;    // "Graphic" child with the character graphic; the mover turns it
        bool rotator = false;    // "Camera Pivot" child with the camera rotator
        bool carry = false;      // "Back Point" and "Hand Point" under the graphic, and the storage manager
        bool collector = false;  // the worker collector with the template's disappear effect
    };

    // The body alone, switched off: the name, layer and tag of the template, and its capsule.
    static platform::CharacterController* Body() {
        platform::GameObject* body = platform::GameObject::Create("Player");
        body->SetLayer(kPlayerLayer);
        body->SetTag("Player");
        body->SetActive(false);
        auto* capsule = body->AddComponent<platform::CharacterController>();
        capsule->height = 1.8f;
        capsule->radius = 0.4f;
        capsule->center = platform::Vector3(0, 0.9f, 0);
        capsule->collisionMask = kCollisionMask;
        return capsule;
    }

    explicit PlayerRig(const Parts& parts) {
        capsule = Body();
        body = capsule->gameObject();
        if (parts.mover) {
            mover = body->AddComponent<PlayerVXT::Mover>();
            mover->configs = platform::Resources::Load<SCharacter::SCharacterControllerConfigVXT>(
                "Configs/CharacterController");
            mover->normalHeight = 1.8f;
            mover->crouchHeight = 1.1f;
            mover->CanClimb = true;
        }
        if (parts.graphic || parts.carry) {
            platform::GameObject* view = Child(body, "Graphic", platform::Vector3::Zero());
            graphic = view->AddComponent<CharacterGraphicVXT>();
            graphic->main = view->transform();
            if (mover) mover->graphic = view->transform();
        }
        if (parts.rotator)
            rotator = Child(body, "Camera Pivot", platform::Vector3::Zero())->AddComponent<RotatorVXT>();
        if (parts.carry) {
            platform::GameObject* view = graphic->gameObject();
            backpack =
                Child(view, "Back Point", platform::Vector3(0, 0.95f, -0.34f))->AddComponent<BackPackVXT>();
            backpack->distance = 0.32f;
            holder = Child(view, "Hand Point", platform::Vector3(0.32f, 0.85f, 0.3f))
                         ->AddComponent<ItemHolderVXT>();
            storage = body->AddComponent<StorageManagerVXT>();
            storage->backpack = backpack;
            storage->holder = holder;
        }
        if (parts.collector) {
            collector = body->AddComponent<WorkerCollector>();
            collector->disapearEffect = platform::Resources::LoadTemplate("Prefabs/Effects/WorkerDisappear");
        }
        player = body->AddComponent<PlayerVXT>();
        player->configs = config;
        player->graphic = graphic;
        player->mover = mover;
        player->rotator = rotator;
        player->storage = storage;
        player->workerCollector = collector;
        player->spinTimer.timeDelay = 0.8f;
    }

    // Switches the body on: Awake and OnEnable of every part, the player's last.
    PlayerVXT* Activate() {
        body->SetActive(true);
        return player;
    }

    static platform::GameObject* Child(platform::GameObject* parent, const char* name, platform::Vector3 at) {
        platform::GameObject* go = platform::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(at);
        return go;
    }

    platform::GameObject* body = nullptr;
    platform::CharacterController* capsule = nullptr;
    PlayerVXT::Mover* mover = nullptr;
    CharacterGraphicVXT* graphic = nullptr;
    RotatorVXT* rotator = nullptr;
    BackPackVXT* backpack = nullptr;
    ItemHolderVXT* holder = nullptr;
    StorageManagerVXT* storage = nullptr;
    WorkerCollector* collector = nullptr;
    PlayerVXT* player = nullptr;
    // The player's configs, made here so a test sets only the values it is about.
    std::shared_ptr<PlayerConfigVXT> config = std::make_shared<PlayerConfigVXT>();
};

// A solid box (a floor, a wall, a step) centred at `centre`, on `layer`.
inline platform::BoxCollider* Box(const char* name, platform::Vector3 centre, platform::Vector3 size,
                                  int layer = 0) {
    platform::GameObject* go = platform::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(centre);
    auto* b = go->AddComponent<platform::BoxCollider>();
    b->size = size;
    return b;
}

}  // namespace test_support
