/*
 * Routes the pointer events of one element to two scroll views through a single flag,
 * isDragHorizontal. OnBeginDrag sets it from the first delta, and the handlers here leave it alone
 * afterwards, so a press or wheel turn between drags follows the direction of the last drag. Until
 * a drag sets it, events go to the vertical view.
 */
#include "ui_framework/scroll/PropogateDrag.h"

#include <cmath>

ZOV_REGISTER_COMPONENT(ZOVExtension::GUI::PropogateDrag, "PropogateDrag")
    .Field("horizontalScrollView", &ZOVExtension::GUI::PropogateDrag::horizontalScrollView)
    .Field("verticalScrollView", &ZOVExtension::GUI::PropogateDrag::verticalScrollView)
    .Field("scrollSnapRect", &ZOVExtension::GUI::PropogateDrag::scrollSnapRect);

namespace ZOVExtension::GUI {

platform::ScrollRect* PropogateDrag::Current() const {
    return isDragHorizontal ? horizontalScrollView.Get() : verticalScrollView.Get();
}

void PropogateDrag::OnInitializePotentialDrag(platform::PointerEventData& e) {
    if (platform::ScrollRect* view = Current()) view->OnInitializePotentialDrag(e);
}

// The pager (when set) and its view while the drag is horizontal, else the list.
template <class Pager, class View>
void PropogateDrag::Pass(platform::PointerEventData& e, Pager toPager, View toView) {
    // The caller passes member function pointers, so begin, drag and end share one routing rule.
    // The pager comes before the view: on the first drag event it records the content's start
    // position before the view handles that event.
    if (isDragHorizontal) {
        if (ScrollSnapRect* pager = scrollSnapRect.Get()) (pager->*toPager)(e);
        if (platform::ScrollRect* view = horizontalScrollView.Get()) (view->*toView)(e);
    } else if (platform::ScrollRect* view = verticalScrollView.Get()) {
        (view->*toView)(e);
    }
}

void PropogateDrag::OnBeginDrag(platform::PointerEventData& e) {
    // Signs do not matter and a tie goes to the list: (6, -4) is horizontal, (5, 5) is vertical.
    isDragHorizontal = std::fabs(e.delta.x) > std::fabs(e.delta.y);
    Pass(e, &ScrollSnapRect::OnBeginDrag, &platform::ScrollRect::OnBeginDrag);  // the pager stops snapping
}

void PropogateDrag::OnDrag(platform::PointerEventData& e) {
    Pass(e, &ScrollSnapRect::OnDrag, &platform::ScrollRect::OnDrag);
}

void PropogateDrag::OnEndDrag(platform::PointerEventData& e) {
    Pass(e, &ScrollSnapRect::OnEndDrag, &platform::ScrollRect::OnEndDrag);
}

void PropogateDrag::OnScroll(platform::PointerEventData& e) {
    if (platform::ScrollRect* view = Current()) view->OnScroll(e);
}

void PropogateDrag::OnPointerDown(platform::PointerEventData& e) {
    if (isDragHorizontal) return;
    if (platform::ScrollRect* view = verticalScrollView.Get()) view->OnScroll(e);
}

}  // namespace ZOVExtension::GUI
