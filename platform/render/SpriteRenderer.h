#pragma once
// Shows a sprite as a quad in the object's XY plane, tinted by its colour and optionally mirrored. The
// quad is the sprite's native size at pixelsPerUnit pixels per world unit; without a sprite, nothing.

#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Sprite.h"

namespace platform {

class SpriteRenderer final : public RegisteredComponent<SpriteRenderer, Renderer> {
  public:
    SpriteRenderer() : RegisteredComponent(Kind::Sprite) {}
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = 100.0f;
    // Turns the quad to face the camera each frame (markers over heads, pickups).
    bool billboard = false;

    // World units of the quad; zero without a sprite.
    Vector2 size() const;

  private:
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace platform
