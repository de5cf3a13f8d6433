/*
 * Keeps a boss's defeated flag in the preference store under a key of its own, so only the key
 * text stays in memory.
 */
#include "play_flow/datas/BossDataVXT.h"

#include "framework/extensions/PrefsExtension.h"

ZOV_CONTENT_REGISTRAR(BossDataVXT) = ZOVExtension::BaseData::RegisterFields(
    platform::TypeRegistry::Instance().Record<BossDataVXT>("BossDataVXT"));

bool BossDataVXT::IsDefeated() const {
    return ZOVExtension::PrefsExtension::GetBool(DefeatedKey(), false);
}

void BossDataVXT::SetIsDefeated(bool value) {
    ZOVExtension::PrefsExtension::SetBool(DefeatedKey(), value);
}
