// The bonus-money offer's timing on game time, on the ads manager over the scripted ads service and the
// economy's ladder world, with plain stand-ins for the money and rating popups: when the popup comes, what
// holds it back, what a fetch of the remote values changes, and the rating popup before it.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "economy/offers/BonusMoneyManager.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/ScreenTemplates.h"
#include "play_flow/AppRemoteDatasVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "publisher/remote_config/RemoteConfigManager.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/publisher/AdsFixture.h"
#include "ui_framework/gui/BasePauseGUI.h"
#include "ui_framework/gui/GUIController.h"
#include "ui_framework/gui/RateGUI.h"

namespace {

using ZOVExtension::GUI::BaseGUI;
using ZOVExtension::GUI::GUIController;
using ZOVExtension::GUI::RateGUI;

class BonusMoneyTest : public API::testing::AdsTest {
  protected:
    void SetUp() override {
        platform::Resources::SetContentRoot(economy::testing::EconomyTestContent());
        platform::PlayerPrefs::SetString("selected_world_id", "world_ladder");
        auto* data = Spawn<DataManagerVXT>("Data");
        ASSERT_TRUE(rt->RunUntil([data] { return data->IsLoaded(); }, 20));
        remote = Spawn<AppRemoteDatasVXT>("Remote");
        platform::ScreenTemplates::Register("GUI/GetMoneyGUI", [] {
            platform::GameObject* go = platform::GameObject::Create("GetMoneyGUI");
            go->SetActive(false);
            go->AddComponent<ZOVExtension::GUI::BasePauseGUI>();
            return go;
        });
        platform::ScreenTemplates::Register("GUI/RateGUI", [] {
            platform::GameObject* go = platform::GameObject::Create("RateGUI");
            go->SetActive(false);
            go->AddComponent<RateGUI>();
            return go;
        });
        StartAds();
    }
    void TearDown() override {
        platform::ScreenTemplates::Clear();
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
    }
    // Another case: a new session on an empty store.
    void Fresh() {
        NewRun();
        platform::PlayerPrefs::Install(nullptr);
        SetUp();
    }

    // The manager considering every 5 s and quiet for 20 s after a purchase, made once the ads allow an
    // interstitial (60 s after their start) unless the case plays before that.
    BonusMoneyManager* StartManager() {
        manager = Spawn<BonusMoneyManager>("Bonus Money");
        manager->delayTimer.SetDelayTime(5.0f);
        manager->delayAfterBuy = 20.0f;
        rt->Step();
        started = platform::Time::time();
        return manager;
    }
    static BaseGUI* Shown(const char* name) {
        for (const auto& [n, h] : GUIController::Ins()->instantiatedGUIs())
            if (n == name && h.Get() && h.Get()->gameObject()->activeSelf()) return h.Get();
        return nullptr;
    }
    // Seconds of game time after `from` when the money popup opened; none within `limit`.
    std::optional<double> OpensWithin(double limit, double from) {
        const int frames = static_cast<int>(limit / 0.1 + 0.5);
        if (!rt->RunUntil([] { return Shown("GetMoneyGUI") != nullptr; }, frames)) return std::nullopt;
        return platform::Time::time() - from;
    }
    // The popup closed (its close callback runs), and the game time when it did.
    double CloseMoney() {
        Shown("GetMoneyGUI")->Close();
        rt->Step();
        return platform::Time::time();
    }
    static void Bought(const char* id, int count) {
        platform::Resources::Load<WorkerDataVXT>(std::string("Datas/Workers#") + id)->SetBoughtCount(count);
    }

