/*
 * Sets up the state machine and handles the replay, which runs Revive to undo what the last chase
 * left behind.
 */
#include "hostile_bots/trap/TrapBotVXT.h"

#include "hostile_bots/trap/BomberIdleVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"

void TrapBotVXT::Init() {
    stateMachine = std::make_unique<ZOVExtension::StateMachine<TrapBotVXT>>(this, updateInterval);
    stateMachine->ChangeState<BomberIdleVXT>();
    Own(GameplayManagerVXT::OnReplay.Subscribe([this] { Revive(); }));
}

void TrapBotVXT::Revive() {
    // An exploded bomber's object is inactive, so it is switched on before it is moved and sent
    // back to idle.
    gameObject()->SetActive(true);
    NavmeshAgentControllerVXT* controller = AgentController();
    if (const platform::Transform* post = waitPoint.Get(); controller && post) {
        controller->Active(true);
        controller->SetPosition(post->position());
    }
    if (stateMachine) stateMachine->ChangeState<BomberIdleVXT>();
}

void TrapBotVXT::ToggleWarning(bool active) {
    if (platform::GameObject* sign = Warning.Get()) sign->SetActive(active && !hideWarning);
}
