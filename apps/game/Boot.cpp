#include "apps/game/Boot.h"

#include "platform/core/Log.h"

namespace game {

namespace {
// Stand-in for the managers scene until the play flow arrives: proves the loop runs frames.
class BootMarker : public platform::Component {
  protected:
    void Start() override { platform::Log::Info("Boot scene started"); }
};
}  // namespace

bool Boot(platform::Runtime& runtime) {
    runtime.RegisterScene("Boot", [] { platform::GameObject::Create("Boot")->AddComponent<BootMarker>(); });
    if (!runtime.LoadScene("Boot")) {
        platform::Log::Error("The first scene could not be loaded");
        return false;
    }
    return true;
}

}  // namespace game
