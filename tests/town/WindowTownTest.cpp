// The town as the window shows it, on the game booted as the executable boots it with a window (the
// placeholder ad drawn through the UI): play begins within seconds and the play HUD only then; the camera
// starts facing the conveyor from the player's house; the BUY button leaves the worker's information bar
// readable; the player and the rival bots are told apart. What is drawn is read from the UI draw list, the
// same list the window's UI layer draws.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "characters/player/PlayerVXT.h"
#include "economy/bots/PlayerBot.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/workers/WorkerInforBarVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "platform/core/Transform.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Text.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/PlayFlowCamera.h"
#include "screens/tutorial/ButtonTutorialVXT.h"
#include "tests/support/SoakGame.h"
#include "tests/support/UiDrawQueries.h"

namespace {

namespace fs = std::filesystem;
using platform::Rect;
using platform::UiDrawCommand;
using platform::UiDrawList;
using platform::Vector2;
using platform::Vector3;
using test_support::Extent;
using test_support::TextsWith;

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

class WindowTownTest : public ::testing::Test {
  protected:
    WindowTownTest() {
        dir_ = fs::temp_directory_path() / ("zov_window_town_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        soak::SoakGame::Options options;
        options.dataDir = dir_;
        options.window = true;
        game_ = std::make_unique<soak::SoakGame>(options);
    }
    ~WindowTownTest() override {
        game_.reset();
        fs::remove_all(dir_);
    }

    fs::path dir_;
    std::unique_ptr<soak::SoakGame> game_;
};

TEST_F(WindowTownTest, PlayBeginsWithinSecondsAndOnlyThenIsTheHudDrawn) {
    ASSERT_TRUE(game_->Booted());
    // The loading screen is up, then the app-open placeholder over it: nothing of the play HUD (the
    // controls hint, the moving hand) may be drawn before the ad has closed and the loading screen gives way
    // to play, not even on the first frame.
    bool adShown = false, adClosed = false;
    while (!AppManagerVXT::Ins()->IsInitialized() && game_->Time() < 10.0) {
        game_->Step();
        const auto list = UiDrawList::Build();
        const bool ad = !TextsWith(list, "App open ad").empty();
        adShown = adShown || ad;
        adClosed = adShown && !ad;
        const bool hud = !TextsWith(list, "WASD").empty() || !TextsWith(list, "MOVE").empty();
        ASSERT_FALSE(hud && !adClosed) << "the play HUD at " << game_->Time() << " s";
    }
    EXPECT_TRUE(adShown);
    // The placeholder closed itself, as a tap would: play within a few seconds of launch.
    EXPECT_TRUE(AppManagerVXT::Ins()->IsInitialized());
    EXPECT_LT(game_->Time(), 6.0);
    for (int i = 0; i < 30; ++i) game_->Step();  // the play screen fades in
    const auto list = UiDrawList::Build();
    const auto hint = TextsWith(list, "WASD");
    ASSERT_EQ(hint.size(), 1u);
    EXPECT_NE(hint[0].text.find("Z / X, right mouse or drag right: camera"), std::string::npos)
        << hint[0].text;
    EXPECT_EQ(TextsWith(list, "MOVE").size(), 1u);
    EXPECT_TRUE(TextsWith(list, "App open ad").empty());
}

TEST_F(WindowTownTest, TheCameraStartsFacingTheConveyorFromThePlayersHouse) {
    ASSERT_TRUE(game_->StartPlay(10.0));
    for (int i = 0; i < 60; ++i) game_->Step();  // the camera settles behind the player
    const WorkerHouseVXT* house = WorkerHouseVXT::PlayerHouse();
    ASSERT_NE(house, nullptr);
    const platform::Transform* camera = platform::Camera::main()->transform();
    // The belt runs along x at z = 0; the houses stand on both sides of it.
    const Vector3 h = house->transform()->position();
    const Vector3 toBelt = Vector3(0, 0, -h.z).Normalized();
    Vector3 look = camera->forward();
    look.y = 0;
    EXPECT_GT(Vector3::Dot(look.Normalized(), toBelt), 0.95f)
        << "camera forward " << look.x << ", " << look.z;
    // Seen from the house's side: the camera is farther from the belt than the player.
    const PlayerVXT* player = platform::FindObjectOfType<PlayerVXT>();
    ASSERT_NE(player, nullptr);
    EXPECT_GT(std::fabs(camera->position().z), std::fabs(player->transform()->position().z));
}

TEST_F(WindowTownTest, TheBuyButtonLeavesTheWorkersPriceAndIncomeReadable) {
    ASSERT_TRUE(game_->StartPlay(10.0));
    // A returning player: the first-time hint at the belt would hold the game over the first worker.
    ButtonTutorialVXT::SetDoneFor("buy_worker");
    PlayerVXT* player = platform::FindObjectOfType<PlayerVXT>();
    ASSERT_NE(player, nullptr);
    const float side = WorkerHouseVXT::PlayerHouse()->transform()->position().z > 0 ? 1.0f : -1.0f;
    int checked = 0;
    for (int attempt = 0; attempt < 40 && checked < 20; ++attempt) {
        // Stand at the worker in the middle of the belt, on the house's side, facing it.
        WorkerVXT* worker = nullptr;
        for (WorkerVXT* w : WorkerGeneratorVXT::Ins()->Workers())
            if (w->Data() && !w->IsBought() &&
                (!worker ||
                 std::fabs(w->transform()->position().x) < std::fabs(worker->transform()->position().x)))
                worker = w;
        if (!worker) {
            game_->Step();
            continue;
        }
        const Vector3 at = worker->transform()->position();
        player->SetPosition(Vector3(at.x, 0.05f, at.z + side * 1.0f),
                            platform::Quaternion::LookRotation(Vector3(0, 0, -side)));
        PlayFlowCamera::OnResetAngle.Invoke();
        for (int i = 0; i < 20; ++i) game_->Step();
        WorkerInforBarVXT* bar = worker->inforBar.Get();
        const platform::Text* price = bar ? bar->priceText.Get() : nullptr;
        const platform::Text* income = bar ? bar->incomeText.Get() : nullptr;
        ASSERT_TRUE(price && income);
        const auto list = UiDrawList::Build();
        const auto buy = TextsWith(list, "BUY");
        const auto priceTexts = TextsWith(list, price->text());
        const auto incomeTexts = TextsWith(list, income->text());
        if (buy.size() != 1 || priceTexts.empty() || incomeTexts.empty()) continue;
        const Rect button = Extent(buy[0]);
        for (const auto& texts : {priceTexts, incomeTexts}) {
            // Another worker may show the same numbers; the one under the button is this worker's.
            const auto nearest =
                std::min_element(texts.begin(), texts.end(), [&](const auto& a, const auto& b) {
                    return std::fabs(Extent(a).center().x - button.center().x) <
                           std::fabs(Extent(b).center().x - button.center().x);
                });
            EXPECT_FALSE(Overlap(button, Extent(*nearest)))
                << nearest->text << " at " << Extent(*nearest).y << " under the button at " << button.y;
        }
        ++checked;
    }
    EXPECT_GE(checked, 10);
}

TEST_F(WindowTownTest, ThePlayerIsMarkedAndEveryRivalWearsAColourOfItsOwn) {
    ASSERT_TRUE(game_->StartPlay(10.0));
    for (int i = 0; i < 120; ++i) game_->Step();
    const auto bots = platform::FindObjectsOfType<StealBot::PlayerBot>();
    ASSERT_EQ(bots.size(), 4u);
    std::set<int> colours;
    for (const StealBot::PlayerBot* bot : bots) {
        colours.insert(bot->OwnColorIndex());
        const platform::Text* name = bot->nameText.Get();
        ASSERT_NE(name, nullptr);
        EXPECT_FALSE(name->text().empty());
        ASSERT_GE(bot->OwnColorIndex(), 0);
        EXPECT_EQ(name->color(), bot->ownColors[static_cast<size_t>(bot->OwnColorIndex())]);
        platform::Renderer* disc = bot->colorMarker.Get();
        ASSERT_NE(disc, nullptr);
        EXPECT_EQ(disc->material()->color(), name->color());
    }
    EXPECT_EQ(colours.size(), bots.size());
    // The player's own marker, over its head, is drawn where the player stands on screen.
    const PlayerVXT* player = platform::FindObjectOfType<PlayerVXT>();
    const Vector3 head =
        platform::Camera::main()->WorldToScreenPoint(player->transform()->position() + Vector3(0, 2.5f, 0));
    std::vector<UiDrawCommand> you;
    for (const UiDrawCommand& c : UiDrawList::Build())
        if (c.kind == UiDrawCommand::Kind::Text && c.text == "YOU") you.push_back(c);
    ASSERT_EQ(you.size(), 1u);
    EXPECT_NEAR(Extent(you[0]).center().x, head.x, 2.0f);
    EXPECT_NEAR(Extent(you[0]).center().y, head.y, 2.0f);
}

}  // namespace
