#include "screens/play/ShopButtonVXT.h"

#include "play_flow/datas/ShopDataVXT.h"
#include "ui_framework/gui/GUIController.h"

ZOV_REGISTER_COMPONENT(ShopButtonVXT, "ShopButtonVXT")
    .Field("button", &ShopButtonVXT::button)
    .Field("jumpIcon", &ShopButtonVXT::jumpIcon)
    .Field("centerPoint", &ShopButtonVXT::centerPoint);

void ShopButtonVXT::Start() {
    // What the button would show for a newly owned item is not decided; it listens and does nothing.
    Own(ShopDataVXT::OnOwnShopItem.Subscribe([](ShopDataVXT*) {}));
    if (platform::Button* b = button.Get()) b->onClick.AddListener(this, [this] { OnClick(); });
}

void ShopButtonVXT::OnClick() {
    using ZOVExtension::GUI::BaseGUI;
    using ZOVExtension::GUI::GUIController;
    if (BaseGUI* shop = GUIController::Ins()->GetGUI<BaseGUI>("", kShopScreen)) shop->Open();
}
