/*
 * Keeps a boss's defeat as a stored flag keyed by its ID, so records with the same ID share it and
 * a changed ID starts undefeated.
 */
#include "play_flow/datas/BossDataVXT.h"

#include "framework/extensions/PrefsExtension.h"

ZOV_CONTENT_REGISTRAR(BossDataVXT) = ZOVExtension::BaseData::RegisterFields(
    platform::TypeRegistry::Instance().Record<BossDataVXT>("BossDataVXT"));

bool BossDataVXT::IsDefeated() const {
    return ZOVExtension::PrefsExtension::GetBool("boss_defeated_" + ID, false);
}

void BossDataVXT::SetIsDefeated(bool value) {
    ZOVExtension::PrefsExtension::SetBool("boss_defeated_" + ID, value);
}
