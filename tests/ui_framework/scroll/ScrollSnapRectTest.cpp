/*
 * Builds pagers from a scroll view and checks their layout, swipes, buttons and page reports. The
 * fixture wires the buttons, the count text and a callback that appends to a shared list of
 * reported pages. A test calls ResetPage to lay the pages out, then changes the page by call,
 * button or simulated swipe, and lets the snap run out before it reads the result. Time moves only
 * through the manual clock, so the speed of a swipe is exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui_framework/scroll/ScrollSnapRect.h"

namespace ZOVExtension::GUI {
namespace {

using platform::Vector2;

// A pager in the middle of a 1000 x 1000 screen (one canvas unit a pixel): a view of `viewSize` whose
// scroll view's content holds `pages` pages, with previous / next buttons and a page count text.
class ScrollSnapRectTest : public ::testing::Test {
  protected:
    ScrollSnapRectTest() {
        platform::Random::Seed(1234);
        platform::Screen::SetSize(1000, 1000);
    }
    ~ScrollSnapRectTest() override { platform::Screen::Reset(); }

    // Each call makes a new canvas and overwrites prev, next, count and contentRect, so after a
    // second call these point at the newest pager. The list of reported pages is shared by all
    // pagers of a test.
    ScrollSnapRect* MakePager(int pages, Vector2 viewSize = {300, 300}, bool horizontal = true,
                              bool vertical = false) {
        platform::GameObject* canvas = platform::UIFactory::CreateCanvas("Canvas");
        platform::Image* view = platform::UIFactory::CreateImage("View", canvas, {}, viewSize);
        platform::GameObject* content =
            platform::UIFactory::CreateNode("Content", view->gameObject(), {}, {0, 0});
        for (int i = 0; i < pages; ++i) platform::UIFactory::CreateNode("Page", content, {}, {260, 260});
        auto* scroll = view->gameObject()->AddComponent<platform::ScrollRect>();
        scroll->content = content->GetComponent<platform::RectTransform>();
        scroll->horizontal = horizontal;
        scroll->vertical = vertical;
        // With inertia off the content rests where the finger leaves it, so any later movement is
        // the pager's snap.
        scroll->inertia = false;
        scroll->clamped = false;
        prev = platform::UIFactory::CreateButton("Previous", canvas, {-400, 0});
        next = platform::UIFactory::CreateButton("Next", canvas, {400, 0});
        count = platform::UIFactory::CreateText("Count", canvas, {}, {0, -400});
        // Set before the pager's creation step, as a template would.
        view->gameObject()->SetActive(false);
        auto* pager = view->gameObject()->AddComponent<ScrollSnapRect>();
        pager->prevButton = prev;
        pager->nextButton = next;
        pager->pageCountText = count;
        pager->onPageChange = [this](int page) { reported.push_back(page); };
        view->gameObject()->SetActive(true);
        contentRect = content->GetComponent<platform::RectTransform>();
        return pager;
    }

    // A drag of `dx` pixels from the view's centre, spread over `seconds` of real time.
    void Swipe(float dx, double seconds) {
        const Vector2 from(500, 500);
        // Adding a half before the cast rounds to the nearest frame: 0.2 s gives 12 frames and 0.5
        // s gives 30.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        auto& events = platform::EventSystem::Get();
        events.PointerDown(from);
        for (int i = 1; i <= frames; ++i) {
            // The clock advances before every move, so the time between press and release is
            // exactly the frame count, and the last move already stands at the full dx.
            rt.Step();
            events.PointerMove(from + Vector2(dx * float(i) / float(frames), 0));
        }
        events.PointerUp(from + Vector2(dx, 0));
    }
    // 120 frames at 60 a second are two seconds, enough for a snap to finish.
    void Settle() { rt.Run(120); }
    float ContentX() const { return contentRect->anchoredPosition().x; }

    platform::Runtime rt{std::make_unique<platform::ManualClock>(1.0 / 60.0)};
    platform::Button* prev = nullptr;
    platform::Button* next = nullptr;
    platform::Text* count = nullptr;
    platform::RectTransform* contentRect = nullptr;
    std::vector<int> reported;
};

TEST_F(ScrollSnapRectTest, PagesStandOnePageLengthApart) {
    ScrollSnapRect* pager = MakePager(5);
    pager->ResetPage();
    EXPECT_TRUE(pager->IsHorizontal());
    EXPECT_EQ(pager->PageCount(), 5);
    EXPECT_EQ(contentRect->sizeDelta(), Vector2(1600, 0)) << "page length 300 + a 20-unit gap";
    // The page step comes from the view's width and not from the 260-unit pages: 300 + 20 = 320.
    // Five pages centred on zero start at -2 x 320 = -640, and the content is 5 x 320 = 1600 wide.
    const std::vector<float> pageX{-640, -320, 0, 320, 640};
    platform::Transform* pages = contentRect->transform();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(
            pages->GetChild(i)->gameObject()->GetComponent<platform::RectTransform>()->anchoredPosition(),
            Vector2(pageX[size_t(i)], 0));
        // To bring a page to the middle the content moves the opposite way, so its target is the
        // page's own position negated.
        EXPECT_EQ(pager->PagePositions()[size_t(i)], Vector2(-pageX[size_t(i)], 0));
    }
    EXPECT_EQ(ContentX(), 640.0f) << "the first page in view";
    EXPECT_EQ(count->text(), "1/5");
    EXPECT_FALSE(prev->interactable);
    EXPECT_TRUE(next->interactable);
    // The first layout reports its page too, once.
    EXPECT_EQ(reported, std::vector<int>{0});

    // A column pages by the view's height, without a gap, from the top down.
    ScrollSnapRect* column = MakePager(3, {200, 300}, false, true);
    column->ResetPage();
    EXPECT_FALSE(column->IsHorizontal());
    // Three pages of 300 without a gap make 900. The top page stands at y = 300, so the content
    // has to go down to -300 to show it.
    EXPECT_EQ(contentRect->sizeDelta(), Vector2(0, 900));
    EXPECT_EQ(column->PagePositions(), (std::vector<Vector2>{{0, -300}, {0, 0}, {0, 300}}));
}

TEST_F(ScrollSnapRectTest, AQuickShortSwipeStepsOnePageAndAnythingElseSnapsToTheNearest) {
    struct Case {
        const char* name;
        float dx;  // pixels; to the left shows the next page
        double seconds;
        int page;  // from page 2
    };
    // Page 2 rests at offset 0 and its neighbours are 320 away, so the halfway mark is 160. A slow
    // drag of 150 falls back, and one of 250 goes on to page 3. The quick 150 steps on although it
    // is short of halfway, while a quick 50 is too small to count as a swipe. For the drag of 400
    // the nearest page is 3 as well, since 400 / 320 is 1.25.
    for (const Case& c : {Case{"quick to the left", -150, 0.2, 3}, Case{"quick to the right", 150, 0.2, 1},
                          Case{"too short", -50, 0.2, 2}, Case{"slow and short", -150, 0.5, 2},
                          Case{"slow and long", -250, 0.5, 3}, Case{"longer than a page", -400, 0.2, 3}}) {
        SCOPED_TRACE(c.name);
        ScrollSnapRect* pager = MakePager(5);
        pager->ResetPage();
        pager->SetPage(2);
        // Drops the reports made by ResetPage and SetPage, so that only the swipe's own report is
        // left to compare.
        reported.clear();
        Swipe(c.dx, c.seconds);
        // A release starts a snap in every case, even when it leads back to the page the swipe
        // began on.
        EXPECT_TRUE(pager->IsSnapping());
        Settle();
        EXPECT_FALSE(pager->IsSnapping());
        EXPECT_EQ(pager->CurrentPage(), c.page);
        // The comparison is exact, so the snap has to end on the target value itself and not
        // merely near it.
        EXPECT_EQ(ContentX(), pager->PagePositions()[size_t(c.page)].x) << "snapped exactly";
        // One report is expected even where the page stays 2.
        EXPECT_EQ(reported, std::vector<int>{c.page});
        EXPECT_EQ(count->text(), std::to_string(c.page + 1) + "/5");
        // The view's parent is the canvas, so this removes the buttons and the text along with the
        // pager.
        platform::Destroy(pager->gameObject()->transform()->parent()->gameObject());
        rt.Step();
    }
}

TEST_F(ScrollSnapRectTest, StepsBeyondTheEndsStopAtTheLastPage) {
    ScrollSnapRect* pager = MakePager(5);
    // With this flag a button at the end of the range is deactivated instead of only being made
    // non-interactable. It is set before ResetPage because that call already updates the buttons.
    pager->hideTransitionButton = true;
    pager->ResetPage();
    EXPECT_FALSE(prev->gameObject()->activeSelf());
    // Page 7 of 5 is limited to the last index, 4, whose offset is -640.
    pager->LerpToPage(7);
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 4);
    EXPECT_EQ(ContentX(), -640.0f);
    EXPECT_FALSE(next->gameObject()->activeSelf()) << "the check saw page 7";
    EXPECT_TRUE(prev->gameObject()->activeSelf());
    EXPECT_EQ(count->text(), "5/5");

    // The buttons step through the pages.
    EXPECT_TRUE(prev->Click());
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 3);
    EXPECT_TRUE(next->gameObject()->activeSelf());
    // No frame runs between the two calls, so the second one has to count from page 2, which the
    // first has just set, and not from where the content stands. Both changes are reported.
    pager->PreviousScreen();
    pager->NextScreen();
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 3);
    // In order: the layout, the limited jump to 7, the click on the previous button, then the step
    // back and the step forward.
    EXPECT_EQ(reported, (std::vector<int>{0, 4, 3, 2, 3}));
}

// With an empty content every way of changing the page has to do without a page to look up,
// including a negative index and the release of a swipe.
TEST_F(ScrollSnapRectTest, NoPagesNoIndexing) {
    ScrollSnapRect* pager = MakePager(0);
    pager->onPageChange = nullptr;  // none set: nothing is called
    pager->ResetPage();
    pager->LerpToPage(3);
    pager->SetPage(-2);
    pager->NextScreen();
    pager->GoToPage(1);
    Swipe(-150, 0.2);
    Settle();
    EXPECT_EQ(pager->PageCount(), 0);
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_EQ(pager->GetNearestPage(), 0);
    // The page number shown is normally the index plus one; without pages it has to be 0 and not
    // 1.
    EXPECT_EQ(count->text(), "0/0");
    EXPECT_FALSE(prev->interactable);
    EXPECT_FALSE(next->interactable);
    EXPECT_EQ(pager->startingPage, 1) << "kept for the next layout";
}

TEST_F(ScrollSnapRectTest, AViewThatScrollsBothWaysPagesHorizontallyWithAWarning) {
    // The capture starts before the pager is made, so the warning is caught whether creation or
    // layout logs it.
    platform::LogCapture log;
    ScrollSnapRect* pager = MakePager(2, {300, 300}, true, true);
    pager->ResetPage();
    EXPECT_TRUE(pager->IsHorizontal());
    EXPECT_TRUE(
        log.Contains("Confusing setting of horizontal/vertical direction. Default set to horizontal."));
    // The horizontal rule applies: 2 x (300 + 20) = 640, with no height.
    EXPECT_EQ(contentRect->sizeDelta(), Vector2(640, 0));
}

TEST_F(ScrollSnapRectTest, InsIsTheLastPagerAndNoneOnceItIsGone) {
    ScrollSnapRect* first = MakePager(1);
    ScrollSnapRect* second = MakePager(1);
    EXPECT_EQ(ScrollSnapRect::Ins(), second);
    platform::Destroy(second->gameObject());
    rt.Step();
    // The first pager is still alive here, but the static pointer does not fall back to it.
    EXPECT_EQ(ScrollSnapRect::Ins(), nullptr);
    EXPECT_NE(first, nullptr);
}

}  // namespace
}  // namespace ZOVExtension::GUI
