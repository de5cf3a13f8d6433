#include "tests/support/WorldTravel.h"

#include <cmath>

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

// A screen shows (and its buttons listen) after its show animation, a page after its slide; the taps wait
// this long for them.
constexpr double kScreenSettles = 0.8;
constexpr double kGiveUpSeconds = 30.0;

}  // namespace

WorldTravel::WorldTravel(platform::ScriptedInputSource& input, std::string worldId)
    : input_(input), worldId_(std::move(worldId)) {}

void WorldTravel::Tap(platform::Vector2 at) {
    input_.Push(platform::InputEvent::TouchDown(0, at));
    touchHeld_ = true;
}

namespace {

// The world's row on the world selection, and the pager it pages through (one world a page).
struct RowView {
    platform::Vector2 row, pager;
    bool found = false;
};

RowView FindRow(const std::string& worldId) {
    RowView v;
    for (const ModeItem* item : platform::FindObjectsOfType<ModeItem>()) {
        const auto& world = item->HoldingData();
        const auto* rect = item->gameObject()->GetComponent<platform::RectTransform>();
        if (!world || world->ID != worldId || !rect) continue;
        const platform::Vector3 c = rect->WorldCenter();
        v.row = platform::Vector2(c.x, c.y);
        v.found = platform::UITestDriver::ScreenCenter("ModeGUI/Panel/Pager", v.pager);
        return v;
    }
    return v;
}

}  // namespace

bool WorldTravel::Target(platform::Vector2& at) {
    switch (step_) {
        case Step::Pause:
            return platform::UITestDriver::ScreenCenter("PlayGUIVXT/Pause", at);
        case Step::Worlds:
            return platform::UITestDriver::IsActive("SettingGUIVXT") &&
                   platform::UITestDriver::ScreenCenter("SettingGUIVXT/Panel/Worlds", at);
        case Step::Row: {
            const RowView v = FindRow(worldId_);
            if (!v.found) return false;
            // Its page showing: the row itself. Another page: the step button toward it, and the row next.
            if (std::abs(v.row.x - v.pager.x) < 40.0f) {
                at = v.row;
                return true;
            }
            paging_ = true;
            return platform::UITestDriver::ScreenCenter(
                v.row.x > v.pager.x ? "ModeGUI/Panel/Next" : "ModeGUI/Panel/Previous", at);
        }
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
    paging_ = false;
    if (stepAge_ < kScreenSettles || !Target(at)) return;
    Tap(at);
    stepAge_ = 0.0;
    // A page step leaves the travel on its step until the world's page has slid in.
    if (!paging_) step_ = static_cast<Step>(static_cast<int>(step_) + 1);
}

}  // namespace soak
