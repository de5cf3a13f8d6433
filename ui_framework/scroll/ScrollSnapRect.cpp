/*
 * Moves a scroll view's content between page positions worked out in advance. ResetPage caches the
 * view and its content and fills pagePositions_, which jumps, snaps and the nearest-page search
 * read, so it has to run before paging and again when the number of pages or the view's size
 * changes. LerpToPage only sets a target and raises lerp_; SnapStep does the moving, driven by
 * Update in game time or by UnscaledSnap in real time. A drag lowers lerp_ when it begins and
 * calls LerpToPage when it ends.
 */
#include "ui_framework/scroll/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/content/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::GUI::ScrollSnapRect, "ScrollSnapRect")
    .Field("startingPage", &ZOVExtension::GUI::ScrollSnapRect::startingPage)
    .Field("fastSwipeThresholdTime", &ZOVExtension::GUI::ScrollSnapRect::fastSwipeThresholdTime)
    .Field("fastSwipeThresholdDistance", &ZOVExtension::GUI::ScrollSnapRect::fastSwipeThresholdDistance)
    .Field("decelerationRate", &ZOVExtension::GUI::ScrollSnapRect::decelerationRate)
    .Field("prevButton", &ZOVExtension::GUI::ScrollSnapRect::prevButton)
    .Field("nextButton", &ZOVExtension::GUI::ScrollSnapRect::nextButton)
    .Field("unselectedPage", &ZOVExtension::GUI::ScrollSnapRect::unselectedPage)
    .Field("selectedPage", &ZOVExtension::GUI::ScrollSnapRect::selectedPage)
    .Field("pageSelectionIcons", &ZOVExtension::GUI::ScrollSnapRect::pageSelectionIcons)
    .Field("pageCountText", &ZOVExtension::GUI::ScrollSnapRect::pageCountText)
    .Field("unscaledTime", &ZOVExtension::GUI::ScrollSnapRect::unscaledTime)
    .Field("hideTransitionButton", &ZOVExtension::GUI::ScrollSnapRect::hideTransitionButton)
    .Field("autoInit", &ZOVExtension::GUI::ScrollSnapRect::autoInit)
    .Field("pageSelectionTemplate", &ZOVExtension::GUI::ScrollSnapRect::pageSelectionTemplate);

