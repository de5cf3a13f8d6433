/*
 * Paints one world into a list row and turns a tap on the row into a choice of that world. SetData
 * hands the world to the base view and draws from what the base holds; Click reads the same held
 * world later, so a reused row acts on the data it was last given. A choice passes through the
 * world loader, then the stored selection, and ends with the screen closing.
 */
#include "screens/menus/ModeItem.h"

#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "screens/menus/ModeGUI.h"
#include "ui_framework/gui/GUIController.h"

ZOV_CONTENT_REGISTRAR(ModeItem) = ZOVExtension::RecyclableObject::RegisterFields(
                                      platform::TypeRegistry::Instance().Component<ModeItem>("ModeItem"))
                                      .Field("avatarImage", &ModeItem::avatarImage)
                                      .Field("bgImage", &ModeItem::bgImage)
                                      .Field("tagImage", &ModeItem::tagImage)
                                      .Field("nameText", &ModeItem::nameText)
                                      .Field("button", &ModeItem::button)
                                      .Field("lockGroup", &ModeItem::lockGroup)
                                      .Field("lockBGSprite", &ModeItem::lockBGSprite)
                                      .Field("unlockBGSprite", &ModeItem::unlockBGSprite);

void ModeItem::Start() {
    // Added here and not in SetData, which may run again for a reused row and would then stack up
    // listeners.
    if (platform::Button* b = button.Get()) b->onClick.AddListener(this, [this] { Click(); });
}

void ModeItem::SetData(std::shared_ptr<WorldDataVXT> data, int idx) {
    // data is moved away here, so the world has to be read back through HoldingData().
    ItemView::SetData(std::move(data), idx);
    const WorldDataVXT* world = HoldingData().get();
    // Without a world nothing below is repainted, and Click ignores the row too.
    if (!world) return;
    const bool soon = world->CommingSoon;
    if (platform::GameObject* lock = lockGroup.Get()) lock->SetActive(soon);
    if (platform::Text* text = nameText.Get()) text->SetText(world->Description);
    if (platform::Image* avatar = avatarImage.Get()) avatar->SetSprite(world->Avatar);
    if (platform::Image* bg = bgImage.Get()) bg->SetSprite(soon ? lockBGSprite : unlockBGSprite);
    if (platform::Image* tag = tagImage.Get()) {
        tag->SetSprite(world->Tag);
        // Set in both directions, because a reused row may have had its tag hidden by an earlier
        // coming-soon world.
        tag->gameObject()->SetActive(!soon);
    }
}

void ModeItem::Click() {
    const auto world = HoldingData();
    if (!world) return;
    if (world->CommingSoon) {
        // Only the notice: choosing a world that cannot be entered must not become the stored selection.
        if (AppManagerVXT* app = AppManagerVXT::Ins()) app->ShowNotify(kComingSoonNotice);
        return;
    }
    WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    // The loader and the data manager are checked separately: with no loader the selection can
    // still be stored and the screen closed.
    if (loader && !world->HasSameID(loader->currentWorld().get())) loader->LoadWorld(world, nullptr);
    if (const DataManagerVXT* data = DataManagerVXT::Ins())
        if (data->Worlds()) data->Worlds()->SetSelectedWorldID(world->ID);
    ZOVExtension::GUI::GUIController::Ins()->Close<ModeGUI>();
}
