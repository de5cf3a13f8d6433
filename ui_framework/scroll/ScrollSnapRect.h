#pragma once
// A paging scroll view: the content of the scroll view on this object is a row (or column) of equal pages,
// one per child. ResetPage lays them out (horizontal pages are the view's width apart plus a 20-unit gap,
// vertical ones its height), a drag that ends snaps to the nearest page, a quick short swipe steps one page,
// and previous / next buttons, a "{page}/{count}" text and page icons follow the page.
//
// With no pages (an empty content, or no scroll view) nothing is indexed: both buttons are off and the
// count reads "0/0". Ins is the last pager created, none once it is gone.

#include <functional>
#include <memory>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace ZOVExtension::GUI {

class ScrollSnapRect : public platform::RegisteredComponent<ScrollSnapRect>,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler {
  public:
    // The last pager created; none once it is destroyed. Valid this frame.
    static ScrollSnapRect* Ins() { return ins_.Get(); }

    int startingPage = 0;                  // page shown by ResetPage
    float fastSwipeThresholdTime = 0.3f;   // real seconds: a shorter swipe can step one page
    int fastSwipeThresholdDistance = 100;  // canvas units a fast swipe must exceed
    float decelerationRate = 10.0f;        // speed of the snap: share of the way per second
    platform::Handle<platform::Button> prevButton;
    platform::Handle<platform::Button> nextButton;
    std::shared_ptr<platform::Sprite> unselectedPage;
    std::shared_ptr<platform::Sprite> selectedPage;
    platform::Handle<platform::Transform> pageSelectionIcons;  // parent of the page icons
    platform::Handle<platform::Text> pageCountText;            // "{page from 1}/{count}"
    bool unscaledTime = false;                                 // snap on real time, at the end of each frame
    bool hideTransitionButton = false;                         // hide a step button that cannot be used
    bool autoInit = false;                                     // ResetPage at the first frame
    platform::Handle<platform::Image> pageSelectionTemplate;
    std::function<void(int)> onPageChange;  // the page reached; optional

    void ResetPage();
    void GoToPage(int page) { SetHighPage(page); }
    // With pages: jump to the page and mark its icon; with none: only remember it for the next ResetPage.
    void SetHighPage(int id);
    // Jumps to the page (clamped); no text, no event.
    void SetPage(int aPageIndex);
    // Snaps to the page (clamped), rewrites the count and reports the page.
    void LerpToPage(int aPageIndex);
    void NextScreen() { LerpToPage(currentPage_ + 1); }
    void PreviousScreen() { LerpToPage(currentPage_ - 1); }
    // The page nearest the content's position; the current page when there are none.
    int GetNearestPage() const;
    void InitPageSelection(int pageCount);
    void SetPageSelection(int aPageIndex);
    // Buttons for the page index as given (not clamped).
    void CheckButtonState(int aPageIndex);

    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;

    int CurrentPage() const { return currentPage_; }
    int PageCount() const { return pageCount_; }
    bool IsHorizontal() const { return horizontal_; }
    bool IsSnapping() const { return lerp_; }
    // Content positions of the pages, in page order.
    const std::vector<platform::Vector2>& PagePositions() const { return pagePositions_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    void SetPagePositions();
    void SnapStep(float deltaTime);
    void WritePageCount(int page);
    platform::Routine UnscaledSnap();

    static inline platform::Handle<ScrollSnapRect> ins_;

    platform::Handle<platform::ScrollRect> scrollRectComponent_;
    platform::Handle<platform::RectTransform> scrollRectRect_;
    platform::Handle<platform::RectTransform> container_;
    bool horizontal_ = true;
    int pageCount_ = 0;
    int currentPage_ = 0;
    int fastSwipeThresholdMaxLimit_ = 0;  // one page length
    bool lerp_ = false;
    platform::Vector2 lerpTo_;
    std::vector<platform::Vector2> pagePositions_;
    bool dragging_ = false;
    float timeStamp_ = 0.0f;
    platform::Vector2 startPosition_;
    bool showPageSelection_ = false;  // page icons in use; nothing turns them on
    int previousPageSelectionIndex_ = 0;
    std::vector<platform::Handle<platform::Image>> pageSelectionImages_;
};

}  // namespace ZOVExtension::GUI
