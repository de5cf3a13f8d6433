#pragma once
// A marker on the fill edge of a centred, horizontally filled bar: every frame its anchored position is
// (w x fill - w / 2, 0), w being the bar's width.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class ImageFillFollow : public platform::RegisteredComponent<ImageFillFollow> {
  public:
    platform::Handle<platform::Image> followImage;
    platform::Handle<platform::RectTransform> rect;       // its own, found in the first frame
    platform::Handle<platform::RectTransform> imageRect;  // the bar's, found in the first frame

  protected:
    void Start() override;
    void Update() override;
};
