/*
 * Keeps a record's unlocked and owned flags in preferences under keys built from its ID, reading
 * them again at each query. Own ties the rest together: it unlocks the record, runs the cascade
 * through both lists, and only then stores and announces ownership.
 */
#include "framework/datas/LockedFeatureData.h"

#include "framework/extensions/PrefsExtension.h"

namespace ZOVExtension {

ZOV_CONTENT_REGISTRAR(LockedFeatureData) = LockedFeatureData::RegisterFields(
    platform::TypeRegistry::Instance().Record<LockedFeatureData>("LockedFeatureData"));

bool LockedFeatureData::IsUnlocked() const {
    return PrefsExtension::GetBool(UNLOCK_KEY(), DefaultUnlocked);
}

void LockedFeatureData::SetIsUnlocked(bool value) {
    PrefsExtension::SetBool(UNLOCK_KEY(), value);
}

bool LockedFeatureData::IsOwned() const {
    return PrefsExtension::GetBool(OWNED_KEY(), DefaultOwned);
}

void LockedFeatureData::SetIsOwned(bool value) {
    PrefsExtension::SetBool(OWNED_KEY(), value);
}

void LockedFeatureData::Unlock() {
    SetIsUnlocked(true);
    OnUnlocked(ID);
}

void LockedFeatureData::Lock() {
    SetIsUnlocked(DefaultUnlocked);
}

void LockedFeatureData::Own(std::string_view /*placement*/) {
    isBeingOwned = true;
    // Lowers the flag on every way out, including an exception from a listener. Left raised, it
    // would make later cascades skip this record.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{isBeingOwned};
    // The check keeps OnUnlocked from being raised again for a record that is already unlocked.
    if (!IsUnlocked()) Unlock();
    UnlockNextFeatures();
    SetIsOwned(true);
    OnOwned(ID);
}

void LockedFeatureData::UnlockNextFeatures() {
    for (const auto& feature : FeaturesToUnlock)
        if (feature) feature->Unlock();
    for (const auto& feature : FeaturesToOwn)
        if (feature && !feature->isBeingOwned) feature->Own("");
}

void LockedFeatureData::ResetData() {
    SetIsOwned(DefaultOwned);
    SetIsUnlocked(DefaultUnlocked);
}

}  // namespace ZOVExtension
