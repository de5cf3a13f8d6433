#pragma once
// One world on the world-selection screen: its picture, name and tag, locked while the world is still
// coming soon. A tap on a coming-soon world shows "Comming Soon!" and changes nothing (the screen stays
// open, nothing is stored); on another world it loads that world when it is not the current one, stores it
// as the selected world and closes the screen.

#include <memory>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "ui_framework/list/ItemView.h"

class ModeItem : public platform::RegisteredComponent<ModeItem, ZOVExtension::GUI::ItemView<WorldDataVXT>> {
  public:
    static constexpr char kComingSoonNotice[] = "Comming Soon!";

    platform::Handle<platform::Image> avatarImage;
    platform::Handle<platform::Image> bgImage;
    platform::Handle<platform::Image> tagImage;
    platform::Handle<platform::Text> nameText;
    platform::Handle<platform::Button> button;
    platform::Handle<platform::GameObject> lockGroup;
    std::shared_ptr<platform::Sprite> lockBGSprite;
    std::shared_ptr<platform::Sprite> unlockBGSprite;

    void SetData(std::shared_ptr<WorldDataVXT> data, int idx) override;
    void Click();

  protected:
    void Start() override;
};
