#pragma once
// The vehicle offer (a pause popup): the player's skin in use rides the vehicle on the preview, with the
// booster's description; an earned rewarded ad starts the vehicle booster. Closing shows an interstitial
// first ("close_get_vehicle") and closes in its callback, which also runs when no interstitial is shown.
//
// One answer per opening: a second tap while an ad or the closing interstitial is under way does nothing,
// and an ad answer that arrives after the popup closed grants nothing.

#include <memory>
#include <string_view>

#include "characters/graphic/CharacterGraphicVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play_flow/boosters/BoosterVXT.h"
#include "play_flow/datas/VehicleDataVXT.h"
#include "ui_framework/gui/BasePauseGUI.h"

class JetpackGUIVXT : public platform::RegisteredComponent<JetpackGUIVXT, ZOVExtension::GUI::BasePauseGUI> {
  public:
    static constexpr std::string_view ClassName = "JetpackGUIVXT";
    static constexpr char kPlacementPrefix[] = "popup_get_";
    static constexpr char kClosePlacement[] = "close_get_vehicle";
    static constexpr char kBoosterPlacement[] = "popup";

    // Template values: the vehicle shown and the booster granted.
    std::shared_ptr<VehicleDataVXT> vehicle;
    std::shared_ptr<BoosterVXT> booster;
    platform::Handle<platform::Text> desText;
    platform::Handle<CharacterGraphicVXT> graphic;
    platform::Handle<platform::Button> getButton;

    // The preview takes the skin in use and mounts the vehicle.
    void Open() override;
    // The interstitial, then the closing.
    void Close() override;
    // The rewarded ad; once earned, the booster starts ("popup") and the popup closes.
    void Get();

  protected:
    void Start() override;

  private:
    // Counts openings: answers for an earlier opening do nothing.
    int opening_ = 0;
    bool asking_ = false;
    bool closing_ = false;
};
