// The world manager's hand-over at the start of a world scene, the gameplay manager's map set-up with the
// player's house and the rival bots' turn, the refresh of the player's position, and the gameplay
// manager's play time.

#include <string>
#include <vector>

#include "framework/manager/ZOVEManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/ScreenTemplates.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/INoticeScreen.h"
#include "tests/play_flow/PlayFlowFixture.h"
#include "ui_framework/gui/GUIController.h"

namespace play_flow::testing {
namespace {

using platform::Time;

class WorldHandOverTest : public PlayFlowTest {
  protected:
    void SetUp() override {
        StartManagers();
        LoadData();
        resets = PlayFlowCamera::OnResetAngle.Subscribe([this] { journal.push_back("camera angle reset"); });
        maps =
            GameplayManagerVXT::OnInitMap.Subscribe([this](WorldManagerVXT*) { journal.push_back("map"); });
    }
    void TearDown() override {
        resets.Release();
        maps.Release();
    }
    void Load(const std::string& id) {
        loader->LoadWorld(World(id), nullptr);
        ASSERT_TRUE(rt->RunUntil([this] { return gameplay->RoomManager() != nullptr; }, 40));
    }
    std::vector<StubHouse*> Houses() const { return platform::FindObjectsOfType<StubHouse>(); }
    // Rival bots that take a house in one frame and journal the frame.
    void InstallBots() {
        WorldManagerVXT::RivalBotSetUp = [this](WorldManagerVXT&, platform::Component& house) {
            return PlaceBot(static_cast<StubHouse&>(house));
        };
    }
    platform::Routine PlaceBot(StubHouse& house) {
        house.type = HouseType::Bot;
        botFrames.push_back(Time::frameCount());
        co_await platform::NextFrame();
        botDoneAt = Time::unscaledTime();
    }

