#pragma once
// A canvas: the root of a UI tree. Overlay canvases lie over everything in screen pixels; camera canvases
// are laid out in screen pixels too but sort below every overlay canvas (they draw with the scene);
// world canvases stand in the 3D world and are seen through the camera. A canvas below another canvas
// joins its parent's sorting unless it overrides it.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"

namespace platform {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only
    Handle<Camera> worldCamera;    // camera and world modes; none: the main camera
    float planeDistance = 100.0f;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The sort order that decides which canvas is on top.
    int EffectiveSortOrder() const;
    // From the canvas scaler on the root canvas (1 without one).
    float scaleFactor() const;
    // The canvas root's size in canvas units (screen size / scale factor) for screen modes.
    Vector2 ScreenSizeInUnits() const;
    // The camera used for world-space projection: worldCamera, else the main camera.
    Camera* EventCamera() const;
    // Safe area of the screen as normalised anchors (for a panel that keeps out of notches).
    static void SafeAreaAnchors(Vector2& anchorMin, Vector2& anchorMax);

  protected:
    void Awake() override;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::Canvas);
