/*
 * Sends simulated drags through nested scroll views and checks which view's content moves. The
 * fixture sets up a 1000 x 1000 screen and builds views around its centre, so a drag that starts
 * at (500, 500) lands on the innermost one. One test covers an element that hands its drag to a
 * horizontal pager or a vertical list, the other a nested list that may pass its drag to a parent.
 * Results are read from the content's anchored position, and every case destroys its views before
 * the next one builds its own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"
#include "ui_framework/scroll/NestedChildScrollRect.h"
#include "ui_framework/scroll/PropogateDrag.h"
#include "ui_framework/scroll/ScrollSnapRect.h"

namespace ZOVExtension::GUI {
namespace {

using platform::Vector2;

class NestedDragTest : public ::testing::Test {
  protected:
    NestedDragTest() {
        platform::Random::Seed(1234);
        platform::Screen::SetSize(1000, 1000);
        canvas = platform::UIFactory::CreateCanvas("Canvas");
    }
    ~NestedDragTest() override { platform::Screen::Reset(); }

    // A view with a scroll view (S) over a content node; returns the scroll view.
    template <class S = platform::ScrollRect>
    S* MakeView(const char* name, platform::GameObject* parent, Vector2 size, bool horizontal,
                bool vertical) {
        platform::Image* view = platform::UIFactory::CreateImage(name, parent, {}, size);
        platform::GameObject* content =
            platform::UIFactory::CreateNode("Content", view->gameObject(), {}, size);
        view->gameObject()->SetActive(false);  // fields first, then the creation step
        auto* scroll = view->gameObject()->AddComponent<S>();
        scroll->content = content->GetComponent<platform::RectTransform>();
        scroll->horizontal = horizontal;
        scroll->vertical = vertical;
        // Inertia and clamping are off so that the offset read after a drag comes from the drag
        // alone. The content is only as large as its view, so there is no room to scroll within
        // the bounds.
        scroll->inertia = false;
        scroll->clamped = false;
        view->gameObject()->SetActive(true);
        return scroll;
    }
    static Vector2 Moved(const platform::ScrollRect* scroll) {
        return scroll->content.Get()->anchoredPosition();
    }
    static void DragBy(Vector2 delta) {
        platform::EventSystem::Get().Drag({500, 500}, Vector2(500, 500) + delta, 4);
    }

    // Members are initialised before the constructor body runs, so the runtime already exists when
    // the canvas is created. The manual clock advances only when a test steps it.
    platform::Runtime rt{std::make_unique<platform::ManualClock>(1.0 / 60.0)};
    platform::GameObject* canvas = nullptr;
};

TEST_F(NestedDragTest, AnElementInAPagerInAListHandsTheDragOnByItsFirstDirection) {
    struct Case {
        const char* name;
        Vector2 delta;
        bool toPager;
    };
    // The larger component of the delta decides: 80 against 20 goes to the pager, 10 against 80 to
    // the list. The tie at 60 and 60 goes to the list.
    for (const Case& c : {Case{"along the pager", {-80, 20}, true}, Case{"along the list", {10, 80}, false},
                          Case{"diagonal", {60, 60}, false}}) {
        SCOPED_TRACE(c.name);
        platform::ScrollRect* list = MakeView("List", canvas, {600, 600}, false, true);
        platform::ScrollRect* pager =
            MakeView("Pager", list->content.Get()->gameObject(), {400, 300}, true, false);
        auto* snap = pager->gameObject()->AddComponent<ScrollSnapRect>();
        // The page has to exist before ResetPage, which lays out the children it finds in the
        // content.
        platform::UIFactory::CreateNode("Page", pager->content.Get()->gameObject(), {}, {300, 300});
        snap->ResetPage();
        // The element: a picture on the page that takes the touches.
        platform::Image* element = platform::UIFactory::CreateImage(
            "Element", pager->content.Get()->transform()->GetChild(0)->gameObject(), {}, {200, 200});
        auto* propagate = element->gameObject()->AddComponent<PropogateDrag>();
        // Both targets and the snap component are set before the drag, because the element needs
        // them to pass the events on.
        propagate->SetHorizontalScroll(pager);
        propagate->SetVerticalScroll(list);
        propagate->scrollSnapRect = snap;

        // Read after ResetPage, which may have placed the content, so the drag is compared with
        // the resting offset and not with zero.
        const Vector2 pagerStart = Moved(pager);
        DragBy(c.delta);
        EXPECT_EQ(propagate->isDragHorizontal, c.toPager);
        if (c.toPager) {
            EXPECT_LT(Moved(pager).x, pagerStart.x) << "the pager follows the finger";
            EXPECT_EQ(Moved(list), Vector2(0, 0));
            EXPECT_TRUE(snap->IsSnapping()) << "and snaps once it is let go";
        } else {
            // The view that was not chosen must not move at all, hence the exact comparison.
            EXPECT_EQ(Moved(pager), pagerStart);
            EXPECT_GT(Moved(list).y, 0.0f) << "the list follows the finger";
        }
        // The pager and the element sit inside the list's content and go with it. The step follows
        // so that the next case's press meets only its own views.
        platform::Destroy(list->gameObject());
        rt.Step();
    }
}

TEST_F(NestedDragTest, ANestedListGivesTheParentOnlyDragsAlongTheParentsDirection) {
    struct Case {
        const char* name;
        bool withParent;
        Vector2 delta;
        bool toParent;
    };
    // Only a horizontal lead counts for the horizontal parent: 80 beats 20, while 60 against 60 is
    // a tie and stays with the nested list. The last case repeats the first delta without a
    // parent, so the list has to keep it.
    for (const Case& c : {Case{"more along x: the parent's", true, {-80, 20}, true},
                          Case{"as much along x as y: its own", true, {60, 60}, false},
                          Case{"along y: its own", true, {10, 80}, false},
                          Case{"no parent: a plain list", false, {-80, 20}, false}}) {
        SCOPED_TRACE(c.name);
        platform::ScrollRect* parent =
            c.withParent ? MakeView("Pages", canvas, {600, 600}, true, false) : nullptr;
        // The nested list scrolls both ways, so it could take the horizontal drag itself; when the
        // parent moves instead, that is the list's choice and not a lack of ability.
        auto* nested = MakeView<NestedChildScrollRect>(
            "Nested", parent ? parent->content.Get()->gameObject() : canvas, {300, 300}, true, true);
        EXPECT_EQ(nested->IsPotentialParentDrag(c.delta), c.toParent);
        DragBy(c.delta);
        EXPECT_FALSE(nested->IsDraggingParent()) << "the drag has ended";
        if (parent) {
            EXPECT_EQ(Moved(parent) != Vector2(0, 0), c.toParent);
        }
        // Together with the check on the parent this proves that exactly one of the two moved,
        // never both and never neither.
        EXPECT_EQ(Moved(nested) != Vector2(0, 0), !c.toParent);
        // Destroying the parent removes the nested list in its content; without a parent the list
        // has to be destroyed by itself.
        platform::Destroy(parent ? parent->gameObject() : nested->gameObject());
        rt.Step();
    }
}

}  // namespace
}  // namespace ZOVExtension::GUI
