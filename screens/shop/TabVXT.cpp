/*
 * Keeps a tab's background and dot in step with its selection. A tap only reports through
 * OnSelect; isSelected and the look change when Select or Deselect is called, so the handler of
 * OnSelect has to call them.
 */
#include "screens/shop/TabVXT.h"

#include "platform/ui/Button.h"

ZOV_REGISTER_COMPONENT(TabVXT, "TabVXT")
    .Field("bgImage", &TabVXT::bgImage)
    .Field("avatarImage", &TabVXT::avatarImage)
    .Field("bgSprites", &TabVXT::bgSprites)
    .Field("noti", &TabVXT::noti);

void TabVXT::Start() {
    if (auto* b = GetComponent<platform::Button>()) b->onClick.AddListener(this, [this] { Click(); });
}

// Leaves the dot alone: it follows the new list from the next UpdateNoti or Deselect on.
void TabVXT::SetShopData(std::shared_ptr<ListShopDataVXT> data) {
    shopData = std::move(data);
    if (platform::Image* avatar = avatarImage.Get(); avatar && shopData) {
        avatar->SetSprite(shopData->Avatar);
        avatar->SetNativeSize();
    }
}

void TabVXT::Click() {
    if (isSelected) return;
    if (OnSelect) OnSelect(this);
}

void TabVXT::Select() {
    ShowNoti(false);
    Select(true);
}

void TabVXT::Select(bool value) {
    isSelected = value;
    const size_t index = value ? 1 : 0;
    if (platform::Image* bg = bgImage.Get(); bg && index < bgSprites.size()) bg->SetSprite(bgSprites[index]);
}

void TabVXT::Deselect() {
    UpdateNoti();
    Select(false);
}

void TabVXT::UpdateNoti() {
    // A tab without a list counts as having nothing new.
    ShowNoti(shopData && shopData->HasNewItem());
}

void TabVXT::ShowNoti(bool shown) {
    if (platform::GameObject* dot = noti.Get()) dot->SetActive(shown);
}
