/*
 * Awake puts the loot in the shared live_ list, Start checks its UniqueID against that list and
 * then shows or hides it, and OnDestroy takes it off again. Collect only stores the flag; the
 * object is hidden by the next Start that reads it.
 */
#include "world_objects/pickup/LootItemVXT.h"

#include <algorithm>

#include "framework/extensions/PrefsExtension.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

ZOV_REGISTER_COMPONENT(LootItemVXT, "LootItemVXT")
    .Field("id", &LootItemVXT::id)
    .Method("Collect", &LootItemVXT::Collect);

std::string LootItemVXT::collectKey() const {
    const ZOVExtension::Identificator* identity = id.Get();
    // Without a UniqueID this is the bare prefix, the same for every such loot, which is why reads
    // and writes check usableKey_ first.
    return std::string(kKeyPrefix) + (identity ? identity->UniqueID : std::string());
}

bool LootItemVXT::IsCollected() const {
    return usableKey_ && ZOVExtension::PrefsExtension::GetBool(collectKey(), false);
}

void LootItemVXT::SetIsCollected(bool value) {
    if (usableKey_) ZOVExtension::PrefsExtension::SetBool(collectKey(), value);
}

void LootItemVXT::Awake() {
    std::erase_if(live_, [](const auto& h) { return !h.Get(); });
    live_.emplace_back(this);
}

void LootItemVXT::Start() {
    const ZOVExtension::Identificator* identity = id.Get();
    const std::string uid = identity ? identity->UniqueID : std::string();
    const bool repeated = !uid.empty() && std::any_of(live_.begin(), live_.end(), [&](const auto& h) {
        const LootItemVXT* other = h.Get();
        const ZOVExtension::Identificator* otherId = other ? other->id.Get() : nullptr;
        // A loot already being destroyed does not count, so its replacement with the same UniqueID
        // can still be stored.
        return other && other != this && !other->IsDestroying() && otherId && otherId->UniqueID == uid;
    });
    usableKey_ = !uid.empty() && !repeated;
    if (uid.empty())
        platform::Log::Error("Loot '" + gameObject()->name() +
                             "' has no UniqueID: its collect is not stored");
    else if (repeated)
        platform::Log::Error("Loot '" + gameObject()->name() + "' repeats the UniqueID '" + uid +
                             "': its collect is not stored");
    // Must follow the setting of usableKey_: until then IsCollected answers false and a collected
    // loot would show.
    gameObject()->SetActive(!IsCollected());
}

void LootItemVXT::OnDestroy() {
    std::erase_if(live_, [this](const auto& h) { return !h.Get() || h.Get() == this; });
}
