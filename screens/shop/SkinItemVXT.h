#pragma once
// One skin in the shop's list: its picture, price and state (locked, unlocked, owned, in use, new). Every
// row of a list draws itself again whenever the list's skin in use changes. A tap selects the row.

#include <functional>
#include <memory>
#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "play_flow/datas/ShopDataVXT.h"
#include "ui_framework/list/ItemView.h"

class SkinItemVXT
    : public platform::RegisteredComponent<SkinItemVXT, ZOVExtension::GUI::ItemView<ShopDataVXT>> {
  public:
    platform::Handle<platform::Image> avatarImage;
    platform::Handle<platform::Image> bgImage;
    std::shared_ptr<platform::Sprite> lockBGSprite;
    std::shared_ptr<platform::Sprite> unlockBGSprite;
    std::shared_ptr<platform::Sprite> ownBGSprite;
    std::shared_ptr<platform::Sprite> usingBGSprite;
    platform::Handle<platform::GameObject> lockedGroup;
    platform::Handle<platform::GameObject> notOwnGroup;
    platform::Handle<platform::GameObject> unlockedGroup;
    platform::Handle<platform::GameObject> usingGroup;
    platform::Handle<platform::GameObject> selectedGroup;
    platform::Handle<platform::Button> mainButton;
    platform::Handle<platform::Text> priceText;
    platform::Handle<platform::GameObject> newTag;
    // Raised by Select with this row; set by the list that spawns the row.
    std::function<void(SkinItemVXT*)> OnSelected;
    bool isSelecting = false;

    void SetData(std::shared_ptr<ShopDataVXT> data, int idx) override;
    // Draws the row from the skin's stored flags.
    void ResetStates();
    // Nothing when the row is selected already; otherwise the new tag goes (shown and stored), then
    // OnSelected.
    void Select();
    void SetSelected(bool selected);

  protected:
    void Awake() override;

  private:
    void OnChangeUsing(const std::string& listID);
};
