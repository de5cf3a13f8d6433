#pragma once
// Stand-in for the player until it arrives: walks the graybox character of the first scene round a loop of
// points through its controller, jumps, lands, spins an attack, changes skin now and then and wears the
// vehicle every other skin, so the rig can be watched in the window and stepped headless.

#include <memory>
#include <vector>

#include "characters/controller/SimpleCharacterControllerVXT.h"
#include "characters/graphic/CharacterGraphicVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "play_flow/datas/SkinDataVXT.h"
#include "play_flow/datas/VehicleDataVXT.h"

namespace game {

class CharacterShowcase : public platform::RegisteredComponent<CharacterShowcase> {
  public:
    platform::Handle<SCharacter::SimpleCharacterControllerVXT> controller;
    platform::Handle<CharacterGraphicVXT> graphic;
    std::vector<std::shared_ptr<SkinDataVXT>> skins;
    // Worn for show only: the controller is not told to fly.
    std::shared_ptr<VehicleDataVXT> vehicle;
    std::vector<platform::Vector3> waypoints;
    float moveSpeed = 4.0f;
    float jumpForce = 10.0f;
    // Landing faster than this (downwards) is a hard landing.
    float hardLandingVelocity = -14.0f;
    float jumpEvery = 3.5f;
    float attackEvery = 5.0f;
    float skinEvery = 9.0f;

  protected:
    void Start() override;
    void Update() override;

  private:
    void OnLanded(float velocity);

    int waypoint = 0;
    int skin = 0;
    float nextJump = 0.0f;
    float nextAttack = 0.0f;
    float nextSkin = 0.0f;
};

}  // namespace game
