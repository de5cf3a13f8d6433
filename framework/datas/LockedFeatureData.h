#pragma once
// A record with stored unlocked and owned flags that unlocks and owns other records in a cascade when it is
// owned. Nothing is cached: two records with one ID share their flags.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/datas/BaseData.h"
#include "platform/core/Event.h"

namespace ZOVExtension {

class LockedFeatureData : public BaseData {
  public:
    // Carry the record's ID.
    static inline platform::Event<const std::string&> OnOwned;
    static inline platform::Event<const std::string&> OnUnlocked;

    // "FEATURE_UNLOCKED_" + ID and "FEATURE_OWNED_" + ID.
    std::string UNLOCK_KEY() const { return "FEATURE_UNLOCKED_" + ID; }
    std::string OWNED_KEY() const { return "FEATURE_OWNED_" + ID; }

    // The stored flags (defaults DefaultUnlocked / DefaultOwned); the setters only store.
    bool IsUnlocked() const;
    void SetIsUnlocked(bool value);
    bool IsOwned() const;
    void SetIsOwned(bool value);

    // Stores unlocked, then raises OnUnlocked, even when it was already unlocked.
    void Unlock();
    // Stores DefaultUnlocked (a record unlocked by default stays unlocked); no event.
    void Lock();
    // Unlocks itself when locked, runs the cascade, stores owned, raises OnOwned. The records owned in the
    // cascade raise their OnOwned before this one does. placement names where the purchase happened; the
    // base ignores it.
    virtual void Own(std::string_view placement);
    // The cascade: Unlock() each of FeaturesToUnlock, then Own("") each of FeaturesToOwn, in list order.
    // A record whose own Own is still running is skipped, so a cycle in the lists ends instead of
    // recursing without end.
    void UnlockNextFeatures();
    // Stores both defaults; no event.
    void ResetData();

    template <class T>
    static platform::TypeBuilder<T> RegisterFields(platform::TypeBuilder<T> builder) {
        BaseData::RegisterFields(builder)
            .Field("DefaultUnlocked", &LockedFeatureData::DefaultUnlocked)
            .Field("DefaultOwned", &LockedFeatureData::DefaultOwned)
            .Field("FeaturesToUnlock", &LockedFeatureData::FeaturesToUnlock)
            .Field("FeaturesToOwn", &LockedFeatureData::FeaturesToOwn);
        return builder;
    }

    bool DefaultUnlocked = false;
    bool DefaultOwned = false;
    // "Features to unlock when owned this"
    std::vector<std::shared_ptr<LockedFeatureData>> FeaturesToUnlock;
    // "Features to own when owned this"
    std::vector<std::shared_ptr<LockedFeatureData>> FeaturesToOwn;

  private:
    bool isBeingOwned = false;
};

}  // namespace ZOVExtension
