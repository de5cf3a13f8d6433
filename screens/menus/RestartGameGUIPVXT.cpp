/*
 * Hooks the restart button up during set-up and carries out the restart on a tap.
 */
#include "screens/menus/RestartGameGUIPVXT.h"

#include "play_flow/managers/GameplayManagerVXT.h"

ZOV_REGISTER_COMPONENT(RestartGameGUIPVXT, "RestartGameGUIPVXT")
    .Field("closeButtons", &RestartGameGUIPVXT::closeButtons)
    .Field("restartGameButton", &RestartGameGUIPVXT::restartGameButton);

void RestartGameGUIPVXT::SetUp() {
    BasePauseGUI::SetUp();
    if (platform::Button* b = restartGameButton.Get())
        b->onClick.AddListener(this, [this] { RestartGame(); });
}

void RestartGameGUIPVXT::RestartGame() {
    // Comes before the manager check, so the confirmation closes even when there is no gameplay
    // manager to restart.
    Close();
    if (GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins()) gameplay->RestartGame();
}
