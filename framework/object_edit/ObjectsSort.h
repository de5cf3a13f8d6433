#pragma once
// Lays its object's children out in rows along the chosen local axes.

#include "framework/extensions/SortExtension.h"
#include "platform/core/Component.h"

namespace ZOVExtension {

class ObjectsSort : public platform::Component {
  public:
    // x, then y, then z, each when its switch is set.
    void Sort();

    SortAnchor sortMode = SortAnchor::First;
    bool sortByX = false;
    float distanceBetweenX = 0.0f;
    bool sortByY = false;
    float distanceBetweenY = 0.0f;
    bool sortByZ = false;
    float distanceBetweenZ = 0.0f;
};

}  // namespace ZOVExtension
