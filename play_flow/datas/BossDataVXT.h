#pragma once
// A boss of a world, remembered as defeated.

#include "framework/datas/BaseData.h"

class BossDataVXT : public ZOVExtension::BaseData {
  public:
    // "boss_defeated_" + ID, default false; the setter only stores. Read on every frame of the boss.
    bool IsDefeated() const;
    void SetIsDefeated(bool value);

  private:
    const std::string& DefeatedKey() const { return KeptKey(defeatedKey_, "boss_defeated_"); }
    mutable std::string defeatedKey_;
};
