#include "ui_framework/gui/RateStar.h"

namespace ZOVExtension::GUI {

void RateStar::Awake() {
    // Found at creation rather than at the first frame, so a tap in the popup's first frame still counts.
    getButton = GetComponent<platform::Button>();
    if (platform::Button* button = getButton.Get()) button->onClick.AddListener(this, [this] { Select(); });
}

void RateStar::SetSprite(std::shared_ptr<platform::Sprite> sprite) {
    platform::Image* image = starImage.Get();
    if (!image) return;
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
}

}  // namespace ZOVExtension::GUI
