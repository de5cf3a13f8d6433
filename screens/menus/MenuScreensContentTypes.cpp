// Field descriptions of the screens that add nothing to their base.

#include "screens/menus/CameraSettingGUIVXT.h"
#include "screens/menus/CurrencyGUIVXT.h"
#include "screens/menus/LoadWorldGUIVXT.h"
#include "screens/menus/LoseGUIVXT.h"

namespace {

bool Register() {
    platform::TypeRegistry& r = platform::TypeRegistry::Instance();
    r.Component<CurrencyGUIVXT>("CurrencyGUIVXT");
    r.Component<LoadWorldGUIVXT>("LoadWorldGUIVXT");
    // closeButtons is inherited from the pause screen base; the two plain screens above register
    // no fields of their own.
    r.Component<LoseGUIVXT>("LoseGUIVXT").Field("closeButtons", &LoseGUIVXT::closeButtons);
    r.Component<CameraSettingGUIVXT>("CameraSettingGUIVXT")
        .Field("closeButtons", &CameraSettingGUIVXT::closeButtons);
    return true;
}

// Initialising this constant is what runs the registration, at static initialisation; the value
// itself carries no result.
[[maybe_unused]] const bool kRegistered = Register();

}  // namespace
