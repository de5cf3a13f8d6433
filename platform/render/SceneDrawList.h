#pragma once
// What the world looks like this frame, as plain triangles and lines in world space: every visible
// renderer (enabled, on an active object) turned into coloured vertices. Built without any graphics API,
// so tests can read it; the window's GL renderer only uploads and draws it.
//
// Lit vertices carry a unit normal; unlit ones (sprites, lines, trails, particles, debug shapes) a zero
// normal. A mesh whose material has the "_EMISSION" keyword carries its emission colour (the renderer's
// property block's "_EmissionColor" when set, else the material's), added after lighting. Opaque triangles
// come first in scene order; transparent ones (alpha below 1, sprites, effects) are sorted by sorting layer,
// then order in layer, then far to near.

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace platform {

class Camera;
class FigureView;

struct DrawVertex {
    Vector3 position;
    Vector3 normal;
    Color color;
    Vector3 emission;  // red, green, blue added after lighting; zero for most surfaces
};

struct SceneDrawList {
    std::vector<DrawVertex> opaque;       // triangles
    std::vector<DrawVertex> transparent;  // triangles
    std::vector<DrawVertex> lines;        // segments (debug shapes)
    Vector3 lightDirection{0.3f, -1.0f, 0.5f};
    Color lightColor = Color::White();
    Color ambient;
    Color sky;
    int renderersDrawn = 0;

    // From the current runtime's objects, seen from `camera` (needed to face billboards and ribbons). The
    // figures of figure views are left out.
    static SceneDrawList Build(const Camera& camera);
    // The same into a list that is kept from frame to frame (the window's): its storage is reused.
    static void Build(const Camera& camera, SceneDrawList& into);
    // Only the view's figure (the renderers at and below it, while it is active), in the figure's own space,
    // faced from the view's camera; the light is turned into that space too.
    static void BuildFigure(const FigureView& view, SceneDrawList& into);
};

}  // namespace platform
