#pragma once
// A one-time loot (the treasure room's gold): once collected it stays gone on every later run, through the
// stored flag "loot_collected_" + its identity's UniqueID. A loot without an identity, with an empty
// UniqueID, or sharing it with another live loot is reported when it starts and never stored (one pickup
// would otherwise hide them all); it then shows on every run.

#include <string>
#include <vector>

#include "framework/common/Identificator.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class LootItemVXT : public platform::RegisteredComponent<LootItemVXT> {
  public:
    static constexpr char kKeyPrefix[] = "loot_collected_";

    platform::Handle<ZOVExtension::Identificator> id;

    std::string collectKey() const;
    // False for a loot that cannot be stored.
    bool IsCollected() const;
    void SetIsCollected(bool value);
    void Collect() { SetIsCollected(true); }
    // Whether its key names it alone: a non-empty UniqueID no other live loot has.
    bool HasUsableKey() const { return usableKey_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    bool usableKey_ = false;
    // Every live loot, to find a repeated UniqueID.
    static inline std::vector<platform::Handle<LootItemVXT>> live_;
};
