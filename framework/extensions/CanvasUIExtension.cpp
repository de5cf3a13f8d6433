/*
 * Sets the transparency and picture of UI elements and does the position arithmetic for pivots and
 * world points. SetPivot ignores a null target; the other helpers need valid pointers.
 */
#include "framework/extensions/CanvasUIExtension.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ZOVExtension {

void CanvasUIExtension::SetAlpha(platform::Graphic* image, float alpha) {
    platform::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

void CanvasUIExtension::SetAlpha(platform::SpriteRenderer* image, float alpha) {
    image->color.a = alpha;
}

void CanvasUIExtension::SetSprite(platform::Image* image, std::shared_ptr<platform::Sprite> sprite) {
    image->SetSprite(std::move(sprite));
    // Comes after the sprite is set because the native size is taken from it; any size the image
    // had before is replaced.
    image->SetNativeSize();
}

void CanvasUIExtension::SetPivot(platform::RectTransform* rectTransform, platform::Vector2 pivot) {
    if (!rectTransform) return;
    const platform::Rect r = rectTransform->rect();
    const platform::Vector2 old = rectTransform->pivot;
    // The pivot is where the anchored position points; moving it by a fraction of the size and the
    // position by the same amount leaves the rectangle where it was.
    const platform::Vector2 delta{r.width * (old.x - pivot.x), r.height * (old.y - pivot.y)};
    rectTransform->pivot = pivot;
    // For a width of 100 and a pivot x going from 0 to 0.5, delta.x is -50, so the position moves
    // right by 50.
    rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() - delta);
}

platform::Vector2 CanvasUIExtension::ConvertToCanvasAnchorPos(platform::Vector3 worldPosition,
                                                              const platform::Camera* camera,
                                                              const platform::RectTransform* canvasRect) {
    const platform::Vector3 v = camera->WorldToViewportPoint(worldPosition);
    const platform::Rect r = canvasRect->rect();
    // Viewport coordinates start at the bottom left corner, so half the size is subtracted to
    // measure from the canvas centre: 0.75 on a width of 800 gives 600 - 400 = 200.
    return {v.x * r.width - r.width * 0.5f, v.y * r.height - r.height * 0.5f};
}

}  // namespace ZOVExtension
