#include "apps/game/Boot.h"

#include "framework/manager/GameExtensions.h"
#include "platform/content/ContentScenes.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshWorld.h"
#include "screens/GameScreens.h"

namespace game {

bool Boot(platform::Runtime& runtime) {
    platform::RegisterContentScenes();
    GameScreens::RegisterBuilders();
    // A world of 80 x 80 units: a quarter-unit grid keeps the build well under a frame budget at load.
    platform::NavMeshBuildSettings navigation;
    navigation.cellSize = 0.25f;
    platform::NavMeshWorld::Get().BuildOnSceneLoad(navigation);
    if (!runtime.HasScene(kFirstScene)) {
        platform::Log::Error(std::string("The first scene 'scenes/") + kFirstScene +
                             ".json' is missing under the content folder '" +
                             platform::Resources::ContentRoot().string() + "'");
        return false;
    }
    if (!runtime.LoadScene(kFirstScene)) {
        platform::Log::Error("The first scene could not be loaded");
        return false;
    }
    // The first scene's objects exist now; their start and per-frame steps come with the first frame.
    ZOVExtension::GameExtensions::OnGameStart();
    return true;
}

}  // namespace game
