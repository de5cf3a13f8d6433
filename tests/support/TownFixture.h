#pragma once
// The game in play in the town (tests/support/GameFixture.h, started up): the player's house, the played
// world's record, and the helpers the town's tests share: the cheapest worker on the belt, the notice last
// shown, a quit. Beside it, a store file of the test's own.

#include <filesystem>
#include <memory>
#include <string>

#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "platform/content/ContentScenes.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "screens/menus/NotifyGUIVXT.h"
#include "tests/platform/prefs/TempDirectory.h"
#include "tests/support/GameFixture.h"

namespace test_support {

class TownTest : public GameTest {
  protected:
    explicit TownTest(double frame = 0.05) : GameTest(frame) {}

    // Booted and in play, with the player's house and the played world at hand.
    void StartUp() {
        GameTest::StartUp();
        if (HasFatalFailure()) return;
        house = WorkerHouseVXT::PlayerHouse();
        ASSERT_NE(house, nullptr);
        world = WorldLoaderVXT::PlayedWorld();
        ASSERT_NE(world, nullptr);
    }
    // A quit: every object goes and the store is closed; then a new session of the game on the same store
    // file, not yet booted (StartUp() next).
    void Quit(const std::filesystem::path& storeFile) {
        house = nullptr;
        player = nullptr;
        world.reset();
        NewRun();
        platform::RegisterContentScenes();
        platform::PlayerPrefs::Install(nullptr);
        platform::PlayerPrefs::Install(platform::PreferenceStore::OpenFile(storeFile));
    }
    // A conveyor worker of the cheapest record on the belt, not yet bought; none on an empty belt.
    static WorkerVXT* CheapestConveyorWorker() {
        WorkerVXT* best = nullptr;
        for (WorkerVXT* w : WorkerGeneratorVXT::Ins()->Workers())
            if (w->Data() && !w->IsBought() && (!best || w->Data()->Price < best->Data()->Price)) best = w;
        return best;
    }
    // The text of the notice screen, as last shown; empty before any.
    static std::string LastNotice() {
        auto* notice = platform::FindObjectOfType<NotifyGUIVXT>(true);
        platform::Text* text = notice ? notice->contentText.Get() : nullptr;
        return text ? text->text() : std::string();
    }

    WorkerHouseVXT* house = nullptr;
    std::shared_ptr<WorldDataVXT> world;
};

// A store file of the test's own in a fresh temporary folder, installed as the player's preferences, for the
// cases that quit and start again on it (TownTest::Quit(File())); taken out and removed with its folder at
// the end.
class StoreFile {
  public:
    StoreFile() { platform::PlayerPrefs::Install(platform::PreferenceStore::OpenFile(File())); }
    ~StoreFile() { platform::PlayerPrefs::Install(nullptr); }
    std::filesystem::path File() const { return dir_ / "prefs.db"; }

  private:
    platform::testing::TempDirectory dir_;
};

}  // namespace test_support