    AppRemoteDatasVXT* remote = nullptr;
    BonusMoneyManager* manager = nullptr;
    double started = 0.0;
};

TEST_F(BonusMoneyTest, WhenThePopupComes) {
    struct Case {
        const char* name;
        // The highest bought worker of the ladder (none: nothing bought) and the remote custom level.
        const char* highest = nullptr;
        int customLevel = 14;
        bool interstitialLoaded = true;
        // A purchase this long after the start.
        std::optional<double> buyAt;
        // The remote interval fetched this long after the start, with this value.
        std::optional<std::pair<double, float>> fetch;
        // The first opening within [low, high) s of the start (none: no opening within 120 s), and the
        // second within [low, high) s of the first closing.
        std::optional<std::pair<double, double>> first;
        std::optional<std::pair<double, double>> second;
    };
    const Case cases[] = {
        {"the remote interval gates it below the custom level",
         nullptr,
         14,
         true,
         {},
         {},
         {{30, 36}},
         {{30, 36}}},
        {"a purchase holds it back its quiet time", nullptr, 14, true, 28.0, {}, {{48, 54}}, {}},
        {"beyond the custom level only the consideration period and the ads gate it",
         "L5",
         3,
         true,
         {},
         {},
         {{0, 1}},
         {{0, 6}}},
        {"no interstitial loaded: no popup", "L5", 3, false, {}, {}, {}, {}},
        // A fetch also restarts the ads' interstitial interval (60 s), so the first popup waits for that;
        // had the fetch restarted the popup's own interval, it would come only at 110 s.
        {"a fetch replaces the interval without a restart",
         nullptr,
         14,
         true,
         {},
         std::pair{10.0, 100.0f},
         {{70, 76}},
         {{100, 106}}},
        {"a fetched interval of 0 is ignored",
         nullptr,
         14,
         true,
         {},
         std::pair{10.0, 0.0f},
         {{70, 76}},
         {{30, 36}}},
        {"a fetched interval below 0 is ignored",
         nullptr,
         14,
         true,
         {},
         std::pair{10.0, -5.0f},
         {{70, 76}},
         {{30, 36}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        remote->UseRate = false;
        remote->LevelCustomShowInter = c.customLevel;
        if (c.highest) Bought(c.highest, 1);
        if (c.interstitialLoaded) ads->FireLoaded(AdFormat::Interstitial);
        RunSeconds(61.0);  // the ads' first interval since their start
        StartManager();
        double before = 0.0;
        if (c.buyAt) {
            RunSeconds(*c.buyAt);
            before = *c.buyAt;
            Bought("L0", 1);
        }
        if (c.fetch) {
            RunSeconds(c.fetch->first - before);
            remote->TimeDelayShowGetMoney = c.fetch->second;
            API::RemoteConfig::RemoteConfigManager::OnFetchComplete.Invoke();
        }
        const auto first = OpensWithin(120.0, started);
        if (!c.first) {
            EXPECT_FALSE(first) << "opened after " << *first << " s";
            EXPECT_FALSE(manager->isShowingPopup);
            continue;
        }
        ASSERT_TRUE(first) << "never opened";
        EXPECT_GE(*first, c.first->first);
        EXPECT_LT(*first, c.first->second);
        EXPECT_TRUE(manager->isShowingPopup);
        if (!c.second) continue;
        const double closed = CloseMoney();
        EXPECT_FALSE(manager->isShowingPopup);
        const auto second = OpensWithin(150.0, closed);
        ASSERT_TRUE(second) << "no second opening";
        EXPECT_GE(*second, c.second->first);
        EXPECT_LT(*second, c.second->second);
    }
}

TEST_F(BonusMoneyTest, TheRatingComesFirstAndTheOfferFollowsHoweverItCloses) {
    const std::pair<const char*, std::function<void(RateGUI*)>> closings[] = {
        {"declined", [](RateGUI* rate) { rate->CloseWithoutChoice(); }},
        {"three stars", [](RateGUI* rate) { rate->ChooseStar(3); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        Fresh();
        remote->LevelShowRate = 2;
        Bought("L2", 1);
        ads->FireLoaded(AdFormat::Interstitial);
        RunSeconds(61.0);
        StartManager();
        ASSERT_TRUE(rt->RunUntil([] { return Shown("RateGUI") != nullptr; }, 400));
        EXPECT_EQ(Shown("GetMoneyGUI"), nullptr) << "the rating first";
        RunSeconds(5.0);
        EXPECT_EQ(Shown("GetMoneyGUI"), nullptr) << "the offer waits for the rating";
        close(static_cast<RateGUI*>(Shown("RateGUI")));
        ASSERT_TRUE(OpensWithin(1.0, 0.0)) << "the offer follows the rating";
        // The next offer asks for no rating (the second chance is not one of the rating's).
        CloseMoney();
        ASSERT_TRUE(OpensWithin(40.0, 0.0));
        EXPECT_EQ(Shown("RateGUI"), nullptr);
    }
}

TEST_F(BonusMoneyTest, AnOfferWhosePopupCannotOpenLetsTheNextOneCome) {
    platform::ScreenTemplates::Unregister("GUI/GetMoneyGUI");
    remote->UseRate = false;
    ads->FireLoaded(AdFormat::Interstitial);
    RunSeconds(61.0);
    StartManager();
    RunSeconds(40.0);
    EXPECT_FALSE(manager->isShowingPopup) << "an offer that could not open is not left showing";
    // Once there is a popup to open, the offer comes again.
    platform::ScreenTemplates::Register("GUI/GetMoneyGUI", [] {
        platform::GameObject* go = platform::GameObject::Create("GetMoneyGUI");
        go->SetActive(false);
        go->AddComponent<ZOVExtension::GUI::BasePauseGUI>();
        return go;
    });
    EXPECT_TRUE(OpensWithin(40.0, 0.0));
}

}  // namespace
