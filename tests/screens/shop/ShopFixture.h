/*
 * Builds the world that the shop tests run in and gives them helpers to drive and read the shop.
 * SetUp first sets the global state (content root, screen size, input source, screen builders),
 * then spawns the managers and steps until the skin data has loaded, so the list is ready when a
 * test body starts. The helpers ask the GUI controller for the shop on each call and keep no
 * pointer to it, so they stay right across a closing and reopening. TearDown clears the templates,
 * the screen size and the input source for the next test.
 */
#pragma once
// The skin shop from its content template over the game's skin list, with the data manager, the ads manager
// on the scripted ads service and the screens' builders: open the shop, read its rows in order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/services/ScriptedAdsService.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenTemplates.h"
#include "play_flow/datas/SkinDataVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "publisher/ads/AdManager.h"
#include "screens/GameScreens.h"
#include "screens/shop/SkinGUIVXT.h"
#include "tests/publisher/PublisherFixture.h"
#include "ui_framework/gui/GUIController.h"

namespace shop_testing {

class ShopTest : public API::testing::PublisherTest {
  protected:
    // A frame is 1/60 s, so Run(30) covers half a second.
    ShopTest() : PublisherTest(1.0 / 60.0) {}
    void SetUp() override {
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        platform::Screen::SetSize(1280, 720);
        platform::InputSystem::Get().SetSource(std::make_unique<platform::ScriptedInputSource>());
        GameScreens::RegisterBuilders();
        Spawn<API::Ads::AdManager>("AdManager");
        ads->FireInitialized();
        data = Spawn<DataManagerVXT>("Data");
        // Loading takes frames. A fatal failure in SetUp makes gtest skip the test body, so no
        // test goes on with a null list.
        ASSERT_TRUE(rt->RunUntil([this] { return data->IsLoaded(); }, 60));
        skins = data->ShopSkins();
        ASSERT_NE(skins, nullptr);
        ASSERT_EQ(skins->Datas.size(), 4u);
    }
    void TearDown() override {
        platform::ScreenTemplates::Clear();
        platform::Screen::Reset();
        platform::InputSystem::Get().SetSource(nullptr);
    }

    SkinGUIVXT* OpenShop() {
        auto* shop = ZOVExtension::GUI::GUIController::Ins()->Open<SkinGUIVXT>();
        rt->Step();
        return shop;
    }
    void CloseShop() {
        ZOVExtension::GUI::GUIController::Ins()->Close<SkinGUIVXT>();
        rt->Run(30);
    }
    SelectSkinListVXT* List() {
        SkinGUIVXT* shop = ZOVExtension::GUI::GUIController::Ins()->GetGUI<SkinGUIVXT>();
        return shop ? shop->list.Get() : nullptr;
    }
    std::vector<SkinItemVXT*> Rows() {
        std::vector<SkinItemVXT*> rows;
        if (SelectSkinListVXT* list = List())
            for (const auto& h : list->UsingItems()) rows.push_back(h.Get());
        return rows;
    }
    // The skins' IDs as the rows show them, top to bottom.
    std::vector<std::string> Order() {
        // A row without data adds an empty string and is not skipped, so the other IDs keep their
        // positions.
        std::vector<std::string> ids;
        for (SkinItemVXT* row : Rows())
            ids.push_back(row && row->HoldingData() ? row->HoldingData()->ID : "");
        return ids;
    }
    // Look a row up again after a reopening: rows are pooled, and the same object may come back
    // holding another skin.
    SkinItemVXT* Row(const std::string& id) {
        for (SkinItemVXT* row : Rows())
            if (row && row->HoldingData() && row->HoldingData()->ID == id) return row;
        return nullptr;
    }
    std::shared_ptr<ShopDataVXT> Skin(const std::string& id) const { return skins->GetData(id); }
    // The skin record itself, with its unlock steps and avatar; none for an unknown ID.
    std::shared_ptr<SkinDataVXT> SkinData(const std::string& id) const {
        return std::dynamic_pointer_cast<SkinDataVXT>(Skin(id));
    }
    static bool Shown(const platform::GameObject* go) { return go && go->activeSelf(); }
    // Needs the shop to be open, since List() is null without one and is not checked here.
    bool UseShown() { return Shown(List()->useButton.Get()->gameObject()); }
    bool RewardShown() { return Shown(List()->rewardButton.Get()->gameObject()); }

    DataManagerVXT* data = nullptr;
    std::shared_ptr<ListShopDataVXT> skins;
};

}  // namespace shop_testing
