#include "play_flow/managers/WorldLoaderVXT.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/IPlayFlowPlayer.h"
#include "play_flow/managers/PlayFlowCamera.h"
#include "ui_framework/gui/GUIController.h"

ZOV_REGISTER_COMPONENT(WorldLoaderVXT, "WorldLoaderVXT");

namespace {

// Clears the loading flag however the load routine ends: at its end, or stopped with its host.
class LoadingScope {
  public:
    explicit LoadingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~LoadingScope() { flag_ = false; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

  private:
    bool& flag_;
};

IPlayFlowPlayer* ThePlayer() {
    GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    return gameplay ? gameplay->Player() : nullptr;
}

}  // namespace

WorldLoaderVXT::WorldPtr WorldLoaderVXT::CurrentOrFirstWorld(const ListWorldDataVXT* worlds) {
    if (!worlds || worlds->Datas.empty() || !worlds->Datas.front()) {
        platform::Log::Error("World loader: the world list is missing or empty; there is no world to load");
        return nullptr;
    }
    if (auto selected = worlds->GetCurrentWorld()) return selected;
    platform::Log::Warning("World loader: the stored selected world '" + worlds->SelectedWorldID() +
                           "' names no world of the list; the first world '" + worlds->Datas.front()->ID +
                           "' is loaded instead");
    return worlds->Datas.front();
}

WorldLoaderVXT::WorldPtr WorldLoaderVXT::PlayedWorld() {
    if (const WorldLoaderVXT* loader = Ins())
        if (loader->currentWorld_) return loader->currentWorld_;
    const DataManagerVXT* data = DataManagerVXT::Ins();
    const ListWorldDataVXT* worlds = data ? data->Worlds().get() : nullptr;
    if (!worlds) return nullptr;
    if (auto world = worlds->GetCurrentWorld()) return world;
    return worlds->Datas.empty() ? nullptr : worlds->Datas.front();
}

void WorldLoaderVXT::LoadWorld(WorldPtr world, std::function<void()> finish) {
    StartCoroutine(IELoadWorld(std::move(world), std::move(finish)));
}

platform::Routine WorldLoaderVXT::IELoadWorld(WorldPtr world, std::function<void()> finish) {
    // Two loads at once would park and bring back the player twice and raise load-complete for the
    // wrong world; the second caller is told in the log and nothing else changes.
    if (loading_) {
        platform::Log::Warning("Load World: ignored '" + (world ? world->ID : std::string("none")) +
                               "', a world load is already running");
        co_return;
    }
    if (!world) {
        platform::Log::Error("Load World: no world to load");
        co_return;
    }
    LoadingScope scope(loading_);

    // 1. Announce and take the new world.
    OnLoadWorldStart.Invoke();
    platform::Log::Debug("Load World: " + world->ID);
    currentWorld_ = world;

    // 2. Park the player off the map, back under the persistent gameplay manager.
    if (IPlayFlowPlayer* player = ThePlayer()) {
        player->SetControllerPosition(kParkPosition, platform::Quaternion::Identity());
        player->SetActivated(false);
        player->SetControllerActive(false);
    }
    if (GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins()) gameplay->ResetPlayerParent();

    // 3-4.
    ShowLoadGUI();
    co_await platform::WaitForSecondsRealtime(kWaitSeconds);

    // 5. The scene replaces the loaded world; its objects start on the next frame.
    const auto op = platform::SceneManager::LoadSceneAsync(world->Name);
    co_await platform::WaitForAsync(op);
    if (op->failed()) {
        // Nothing to play in: announcing the world would start play on an empty map.
        platform::Log::Error("Load World: the scene '" + world->Name + "' of world '" + world->ID +
                             "' could not be loaded; the load stops here");
        co_return;
    }

    // 6-7.
    co_await platform::WaitForSecondsRealtime(kWaitSeconds);
    CloseLoadGUI();
    isInitialized = true;

    // 8.
    OnLoadedNewWorld.Invoke();
    OnLoadWorldComplete.Invoke(world);

    // 9. The player and the camera come back.
    if (IPlayFlowPlayer* player = ThePlayer()) {
        player->SetActivated(true);
        player->SetControllerActive(true);
        player->ResetState();
    }
    PlayFlowCamera::OnActiveCamera.Invoke(true);

    // 10.
    if (finish) platform::Guarded("world load finish", finish);
    platform::Log::Debug("loaded world");
}

void WorldLoaderVXT::ShowLoadGUI() {
    if (!isInitialized) return;
    ZOVExtension::GUI::GUIController* gui = ZOVExtension::GUI::GUIController::Ins();
    if (auto* screen = gui->GetGUI<ZOVExtension::GUI::BaseGUI>("", kLoadScreen)) screen->Open();
}

void WorldLoaderVXT::CloseLoadGUI() {
    if (!isInitialized) return;
    ZOVExtension::GUI::GUIController* gui = ZOVExtension::GUI::GUIController::Ins();
    if (auto* screen = gui->GetGUI<ZOVExtension::GUI::BaseGUI>("", kLoadScreen)) screen->Close();
}
