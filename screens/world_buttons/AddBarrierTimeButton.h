#pragma once
// The barrier plate's stand-on add-time point: its ring fills while the player stands on it, and its
// button reads "+<time> minutes".

#include <functional>
#include <utility>

#include "platform/content/TypeRegistry.h"
#include "screens/world_buttons/CountDownButton.h"

class AddBarrierTimeButton : public platform::RegisteredComponent<AddBarrierTimeButton, CountDownButton> {
  public:
    int time = 0;  // minutes, only shown
    std::function<void()> OnGetSucess;

    void SetTime(int minutes) override { time = minutes; }
    void SetOnGetSucess(std::function<void()> onSuccess) override { OnGetSucess = std::move(onSuccess); }

  protected:
    void OnSpawnFollower(TextButtonVXT* follower) override;
};