namespace ZOVExtension::GUI {

using platform::Vector2;

void ScrollSnapRect::Awake() {
    ins_ = this;
    // The listeners read currentPage_ at the click. LerpToPage has already moved it to the target,
    // so two quick clicks from page 0 lead to page 2 even if the first snap is still running.
    if (platform::Button* next = nextButton.Get())
        next->onClick.AddListener(this, [this] { LerpToPage(currentPage_ + 1); });
    if (platform::Button* prev = prevButton.Get())
        prev->onClick.AddListener(this, [this] { LerpToPage(currentPage_ - 1); });
}

void ScrollSnapRect::Start() {
    if (autoInit) ResetPage();
}

void ScrollSnapRect::OnEnable() {
    // unscaledTime is read here to start the loop, so it must be set before the component is
    // enabled.
    if (!unscaledTime) return;
    // Ends a loop left from an earlier enable; two loops would step the same snap twice a frame.
    // It also stops any other coroutine of this component.
    StopAllCoroutines();
    StartCoroutine(UnscaledSnap());
}

void ScrollSnapRect::Update() {
    if (!unscaledTime && lerp_) SnapStep(platform::Time::deltaTime());
}

platform::Routine ScrollSnapRect::UnscaledSnap() {
    float last = platform::Time::unscaledTime();
    for (;;) {
        co_await platform::WaitForEndOfFrame();
        const float now = platform::Time::unscaledTime();
        if (lerp_) SnapStep(now - last);
        // Updated on idle frames too, so the first step of a new snap covers one frame and not the
        // whole wait before it.
        last = now;
    }
}

void ScrollSnapRect::ResetPage() {
    platform::ScrollRect* scroll = GetComponent<platform::ScrollRect>();
    scrollRectComponent_ = scroll;
    scrollRectRect_ = GetComponent<platform::RectTransform>();
    container_ = scroll ? scroll->content : platform::Handle<platform::RectTransform>();
    platform::RectTransform* content = container_.Get();
    pageCount_ = content ? content->transform()->childCount() : 0;
    if (!scroll || !content)
        platform::Log::Warning("ScrollSnapRect '" + gameObject()->name() +
                               "' has no scroll view with a content");
    // Has to follow the counting of pages, because the text includes pageCount_.
    WritePageCount(startingPage);
    horizontal_ = true;
    if (scroll && scroll->vertical && !scroll->horizontal) {
        horizontal_ = false;
    } else if (scroll && scroll->horizontal == scroll->vertical) {
        platform::Log::Warning(
            "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    }
    // A snap still running aims at a position of the old layout, so it is dropped before the pages
    // move.
    lerp_ = false;
    SetPagePositions();
    SetPage(startingPage);
    if (showPageSelection_) {
        InitPageSelection(pageCount_);
        SetPageSelection(startingPage);
    }
    SetHighPage(startingPage);
    if (onPageChange) onPageChange(startingPage);
}

void ScrollSnapRect::SetPagePositions() {
    pagePositions_.clear();
    platform::RectTransform* content = container_.Get();
    platform::RectTransform* view = scrollRectRect_.Get();
    if (!content || !view) {
        // With a limit of 0 no swipe can count as fast, and the empty position list makes the
        // paging methods return early.
        fastSwipeThresholdMaxLimit_ = 0;
        return;
    }
    // Whole units, truncated; halves by integer division.
    const platform::Rect r = view->rect();
    // For a view 300 wide with three pages, length is 320 and width 960. The pages then sit at x =
    // -320, 0 and 320, and the stored content positions are 320, 0 and -320.
    const int length = horizontal_ ? static_cast<int>(r.width) + 20 : static_cast<int>(r.height);
    const int width = horizontal_ ? length * pageCount_ : 0;
    const int height = horizontal_ ? 0 : length * pageCount_;
    fastSwipeThresholdMaxLimit_ = length;
    content->SetSizeDelta({float(width), float(height)});
    // Only a starting value: when there are pages, the SetPage call in ResetPage replaces it.
    content->SetAnchoredPosition({float(width / 2), float(height / 2)});
    platform::Transform* parent = content->transform();
    for (int i = 0; i < pageCount_; ++i) {
        const Vector2 at = horizontal_ ? Vector2(float(i * length - width / 2 + length / 2), 0.0f)
                                       : Vector2(0.0f, -float(i * length - height / 2 + length / 2));
        if (auto* page = parent->GetChild(i)->GetComponent<platform::RectTransform>())
            page->SetAnchoredPosition(at);
        // Negated because the content must move the opposite way to bring a page into view. An
        // entry is added even if the child has no RectTransform, so indices keep matching the
        // children.
        pagePositions_.push_back(-at);
    }
}

void ScrollSnapRect::CheckButtonState(int aPageIndex) {
    const auto show = [this](platform::Button* button, bool usable) {
        if (!button) return;
        button->interactable = usable;
        if (hideTransitionButton) button->gameObject()->SetActive(usable);
    };
    // With three pages, index 0 leaves only the next button usable and index 2 only the previous
    // one; with a single page both are off.
    show(prevButton.Get(), pageCount_ > 0 && aPageIndex > 0);
    show(nextButton.Get(), aPageIndex < pageCount_ - 1);
}

void ScrollSnapRect::SetPage(int aPageIndex) {
    CheckButtonState(aPageIndex);
    // Must come before the clamp: with no positions the upper bound would be -1, below the lower
    // one, and the lookup would run outside the list.
    if (pagePositions_.empty()) {
        currentPage_ = 0;
        return;
    }
    aPageIndex = std::clamp(aPageIndex, 0, int(pagePositions_.size()) - 1);
    if (platform::RectTransform* content = container_.Get())
        content->SetAnchoredPosition(pagePositions_[size_t(aPageIndex)]);
    currentPage_ = aPageIndex;
}

void ScrollSnapRect::LerpToPage(int aPageIndex) {
    CheckButtonState(aPageIndex);
    if (pagePositions_.empty()) {
        currentPage_ = 0;
        WritePageCount(0);
        return;
    }
    aPageIndex = std::clamp(aPageIndex, 0, int(pagePositions_.size()) - 1);
    lerpTo_ = pagePositions_[size_t(aPageIndex)];
    lerp_ = true;
    // The page becomes current, and the event fires, as the snap starts and not when the content
    // arrives. Both also happen when the target is the page already current, as when stepping on
    // from the last page.
    currentPage_ = aPageIndex;
    WritePageCount(aPageIndex);
    if (onPageChange) onPageChange(aPageIndex);
}

void ScrollSnapRect::SetHighPage(int id) {
    if (pageCount_ > 0) {
        SetPage(id);
        SetPageSelection(id);
    } else {
        startingPage = id;
    }
}

void ScrollSnapRect::WritePageCount(int page) {
    platform::Text* text = pageCountText.Get();
    if (!text) return;
    char line[32];
    // Pages count from 0 inside and from 1 on screen: page 1 of 3 reads "2/3".
    std::snprintf(line, sizeof line, "%d/%d", pageCount_ > 0 ? page + 1 : 0, pageCount_);
    text->SetText(line);
}

void ScrollSnapRect::SnapStep(float deltaTime) {
    platform::RectTransform* content = container_.Get();
    if (!content) {
        lerp_ = false;
        return;
    }
    // Each step covers a share of the distance left, so the snap slows as it nears the page: at
    // rate 10 and 0.02 s the share is 0.2, and 100 units become 80, then 64. The clamp keeps a
    // long frame from overshooting; 0.25 s would give 2.5 and lands exactly on the target instead.
    const float t = std::clamp(decelerationRate * deltaTime, 0.0f, 1.0f);
    Vector2 position = content->anchoredPosition();
    position = position + (lerpTo_ - position) * t;
    // Shares alone only creep closer, so the snap ends by landing on the target. The distance is
    // squared: 0.25 means within half a unit.
    if ((lerpTo_ - position).SqrMagnitude() < 0.25f) {
        position = lerpTo_;
        lerp_ = false;
        if (platform::ScrollRect* scroll = scrollRectComponent_.Get()) scroll->StopMovement();
    }
    content->SetAnchoredPosition(position);
    if (showPageSelection_) SetPageSelection(GetNearestPage());
}

int ScrollSnapRect::GetNearestPage() const {
    const platform::RectTransform* content = container_.Get();
    if (pagePositions_.empty() || !content) return currentPage_;
    const Vector2 at = content->anchoredPosition();
    int nearest = currentPage_;
    float best = INFINITY;
    for (size_t i = 0; i < pagePositions_.size(); ++i) {
        const float d = (pagePositions_[i] - at).SqrMagnitude();
        // Strictly less, so the earlier page wins a tie: content at 160, halfway between 320 and
        // 0, gives page 0.
        if (d < best) {
            best = d;
            nearest = int(i);
        }
    }
    return nearest;
}

void ScrollSnapRect::OnBeginDrag(platform::PointerEventData& /*e*/) {
    // Without this, SnapStep would keep pulling the content to its target against the finger.
    lerp_ = false;
    dragging_ = false;
}

void ScrollSnapRect::OnDrag(platform::PointerEventData& /*e*/) {
    if (!dragging_) {
        dragging_ = true;
        // The swipe is timed and measured from the first drag event, not from OnBeginDrag. Real
        // time is used whatever unscaledTime says, so a slowed game does not change what counts as
        // quick.
        timeStamp_ = platform::Time::unscaledTime();
        if (const platform::RectTransform* content = container_.Get())
            startPosition_ = content->anchoredPosition();
    } else if (showPageSelection_) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnEndDrag(platform::PointerEventData& /*e*/) {
    const platform::RectTransform* content = container_.Get();
    if (!content) {
        dragging_ = false;
        return;
    }
    const Vector2 now = content->anchoredPosition();
    // Positive means towards the next page on both axes, since stored positions fall along x and
    // rise along y.
    const float d = horizontal_ ? startPosition_.x - now.x : now.y - startPosition_.y;
    const float span = std::fabs(d);
    // With 320-unit pages and the default thresholds, moving from 320 to 200 within 0.3 s gives d
    // = 120 and steps to the next page. A move of 60 is too short, and one of 320 or more too
    // long, so those go to the nearest page, which may be several pages away.
    if (platform::Time::unscaledTime() - timeStamp_ < fastSwipeThresholdTime &&
        span > float(fastSwipeThresholdDistance) && span < float(fastSwipeThresholdMaxLimit_)) {
        // May be one past either end; LerpToPage clamps it, so the content returns to the edge
        // page.
        LerpToPage(d > 0.0f ? currentPage_ + 1 : currentPage_ - 1);
    } else {
        LerpToPage(GetNearestPage());
    }
    dragging_ = false;
}

void ScrollSnapRect::InitPageSelection(int pageCount) {
    platform::Transform* parent = pageSelectionIcons.Get();
    platform::Image* templ = pageSelectionTemplate.Get();
    if (!parent || !templ) return;
    // Icons are reused between calls: going from three pages to five adds two, and going back to
    // three adds none and hides the last two.
    const int toAdd = std::max(0, pageCount - int(pageSelectionImages_.size()));
    platform::Log::Info("Init page selection: " + std::to_string(toAdd));
    for (int i = 0; i < toAdd; ++i) {
        platform::GameObject* copy = platform::Instantiate(templ->gameObject(), parent);
        // A failed copy still takes a slot, so that an icon's index stays equal to its page.
        pageSelectionImages_.emplace_back(copy ? copy->GetComponent<platform::Image>() : nullptr);
    }
    for (size_t i = 0; i < pageSelectionImages_.size(); ++i) {
        platform::Image* icon = pageSelectionImages_[i].Get();
        if (!icon) continue;
        icon->gameObject()->SetActive(int(i) < pageCount);
        if (i > 0) icon->SetSprite(unselectedPage);
    }
}

void ScrollSnapRect::SetPageSelection(int aPageIndex) {
    // Snap steps and drag events call this repeatedly, so an unchanged page returns before any
    // sprite is touched.
    if (!showPageSelection_ || aPageIndex == previousPageSelectionIndex_) return;
    const auto icon = [this](int index) -> platform::Image* {
        return index >= 0 && index < int(pageSelectionImages_.size())
                   ? pageSelectionImages_[size_t(index)].Get()
                   : nullptr;
    };
    if (platform::Image* previous = icon(previousPageSelectionIndex_)) {
        // The old icon is reset before the new one is marked, and each is resized because the two
        // sprites may differ in size.
        previous->SetSprite(unselectedPage);
        previous->SetNativeSize();
    }
    if (platform::Image* current = icon(aPageIndex)) {
        current->SetSprite(selectedPage);
        current->SetNativeSize();
    }
    // Remembered even when the page has no icon; the next call then finds no previous icon to
    // reset.
    previousPageSelectionIndex_ = aPageIndex;
}

}  // namespace ZOVExtension::GUI
