/*
 * Turns open and closed into Active or Deactive on one bot, and reports finish even when the bot
 * handle is empty.
 */
#include "hostile_bots/toggler/BotReadyTogglerVXT.h"

ZOV_REGISTER_COMPONENT(BotReadyTogglerVXT, "BotReadyTogglerVXT")
    .Field("bot", &BotReadyTogglerVXT::bot)
    .Field("reverse", &BotReadyTogglerVXT::reverse);

void BotReadyTogglerVXT::SetState(bool isOpen) {
    PoliceBotVXT* b = bot.Get();
    if (!b) return;
    // With reverse set, Close gives false != true, so closing wakes the bot.
    if (isOpen != reverse)
        b->Active();
    else
        b->Deactive();
}

void BotReadyTogglerVXT::Open(std::function<void()> finish) {
    SetState(true);
    if (PoliceBotVXT* b = bot.Get()) b->Active();
    Report(finish);
}

void BotReadyTogglerVXT::Close(std::function<void()> finish) {
    SetState(false);
    Report(finish);
}
