#pragma once
// A sprite asset: a named picture with its native size in pixels. Shared by every image that shows it.

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

namespace platform {

class Sprite final : public Object {
  public:
    Sprite(std::string spriteName, Vector2 nativeSize) : nativeSize_(nativeSize) {
        SetName(std::move(spriteName));
    }
    static std::shared_ptr<Sprite> Create(std::string name, Vector2 nativeSize) {
        return std::make_shared<Sprite>(std::move(name), nativeSize);
    }
    Vector2 nativeSize() const { return nativeSize_; }

  private:
    Vector2 nativeSize_;
};

}  // namespace platform
