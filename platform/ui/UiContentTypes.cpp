// Field descriptions of the UI components, so that templates and clones (pooled rows, screens) carry
// them. Listeners are code and are not copied; sprites are shared assets and are set by the builder.

#include "platform/content/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/FigureView.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFields.h"

namespace platform {

// A struct rather than a free function because the controls name it as a friend: that is what lets
// it take the address of private members such as Slider::value_ and Text::text_. Moving a
// registration out of it would stop those lines from compiling.
struct UiContentTypes {
    static bool Register() {
        auto& r = TypeRegistry::Instance();
        // The strings are chosen apart from the C++ names: "anchoredPosition" stands for the
        // member anchoredPosition_. A member can be renamed without touching its string, while
        // changing a string changes the name the field is registered under. A new stored member
        // has to be added to its type's list here to be described at all.
        r.Component<RectTransform>("RectTransform")
            .Field("anchorMin", &RectTransform::anchorMin)
            .Field("anchorMax", &RectTransform::anchorMax)
            .Field("pivot", &RectTransform::pivot)
            .Field("anchoredPosition", &RectTransform::anchoredPosition_)
            .Field("sizeDelta", &RectTransform::sizeDelta_);
        r.Component<Canvas>("Canvas")
            .Field("renderMode", &Canvas::renderMode)
            .Field("sortingOrder", &Canvas::sortingOrder)
            .Field("overrideSorting", &Canvas::overrideSorting)
            .Field("planeDistance", &Canvas::planeDistance);
        r.Component<CanvasScaler>("CanvasScaler")
            .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
            .Field("scaleFactor", &CanvasScaler::scaleFactor)
            .Field("referenceResolution", &CanvasScaler::referenceResolution)
            .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
        r.Component<CanvasGroup>("CanvasGroup")
            .Field("alpha", &CanvasGroup::alpha_)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
        r.Component<Text>("Text")
            .Field("color", &Graphic::color_)
            .Field("text", &Text::text_)
            .Field("fontSize", &Text::fontSize)
            .Field("raycastTarget", &Text::raycastTarget);
        r.Component<Image>("Image")
            .Field("color", &Graphic::color_)
            .Field("type", &Image::type)
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("fillClockwise", &Image::fillClockwise)
            .Field("preserveAspect", &Image::preserveAspect)
            .Field("fillAmount", &Image::fillAmount_)
            .Field("raycastTarget", &Image::raycastTarget);
        // The list comes from ButtonFields so that types derived from Button can register the same
        // one; a field added there reaches them too.
        ButtonFields(r.Component<Button>("Button"));
        // The pointer leads straight to the stored flag, so a write through it does not pass
        // through SetIsOn and by itself fires no onValueChanged.
        r.Component<Toggle>("Toggle")
            .Field("interactable", &Toggle::interactable)
            .Field("isOn", &Toggle::isOn_);
        // As with the toggle, the value is the raw member: writing it this way skips the clamping
        // and rounding of SetValue, so the stored value is expected to fit the stored range
        // already.
        r.Component<Slider>("Slider")
            .Field("interactable", &Slider::interactable)
            .Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Field("value", &Slider::value_);
        // Only settings are listed. The velocity and the dragging flag belong to a gesture in
        // progress and are left out.
        ScrollRectFields(r.Component<ScrollRect>("ScrollRect"));
        r.Component<VerticalLayoutGroup>("VerticalLayoutGroup")
            .Field("spacing", &VerticalLayoutGroup::spacing);
        r.Component<HorizontalLayoutGroup>("HorizontalLayoutGroup")
            .Field("spacing", &HorizontalLayoutGroup::spacing);
        r.Component<GridLayoutGroup>("GridLayoutGroup")
            .Field("cellSize", &GridLayoutGroup::cellSize)
            .Field("spacing", &GridLayoutGroup::spacing)
            .Field("constraintCount", &GridLayoutGroup::constraintCount);
        r.Component<FigureView>("FigureView")
            .Field("figure", &FigureView::figure)
            .Field("cameraPosition", &FigureView::cameraPosition)
            .Field("lookAt", &FigureView::lookAt)
            .Field("fieldOfView", &FigureView::fieldOfView)
            .Field("nearClipPlane", &FigureView::nearClipPlane)
            .Field("farClipPlane", &FigureView::farClipPlane);
        // Just the lens values; unlike FigureView, which has its own cameraPosition and lookAt, no
        // placement is listed here.
        r.Component<Camera>("Camera")
            .Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane)
            .Field("orthographicSize", &Camera::orthographicSize);
        return true;
    }
};

namespace {
// Initialising this constant is what runs the registration, while the program's static objects are
// being set up; the value itself is never read. The order against other source files is not fixed,
// so Register must not depend on their global objects being ready.
[[maybe_unused]] const bool registered = UiContentTypes::Register();
}

}  // namespace platform
