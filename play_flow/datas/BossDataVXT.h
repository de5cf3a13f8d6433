#pragma once
// A boss of a world, remembered as defeated.

#include "framework/datas/BaseData.h"

class BossDataVXT : public ZOVExtension::BaseData {
  public:
    // "boss_defeated_" + ID, default false; the setter only stores.
    bool IsDefeated() const;
    void SetIsDefeated(bool value);
};
