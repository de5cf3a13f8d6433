#pragma once
// The gift popup as the booster manager sees it: the offer's ID, texts and picture, and the step that grants
// it once the popup's rewarded ad has paid out. The popup is a game screen (a higher layer), opened by class
// name; it implements this to take the offer.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

class IGiftScreen {
  public:
    // price and canBuy are accepted and not shown (every gift is paid by an ad).
    virtual void SetUp(const std::string& id, const std::string& name, const std::string& desc, int price,
                       const std::shared_ptr<platform::Sprite>& avatar, bool canBuy,
                       std::function<void()> successCallback) = 0;

  protected:
    ~IGiftScreen() = default;
};
