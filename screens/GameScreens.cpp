/*
 * Connects each screen class name to a builder for its content template. One fixed list of names
 * feeds a loop that registers a deferred builder per name, so registering loads nothing by itself.
 * When a builder runs, it loads the template, passes it through ScreenKit::Apply for the shared
 * changes and instantiates the copy that comes back. A screen left out of the list gets no builder
 * here.
 */
#include "screens/GameScreens.h"

#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/ui/ScreenTemplates.h"
#include "publisher/gui/LoadingGUI.h"
#include "screens/ScreenKit.h"
#include "screens/menus/CameraSettingGUIVXT.h"
#include "screens/menus/CurrencyGUIVXT.h"
#include "screens/menus/FlashGUIVXT.h"
#include "screens/menus/LoadWorldGUIVXT.h"
#include "screens/menus/LoseGUIVXT.h"
#include "screens/menus/ModeGUI.h"
#include "screens/menus/NotifyGUIVXT.h"
#include "screens/menus/RestartGameGUIPVXT.h"
#include "screens/menus/SettingGUIVXT.h"
#include "screens/offers/GetMissingGUI.h"
#include "screens/offers/GetMoneyGUI.h"
#include "screens/offers/JetpackGUIVXT.h"
#include "screens/offers/SaveCollectionGUIVXT.h"
#include "screens/play/PlayGUIVXT.h"
#include "screens/popups/GiftGUIVXT.h"
#include "screens/popups/ReviveGUIVXT.h"
#include "screens/popups/RipGUIVXT.h"
#include "screens/shop/GetSkinGUI.h"
#include "screens/shop/SkinGUIVXT.h"
#include "ui_framework/gui/RateGUI.h"

const std::vector<std::string>& GameScreens::Names() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<std::string> names{
        std::string(API::LoadingGUI::ClassName),     std::string(ZOVExtension::GUI::RateGUI::ClassName),
        std::string(SettingGUIVXT::ClassName),       std::string(RestartGameGUIPVXT::ClassName),
        std::string(NotifyGUIVXT::ClassName),        std::string(ModeGUI::ClassName),
        std::string(FlashGUIVXT::ClassName),         std::string(CurrencyGUIVXT::ClassName),
        std::string(LoadWorldGUIVXT::ClassName),     std::string(LoseGUIVXT::ClassName),
        std::string(CameraSettingGUIVXT::ClassName), std::string(PlayGUIVXT::ClassName),
        std::string(SkinGUIVXT::ClassName),          std::string(GetSkinGUI::ClassName),
        std::string(GiftGUIVXT::ClassName),          std::string(ReviveGUIVXT::ClassName),
        std::string(RipGUIVXT::ClassName),           std::string(GetMoneyGUI::ClassName),
        std::string(GetMissingGUI::ClassName),       std::string(SaveCollectionGUIVXT::ClassName),
        std::string(JetpackGUIVXT::ClassName),
    };
    return names;
}

void GameScreens::RegisterBuilders() {
    for (const std::string& name : Names()) {
        const std::string path = "GUI/" + name;
        // The path is captured by value because the builder runs after this loop's local is gone.
        // FlashGUIVXT, for example, is registered and loaded as "GUI/FlashGUIVXT".
        platform::ScreenTemplates::Register(path, [path]() -> platform::GameObject* {
            // A null template passes through Apply as null, and the builder then returns null
            // instead of instantiating it.
            const auto templ = ScreenKit::Apply(platform::Resources::LoadTemplate(path));
            return templ ? platform::Instantiate(templ) : nullptr;
        });
    }
}
