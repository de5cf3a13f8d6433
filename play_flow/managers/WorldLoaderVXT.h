#pragma once
// Replaces the world scene with another one while the persistent player, camera and managers stay, and
// holds the world being played (`currentWorld`), through which the game reads and changes money and the
// worker catalogue. Every load, the first at start-up included, parks the player far off the map, waits
// 1 s of real time, loads the scene named by the world's Name, waits 1 s more, announces the new world and
// brings the player and the camera back.
//
// Lifetime: a scene singleton of the persistent first scene. One load at a time: a load asked for while
// another runs is ignored (logged). Both waits are on real time, so they run while a pause holds time.

#include <functional>
#include <memory>
#include <string>

#include "framework/common/Singleton.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "play_flow/datas/ListWorldDataVXT.h"
#include "play_flow/datas/WorldDataVXT.h"

class WorldLoaderVXT
    : public platform::RegisteredComponent<WorldLoaderVXT, ZOVExtension::Singleton<WorldLoaderVXT>> {
  public:
    using WorldPtr = std::shared_ptr<WorldDataVXT>;

    // Where the player waits while the scene changes.
    static constexpr platform::Vector3 kParkPosition{9999.0f, 9999.0f, 9999.0f};
    // Seconds of real time before the scene load and after it.
    static constexpr float kWaitSeconds = 1.0f;
    // The screen that covers every load after the first.
    static constexpr char kLoadScreen[] = "LoadWorldGUIVXT";

    // The world scene is loaded (no subscriber in the game).
    static inline platform::Event<> OnLoadedNewWorld;
    // A world load has finished; the world is valid during the dispatch (and stays current).
    static inline platform::Event<const WorldPtr&> OnLoadWorldComplete;
    // A world load starts (no subscriber in the game).
    static inline platform::Event<> OnLoadWorldStart;

    // False until the first world load has finished; never false again.
    bool IsInitialized() const { return isInitialized; }
    // A load is running (steps 1 to 10).
    bool IsLoading() const { return loading_; }
    // The world being played; set at the start of each load, none before the first.
    const WorldPtr& currentWorld() const { return currentWorld_; }

    // Starts IELoadWorld on the loader; finish (may be empty) runs at the end of the load.
    void LoadWorld(WorldPtr world, std::function<void()> finish);
    // The load itself. Ignored (logged) when a load is running or there is no world to load.
    platform::Routine IELoadWorld(WorldPtr world, std::function<void()> finish);

    // Open or close the world-change screen, only once the first load is done.
    void ShowLoadGUI();
    void CloseLoadGUI();

    // The world list's selected world, or its first world when the stored selection names none (logged);
    // none (logged) for a missing or empty list.
    static WorldPtr CurrentOrFirstWorld(const ListWorldDataVXT* worlds);
    // The world the game plays: the loader's currentWorld; before the first load (or without a loader) the
    // data manager's selected world, or its first when the selection names none; none before the lists.
    static WorldPtr PlayedWorld();

  private:
    bool isInitialized = false;
    bool loading_ = false;
    WorldPtr currentWorld_;
};