    platform::EventToken resets, maps;
    std::vector<int> botFrames;
    float botDoneAt = -1.0f;
};

TEST_F(WorldHandOverTest, TheWorldEmptiesItsHousesAndThePlayerGetsOneOfThem) {
    housesPerWorld = 3;
    Load("world_meadow");
    const auto houses = Houses();
    ASSERT_EQ(houses.size(), 3u);
    int players = 0;
    for (StubHouse* h : houses) {
        EXPECT_EQ(h->emptied, 1);
        if (h->type == HouseType::Player) ++players;
    }
    ASSERT_EQ(players, 1);
    auto* mine = dynamic_cast<StubHouse*>(gameplay->PlayerHouse());
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->type, HouseType::Player);
    EXPECT_EQ(gameplay->RoomManager()->gameObject()->name(), "Meadow World");
    // Placed at the house's start point, then the camera angle reset, then announced.
    EXPECT_EQ(player->transform()->position(), mine->startPoint.Get()->position());
    const auto placed = std::find(journal.begin(), journal.end(),
                                  "player placed at " + mine->startPoint.Get()->gameObject()->name());
    ASSERT_NE(placed, journal.end());
    EXPECT_EQ(*(placed + 1), "camera angle reset");
    EXPECT_EQ(*(placed + 2), "map");
}

TEST_F(WorldHandOverTest, RivalBotsTakeTheEmptyHousesOnePerFrameThenTheGameIsReadyHalfASecondLater) {
    struct Case {
        int houses;
        int botHouses;
        int expectedBots;
    };
    // Fewer empty houses than bot houses: as many bots as empty houses; none at all: still ready.
    for (const Case& c : {Case{5, 3, 3}, Case{3, 4, 2}, Case{1, 2, 0}, Case{0, 2, 0}}) {
        SCOPED_TRACE(std::to_string(c.houses) + " houses, " + std::to_string(c.botHouses) + " bot houses");
        StartManagers();
        LoadData();
        InstallBots();
        housesPerWorld = c.houses;
        botHouseNumb = c.botHouses;
        botFrames.clear();
        botDoneAt = -1.0f;
        Load("world_meadow");
        const float handedOver = Time::unscaledTime();
        ASSERT_TRUE(rt->RunUntil([this] { return gameplay->IsInitialized(); }, 40));
        ASSERT_EQ(static_cast<int>(botFrames.size()), c.expectedBots);
        for (size_t i = 1; i < botFrames.size(); ++i)
            EXPECT_GT(botFrames[i], botFrames[i - 1]) << "one bot at a time";
        const float last = botFrames.empty() ? handedOver : botDoneAt;
        EXPECT_NEAR(Time::unscaledTime() - last, WorldManagerVXT::kInitializedDelay, 0.21f);
        int bots = 0;
        for (StubHouse* h : Houses()) bots += h->type == HouseType::Bot;
        EXPECT_EQ(bots, c.expectedBots);
    }
}

TEST_F(WorldHandOverTest, WithoutRivalBotsYetTheHousesStayEmptyAndTheGameIsStillReady) {
    housesPerWorld = 3;
    botHouseNumb = 2;
    platform::LogCapture log;
    Load("world_meadow");
    ASSERT_TRUE(rt->RunUntil([this] { return gameplay->IsInitialized(); }, 40));
    EXPECT_TRUE(log.Contains("no rival bots to place yet; 2 house(s) stay empty"));
    int empty = 0;
    for (StubHouse* h : Houses()) empty += h->type == HouseType::Empty;
    EXPECT_EQ(empty, 2);
}

TEST_F(WorldHandOverTest, AWorldSceneThatStartsBeforeTheDataDoesNothing) {
    // A world scene built while the data manager is still loading hands nothing over.
    StartManagers();
    housesPerWorld = 2;
    BuildWorld("Early");
    rt->Step();
    EXPECT_EQ(gameplay->RoomManager(), nullptr);
    for (StubHouse* h : Houses()) EXPECT_EQ(h->emptied, 0);
    rt->Run(20);
    EXPECT_FALSE(gameplay->IsInitialized());
}

TEST_F(WorldHandOverTest, ResetPlayerParentBringsThePlayerBackUnderTheGameplayManager) {
    auto* elsewhere = platform::GameObject::Create("Elsewhere");
    player->transform()->SetParent(elsewhere->transform());
    gameplay->ResetPlayerParent();
    EXPECT_EQ(player->transform()->parent(), gameplay->transform());
}

// The toast as the application manager fills it: keeps the last text.
class NoticeProbe : public ZOVExtension::GUI::BaseGUI, public INoticeScreen {
  public:
    void SetContent(const std::string& content) override { text = content; }
    std::string text;
};

TEST_F(WorldHandOverTest, RefreshPositionTakesThePlayerHomeUnlessItCarriesAWorker) {
    platform::ScreenTemplates::Register("GUI/NotifyGUIVXT", [] {
        auto* go = platform::GameObject::Create("NotifyGUIVXT");
        go->AddComponent<NoticeProbe>();
        go->SetActive(false);
        return go;
    });
    Child<AppManagerVXT>(gameplay->transform()->parent()->gameObject(), "App")->SetEnabled(false);
    const platform::Vector3 away(40.0f, 0.0f, 40.0f);

    // Before the first world has handed out its houses there is no home to go back to.
    player->transform()->SetPosition(away);
    journal.clear();
    gameplay->RefreshPosition();
    EXPECT_EQ(player->transform()->position(), away);
    EXPECT_TRUE(journal.empty());

    housesPerWorld = 3;
    Load("world_meadow");
    auto* home = dynamic_cast<StubHouse*>(gameplay->PlayerHouse());
    ASSERT_NE(home, nullptr);
    player->transform()->SetPosition(away);
    journal.clear();
    gameplay->RefreshPosition();
    EXPECT_EQ(player->transform()->position(), home->startPoint.Get()->position());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"player placed at " + home->startPoint.Get()->gameObject()->name(),
                                        "camera angle reset"}));

    // Carrying a worker: refused with the notice, and nothing moves.
    player->carrying = true;
    player->transform()->SetPosition(away);
    journal.clear();
    gameplay->RefreshPosition();
    EXPECT_EQ(player->transform()->position(), away);
    EXPECT_TRUE(journal.empty());
    auto* notice = dynamic_cast<NoticeProbe*>(
        ZOVExtension::GUI::GUIController::Ins()->GetGUI<ZOVExtension::GUI::BaseGUI>("", "NotifyGUIVXT"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text, "Cant reset position!");

    // Once the house has gone with its world, the refresh does nothing rather than reach for it.
    player->carrying = false;
    platform::Destroy(home->gameObject());
    rt->Step();
    journal.clear();
    gameplay->RefreshPosition();
    EXPECT_EQ(player->transform()->position(), away);
    EXPECT_TRUE(journal.empty());
    platform::ScreenTemplates::Clear();
}

TEST_F(WorldHandOverTest, PlayTimeCountsSecondsOfGameTimeAndStopsWhileTimeIsHeld) {
    std::vector<float> announced;
    auto token = GameplayManagerVXT::OnUpdatePlayTime.Subscribe([&](float s) { announced.push_back(s); });
    const float from = gameplay->playTime;
    RunSeconds(3.05);
    EXPECT_EQ(gameplay->PlayTime(), 3);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("play_time", -1), 3);
    EXPECT_EQ(announced, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(gameplay->TimeDay, 3);
    EXPECT_NEAR(gameplay->playTime - from, 3.05f, 0.11f);

    ZOVExtension::ZOVEManager::Ins()->Pause();
    rt->Run(30);  // three seconds of real time
    EXPECT_EQ(gameplay->PlayTime(), 3);
    EXPECT_NEAR(gameplay->playTime - from, 3.05f, 0.11f);
    ZOVExtension::ZOVEManager::Ins()->UnPause();
    RunSeconds(1.0);
    EXPECT_EQ(gameplay->PlayTime(), 4);
}

}  // namespace
}  // namespace play_flow::testing
