#pragma once
// A text label.

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

class Text final : public Graphic {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize = 14;

  private:
    friend struct UiContentTypes;  // registers the private fields for templates and clones
    std::string text_;
};

}  // namespace platform
