#pragma once
// An ambient bot, scenery: a character in a random skin that walks to random spots near random points of
// its list and pauses between walks by its caller's random delay. It sets itself up once, when the data
// lists are loaded and the game is initialised, and wanders from then on (disabling and enabling it does
// not set it up again). Without move points it stands still; with an empty skin list it keeps its model.
// Its skin, points and delays come from the game's seeded generator.

#include <vector>

#include "characters/NavmeshAgentControllerVXT.h"
#include "characters/graphic/CharacterGraphicVXT.h"
#include "framework/common/RandomDelayCaller.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

class IdlePlayerBotVXT : public platform::RegisteredComponent<IdlePlayerBotVXT> {
  public:
    ZOVExtension::RandomDelayCaller changePositionCaller;
    std::vector<platform::Handle<platform::Transform>> movePoints;
    platform::Handle<NavmeshAgentControllerVXT> agentController;
    platform::Handle<CharacterGraphicVXT> graphic;
    bool isMoving = false;
    float lastTimeStop = 0.0f;  // not read
    bool isInitialized = false;

    // Once: a random skin, locomotion, at a random point, the first walk. Later calls do nothing.
    void Init();
    // A walk to a random spot within the agent's walk radius of a random move point.
    void ChangePosition();

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    platform::Routine IEWaitForGame();
    // A random live move point; none without one.
    const platform::Transform* RandomPoint() const;
};
