#pragma once
// Reading a loaded world by its objects' names, as a person would point at them: an object by a path of
// names, a door's swing, whether something shows, the coins in the air, a bot's state. Header only,
// world_objects layer.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "world_objects/pickup/CoinVXT.h"

namespace test_support {

// "Object/Child/...": the first live object of the first name, shown or not, then its children's path;
// none when there is no such object.
inline platform::GameObject* FindPath(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& go : platform::Runtime::Current().Objects()) {
        if (go->IsDestroying() || go->name() != head) continue;
        if (slash == std::string::npos) return go.get();
        if (platform::Transform* t = go->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

// The object's local turn about y in degrees, -180..180 (a door's hinge: 0 shut, about 90 either way open).
inline float LocalYaw(const platform::GameObject& go) {
    const float y = go.transform()->localEulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

// The object is there and shows (itself and every parent active).
inline bool Shown(const std::string& path) {
    const platform::GameObject* go = FindPath(path);
    return go && go->activeInHierarchy();
}

// Coins out of their pool and flying on their own (not a pickup's coin sitting under its pickup).
inline int CoinsInFlight() {
    int n = 0;
    for (const CoinVXT* c : platform::FindObjectsOfType<CoinVXT>())
        n += !c->IsInPool && !c->transform()->parent();
    return n;
}

// The bot's state machine is in a state of that name (its type's name or a part of it: "ChaseStateVXT").
template <class Bot>
bool InState(const Bot* bot, const std::string& name) {
    return bot && bot->stateMachine && bot->stateMachine->CurrentStateName.find(name) != std::string::npos;
}

}  // namespace test_support
