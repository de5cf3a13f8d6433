#pragma once
// The one-skin offer (a pause screen): the skin dances on the preview, and its get button owns it after an
// earned rewarded ad at "get_skin", then closes the screen. Whoever opens it hands it the skin first.

#include <memory>
#include <string_view>

#include "characters/graphic/CharacterGraphicVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "play_flow/datas/SkinDataVXT.h"
#include "ui_framework/gui/BasePauseGUI.h"

class GetSkinGUI : public platform::RegisteredComponent<GetSkinGUI, ZOVExtension::GUI::BasePauseGUI> {
  public:
    static constexpr std::string_view ClassName = "GetSkinGUI";
    static constexpr char kPlacement[] = "get_skin";

    platform::Handle<CharacterGraphicVXT> graphic;
    platform::Handle<platform::Button> getButton;
    std::shared_ptr<SkinDataVXT> currentSkin;

    void SetSkin(std::shared_ptr<SkinDataVXT> skindata);
    // A failed or refused ad changes nothing and leaves the screen open; without a skin there is no ad.
    void ClickGet();

  protected:
    void Start() override;
};
