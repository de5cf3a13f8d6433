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
    isView = true;
    platform::Handle<CameraViewGroupVXT> group = viewGroup;
    if (CameraViewGroupVXT* view = group.Get()) {
        view->View();
        // The sequence runs on its group; a group that goes ends it.
        co_await platform::WaitUntil([group] {
            const CameraViewGroupVXT* g = group.Get();
            return !g || !g->IsViewing();
        });
    }
    if (PoliceBotVXT* b = bot.Get()) b->Active();
}
