#pragma once
// A tab of a shop with several lists: its list's picture, a background per state (bgSprites[0] unselected,
// bgSprites[1] selected) and a dot while the list has new items (shown on the tabs not selected). A tap on
// a tab that is not selected raises OnSelect.

#include <functional>
#include <memory>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "play_flow/datas/ListShopDataVXT.h"
#include "screens/shop/ShopPreviewVXT.h"

class TabVXT : public platform::RegisteredComponent<TabVXT> {
  public:
    platform::Handle<platform::Image> bgImage;
    platform::Handle<platform::Image> avatarImage;
    std::vector<std::shared_ptr<platform::Sprite>> bgSprites;
    platform::Handle<platform::GameObject> noti;
    std::function<void(TabVXT*)> OnSelect;
    bool isSelected = false;

    const std::shared_ptr<ListShopDataVXT>& ShopData() const { return shopData; }
    ShopPreviewVXT* Preview() const { return preview.Get(); }
    void SetPreview(ShopPreviewVXT* value) { preview = value; }

    // The list's picture at its native size.
    void SetShopData(std::shared_ptr<ListShopDataVXT> data);
    void Click();
    // Selected: the dot goes.
    void Select();
    // A missing background sprite for the state leaves the background as it is.
    void Select(bool value);
    // Not selected: the dot shows while the list has new items.
    void Deselect();
    void UpdateNoti();

  protected:
    void Start() override;

  private:
    void ShowNoti(bool shown);

    std::shared_ptr<ListShopDataVXT> shopData;
    platform::Handle<ShopPreviewVXT> preview;
};
