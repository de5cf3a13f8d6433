// Field descriptions of the play flow's scene components that are not registered beside their code.

#include "platform/content/TypeRegistry.h"
#include "play_flow/AppRemoteDatasVXT.h"
#include "play_flow/managers/MoneyManagerVXT.h"
#include "play_flow/managers/QuestManagerVXT.h"
#include "play_flow/managers/RaycastManagerVXT.h"

namespace {

bool Register() {
    platform::TypeRegistry& r = platform::TypeRegistry::Instance();
    // Its values come from the remote configuration (cached, then fetched), not from the scene.
    r.Component<AppRemoteDatasVXT>("AppRemoteDatasVXT");
    r.Component<MoneyManagerVXT>("MoneyManagerVXT");
    r.Component<QuestManagerVXT>("QuestManagerVXT");
    r.Component<RaycastManagerVXT>("RaycastManagerVXT");
    return true;
}

[[maybe_unused]] const bool kRegistered = Register();

}  // namespace
