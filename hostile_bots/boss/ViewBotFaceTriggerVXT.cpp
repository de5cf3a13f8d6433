/*
 * Wakes a bot once a camera sequence has ended: the player's entry raises a flag and starts the
 * view, the bot is activated after it, and a replay clears the flag.
 */
#include "hostile_bots/boss/ViewBotFaceTriggerVXT.h"

#include "play_flow/managers/GameplayManagerVXT.h"

ZOV_REGISTER_COMPONENT(ViewBotFaceTriggerVXT, "ViewBotFaceTriggerVXT")
    .Field("viewGroup", &ViewBotFaceTriggerVXT::viewGroup)
    .Field("bot", &ViewBotFaceTriggerVXT::bot);

void ViewBotFaceTriggerVXT::Start() {
    Own(GameplayManagerVXT::OnReplay.Subscribe([this] { OnPlayerRevive(); }));
}

void ViewBotFaceTriggerVXT::OnPlayerEnter(PlayerVXT* /*player*/) {
    if (isView) return;
    StartCoroutine(IEView());
}

platform::Routine ViewBotFaceTriggerVXT::IEView() {
    // Set before the wait, so a player who leaves and re-enters during the view is turned away by
    // OnPlayerEnter.
    isView = true;
    co_await CameraViewGroupVXT::ViewToEnd(viewGroup);
    if (PoliceBotVXT* b = bot.Get()) b->Active();
}
