#pragma once
// UI helpers: alpha of a graphic, sprites at their native size, pivots that keep the rectangle in place,
// and world points on a canvas.

#include <memory>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Camera;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace ZOVExtension {

class CanvasUIExtension {
  public:
    // Keeps red, green and blue. The graphic must exist.
    static void SetAlpha(platform::Graphic* image, float alpha);
    // The same on a sprite renderer's colour.
    static void SetAlpha(platform::SpriteRenderer* image, float alpha);
    // The sprite, then the image sized to the sprite's native size. The image must exist.
    static void SetSprite(platform::Image* image, std::shared_ptr<platform::Sprite> sprite);
    // Changes the pivot without moving the rectangle; nothing for a missing rect transform.
    static void SetPivot(platform::RectTransform* rectTransform, platform::Vector2 pivot);
    // The world point as seen by the camera, relative to the centre of canvasRect, in the canvas
    // rectangle's units.
    static platform::Vector2 ConvertToCanvasAnchorPos(platform::Vector3 worldPosition,
                                                      const platform::Camera* camera,
                                                      const platform::RectTransform* canvasRect);
};

}  // namespace ZOVExtension
