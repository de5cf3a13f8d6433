/*
 * Caches its own rectangle and the followed image's in Start, then works out the marker's position
 * again from the bar's current width and fill in every Update.
 */
#include "ui_framework/widgets/ImageFillFollow.h"

ZOV_REGISTER_COMPONENT(ImageFillFollow, "ImageFillFollow")
    .Field("followImage", &ImageFillFollow::followImage);

void ImageFillFollow::Start() {
    rect = GetComponent<platform::RectTransform>();
    if (platform::Image* image = followImage.Get())
        imageRect = image->GetComponent<platform::RectTransform>();
}

void ImageFillFollow::Update() {
    platform::RectTransform* own = rect.Get();
    const platform::RectTransform* bar = imageRect.Get();
    const platform::Image* image = followImage.Get();
    if (!own || !bar || !image) return;
    const float w = bar->rect().width;
    // A bar 200 wide filled to 0.75 gives 150 - 100 = 50, right of the centre.
    own->SetAnchoredPosition({w * image->fillAmount() - w * 0.5f, 0.0f});
}
