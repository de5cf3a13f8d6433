#pragma once
// The barrier plate's tap add-time point: its button reads "Add minutes", and a tap raises OnGetSucess
// after OnClickEvent.

#include <functional>
#include <utility>

#include "platform/content/TypeRegistry.h"
#include "screens/world_buttons/TextButtonVXT.h"
#include "screens/world_buttons/WorldButtonPointVXT.h"

class AddBarrierTimeButtonClick
    : public platform::RegisteredComponent<AddBarrierTimeButtonClick, WorldButtonPointVXT<TextButtonVXT>> {
  public:
    static constexpr char kLabel[] = "Add minutes";

    int time = 0;  // minutes, only shown by the owner
    std::function<void()> OnGetSucess;

    void SetTime(int minutes) override { time = minutes; }
    void SetOnGetSucess(std::function<void()> onSuccess) override { OnGetSucess = std::move(onSuccess); }
    void OnClickUIButton() override;

  protected:
    void OnSpawnFollower(TextButtonVXT* follower) override;
};
