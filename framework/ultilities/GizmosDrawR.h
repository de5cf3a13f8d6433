#pragma once
// Marks a point in the editor's debug drawing. The built game has no debug drawing: the sink is a no-op
// unless a tool installs one.

#include <functional>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class GizmosDrawR : public platform::Component {
  public:
    struct Sphere {
        platform::Vector3 center;
        float radius = 0.0f;
        platform::Color color;
        bool wire = false;
    };
    // Where spheres go; empty by default (nothing is drawn).
    static inline std::function<void(const Sphere&)> sink;

    // One sphere of radius size; when selected a second of radius selectedSize.
    void DrawGizmos(bool selected) const;

    float size = 1.0f;
    float selectedSize = 1.0f;
    platform::Color gizmosColor = platform::Color::White();
    platform::Color selectedGizmosColor = platform::Color::White();
    bool useWireSphere = false;
};
