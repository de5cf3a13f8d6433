#include "apps/game/Boot.h"

#include "framework/manager/GameExtensions.h"
#include "platform/content/ContentScenes.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"

namespace game {

bool Boot(platform::Runtime& runtime) {
    platform::RegisterContentScenes();
    if (!runtime.HasScene("Boot")) {
        platform::Log::Error("The first scene 'scenes/Boot.json' is missing under the content folder '" +
                             platform::Resources::ContentRoot().string() + "'");
        return false;
    }
    if (!runtime.LoadScene("Boot")) {
        platform::Log::Error("The first scene could not be loaded");
        return false;
    }
    // The first scene's objects exist now; their start and per-frame steps come with the first frame.
    ZOVExtension::GameExtensions::OnGameStart();
    return true;
}

}  // namespace game
