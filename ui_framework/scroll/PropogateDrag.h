#pragma once
// Sits on an element inside a horizontal pager that is itself inside a vertical list, and hands each drag
// to one of them by the drag's first direction: more along x than y goes to the pager (which stops
// snapping while it follows the finger), anything else to the list. Presses, potential drags and wheel
// turns go to the view of the current direction.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ScrollRect.h"
#include "ui_framework/scroll/ScrollSnapRect.h"

namespace ZOVExtension::GUI {

class PropogateDrag : public platform::RegisteredComponent<PropogateDrag>,
                      public platform::IInitializePotentialDragHandler,
                      public platform::IBeginDragHandler,
                      public platform::IDragHandler,
                      public platform::IEndDragHandler,
                      public platform::IScrollHandler,
                      public platform::IPointerClickHandler,
                      public platform::IPointerDownHandler {
  public:
    platform::Handle<platform::ScrollRect> horizontalScrollView;
    platform::Handle<platform::ScrollRect> verticalScrollView;
    platform::Handle<ScrollSnapRect> scrollSnapRect;  // optional: the pager of the horizontal view
    bool isDragHorizontal = false;

    void SetVerticalScroll(platform::ScrollRect* scroll) { verticalScrollView = scroll; }
    void SetHorizontalScroll(platform::ScrollRect* scroll) { horizontalScrollView = scroll; }

    void OnInitializePotentialDrag(platform::PointerEventData& e) override;
    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;
    void OnScroll(platform::PointerEventData& e) override;
    // Taken, so that a click on the element does not reach what lies under it; does nothing.
    void OnPointerClick(platform::PointerEventData& /*e*/) override {}
    void OnPointerDown(platform::PointerEventData& e) override;

  private:
    platform::ScrollRect* Current() const;
    template <class Pager, class View>
    void Pass(platform::PointerEventData& e, Pager toPager, View toView);
};

}  // namespace ZOVExtension::GUI
