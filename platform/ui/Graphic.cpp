#include "platform/ui/Graphic.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (auto* rt = rectTransform()) {
        // Native size means the rect itself is that size: anchors collapse onto their current midpoint.
        rt->anchorMax = rt->anchorMin;
        rt->SetSizeDelta(sprite_->nativeSize());
    }
}

}  // namespace platform
