#pragma once
// A layout tool: stacks its children in a spiral, child i turned stepAngle x i degrees about y and raised
// stepHeight x i.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"

class SpiralSortVXT : public platform::RegisteredComponent<SpiralSortVXT> {
  public:
    float stepHeight = 0.0f;  // units per child
    float stepAngle = 0.0f;   // degrees per child

    void Sort();
};
