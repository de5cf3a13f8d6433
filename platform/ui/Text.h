#pragma once
// A text label.

#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace platform {

class Text final : public Graphic {
  public:
    const std::string& text() const { return text_; }
    // Copied into the text's own storage, which is kept: a label whose text changes allocates only when
    // it grows.
    void SetText(std::string_view t) { text_.assign(t.data(), t.size()); }
    int fontSize = 14;

  private:
    friend struct UiContentTypes;  // registers the private fields for templates and clones
    std::string text_;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::Text);
