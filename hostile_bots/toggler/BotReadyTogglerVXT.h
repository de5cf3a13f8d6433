#pragma once
// Readies a police bot: open wakes it (Active), closed puts it to sleep (Deactive); the other way round with
// reverse. Open also wakes it once more after the state, so an opening always leaves the bot active.

#include "hostile_bots/police/PoliceBotVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "world_objects/toggler/BaseToggler.h"

class BotReadyTogglerVXT : public platform::RegisteredComponent<BotReadyTogglerVXT, BaseToggler> {
  public:
    platform::Handle<PoliceBotVXT> bot;
    bool reverse = false;

    void SetState(bool isOpen) override;
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;
};
