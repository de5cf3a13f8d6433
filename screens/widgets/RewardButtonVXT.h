#pragma once
// A button that pays its reward after a rewarded ad at placement ID. The reward goes only to a button that
// still exists when the ad reports it earned.

#include <functional>
#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class RewardButtonVXT : public platform::RegisteredComponent<RewardButtonVXT> {
  public:
    platform::Handle<platform::Text> priceText;  // not written by code
    platform::Handle<platform::Button> button;   // the button on this object, found at creation
    std::function<void()> OnGetSucess;
    std::string ID;  // the ad placement

    bool Interactable() const;
    void SetInteractable(bool value);
    // With an empty ID: the error "ID is Empty. Cant use this button." and nothing else.
    void OnClick();
    // The reward without an ad.
    void Get();

  protected:
    void Awake() override;
};
