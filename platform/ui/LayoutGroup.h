#pragma once
// List containers: place the active children of their object one after another. Layout runs in the
// late-frame step and on Rebuild(). Children keep their own sizes (no stretching); they are anchored to the
// container's top-left corner.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace platform {

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    // Lays the children out now.
    virtual void Rebuild() = 0;

  protected:
    LayoutGroup() = default;
    void LateUpdate() override { Rebuild(); }
};

// Top to bottom (vertical) or left to right (horizontal), `spacing` apart.
class LinearLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.0f;
    void Rebuild() override;

  protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    bool vertical_;
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
  public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Rows of cells of `cellSize`, left to right then top to bottom; `constraintCount` > 0 fixes the columns,
// otherwise as many as fit the width.
class GridLayoutGroup final : public LayoutGroup {
  public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    int constraintCount = 0;
    void Rebuild() override;
};

}  // namespace platform
