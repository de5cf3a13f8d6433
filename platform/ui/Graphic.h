#pragma once
// Something a canvas shows: a colour and whether it catches pointer events. Text and Image derive from it.

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

class RectTransform;

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Hit-testing considers only graphics with this set.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;

  protected:
    Graphic() = default;

  private:
    friend struct UiContentTypes;  // registers the colour for templates and clones
    Color color_ = Color::White();
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::Graphic);
