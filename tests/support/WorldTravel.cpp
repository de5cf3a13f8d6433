#include "tests/support/WorldTravel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputEvent.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITestDriver.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "screens/menus/ModeGUI.h"
#include "screens/menus/ModeItem.h"
#include "screens/menus/SettingGUIVXT.h"
#include "ui_framework/gui/GUIController.h"

namespace soak {

namespace {

// A screen shows (and its buttons listen) after its show animation; the taps wait this long for it.
constexpr double kScreenSettles = 0.5;
constexpr double kGiveUpSeconds = 30.0;

}  // namespace

WorldTravel::WorldTravel(platform::ScriptedInputSource& input, std::string worldId)
    : input_(input), worldId_(std::move(worldId)) {}

void WorldTravel::Tap(platform::Vector2 at) {
    input_.Push(platform::InputEvent::TouchDown(0, at));
    touchHeld_ = true;
}

bool WorldTravel::Target(platform::Vector2& at) const {
    switch (step_) {
        case Step::Pause:
            return platform::UITestDriver::ScreenCenter("PlayGUIVXT/Pause", at);
        case Step::Worlds:
            return platform::UITestDriver::IsActive("SettingGUIVXT") &&
                   platform::UITestDriver::ScreenCenter("SettingGUIVXT/Panel/Worlds", at);
        case Step::Row:
            for (const ModeItem* row : platform::FindObjectsOfType<ModeItem>()) {
                const auto& world = row->HoldingData();
                const auto* rect = row->gameObject()->GetComponent<platform::RectTransform>();
                if (!world || world->ID != worldId_ || !rect) continue;
                const platform::Vector3 c = rect->WorldCenter();
                at = platform::Vector2(c.x, c.y);
                return true;
            }
            return false;
        default:
            return false;
    }
}

void WorldTravel::BeforeFrame(double frameSeconds) {
    if (touchHeld_) {
        input_.Push(platform::InputEvent::TouchUp(0));
        touchHeld_ = false;
        return;
    }
    if (Done()) return;
    age_ += frameSeconds;
    stepAge_ += frameSeconds;
    if (age_ > kGiveUpSeconds) {
        // Whatever it left open would hold the game's time still for good.
        if (auto* gui = ZOVExtension::GUI::GUIController::Ins()) {
            gui->Close<SettingGUIVXT>();
            gui->Close<ModeGUI>();
        }
        step_ = Step::GaveUp;
        return;
    }
    if (step_ == Step::Load) {
        const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
        if (loader && !loader->IsLoading() && loader->currentWorld() &&
            loader->currentWorld()->ID == worldId_)
            step_ = Step::Arrived;
        return;
    }
    platform::Vector2 at;
    if (stepAge_ < kScreenSettles || !Target(at)) return;
    Tap(at);
    step_ = static_cast<Step>(static_cast<int>(step_) + 1);
    stepAge_ = 0.0;
}

}  // namespace soak
