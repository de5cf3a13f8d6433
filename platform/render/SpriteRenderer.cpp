/*
 * Scales the sprite's native pixel size to world units; a non-positive pixelsPerUnit gives zero.
 */
#include "platform/render/SpriteRenderer.h"

namespace platform {

Vector2 SpriteRenderer::size() const {
    if (!sprite_ || pixelsPerUnit <= 0.0f) return {};
    const Vector2 px = sprite_->nativeSize();
    return {px.x / pixelsPerUnit, px.y / pixelsPerUnit};
}

}  // namespace platform
