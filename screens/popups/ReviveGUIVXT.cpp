/*
 * Closes the revive popup on acceptance and asks the gameplay manager, when there is one, to
 * revive the player.
 */
#include "screens/popups/ReviveGUIVXT.h"

#include "play_flow/managers/GameplayManagerVXT.h"

ZOV_CONTENT_REGISTRAR(ReviveGUIVXT) = SaveGameGUIVXT::RegisterFields(
    platform::TypeRegistry::Instance().Component<ReviveGUIVXT>("ReviveGUIVXT"));

void ReviveGUIVXT::Accept() {
    Close();
    if (GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins()) gameplay->Revive();
}
