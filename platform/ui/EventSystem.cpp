/*
 * Turns pointer input into calls on UI handlers in two stages. CollectHits gathers the graphics
 * under a screen point and sorts them top first; Raycast takes the front one, and FindEventHandler
 * climbs from it to an object that handles the event, on which Execute calls the matching
 * components. Per pointer id, pointers_ carries the press from PointerDown through PointerMove to
 * PointerUp, so a release or drag reaches what was pressed even when the pointer has since left
 * it. Tap and Drag run through these same three calls, while Scroll stands apart and keeps no
 * state.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/Scratch.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

EventSystem* g_events = nullptr;

// Twice the signed area of the triangle a, b, p: the sign tells on which side of the line from a
// to b the point lies, and zero means on the line.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool InsideQuad(const Vector2 q[4], Vector2 p) {
    bool anyPos = false;
    bool anyNeg = false;
    for (int i = 0; i < 4; ++i) {
        const float c = Cross(q[i], q[(i + 1) % 4], p);
        anyPos = anyPos || c > 0.0f;
        anyNeg = anyNeg || c < 0.0f;
    }
    // The point is inside a convex quad when it is on the same side of all four edges, so either
    // winding works and a point on an edge counts as inside. For the square (0,0), (0,10),
    // (10,10), (10,0), the point (5,5) gives -50 four times; (15,5) gives -150 for the first edge
    // but +50 for the third, so it is outside.
    return !(anyPos && anyNeg);
}

// Sibling indices from the root down: a later path draws on top.
// Every raycast filter on the graphic's object accepts the point.
bool PassesFilters(GameObject* go, Vector2 screen, const Camera* eventCamera) {
    for (const auto& c : go->Components()) {
        auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get());
        if (filter && !c->IsDestroying() && !filter->IsRaycastLocationValid(screen, eventCamera))
            return false;
    }
    return true;
}

// Appends the sibling indices from the root down: a later path draws on top.
void AppendDrawPath(const GameObject* go, std::vector<int>& out) {
    // `out` may already hold other graphics' paths, so only the part added from here on is
    // reversed.
    const size_t start = out.size();
    for (const GameObject* o = go; o; o = o->ParentObject()) {
        const Transform* t = o->transform();
        // An object without a parent has no siblings under a transform; its place among the
        // runtime's root objects stands in.
        out.push_back(t->parent() ? t->GetSiblingIndex() : Runtime::Current().RootIndex(o));
    }
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

template <class I, class F>
void Execute(GameObject* go, F&& f) {
    if (!go) return;
    // A handler may send UI events of its own (a click that opens a screen): a list of its own for those.
    ScratchVector<Handle<Component>> receivers;
    // Receivers are gathered before the first call, because a handler may add or remove components
    // and upset a loop over Components(). The handles are resolved again just before each call,
    // and one that gives null is skipped.
    for (const auto& c : go->Components())
        if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) receivers->emplace_back(c.get());
    for (const auto& h : *receivers)
        if (Component* c = h.Get()) Guarded("UI event", [&] { f(*dynamic_cast<I*>(c)); });
}

struct Candidate {
    RaycastResult result;
    int modeRank;
    size_t pathStart, pathLength;  // its draw path in the shared list of paths
    size_t found;                  // ties keep the order found (a stable sort would allocate its buffer)
};

// The hits under the point, top first, into `out`. Every pointer move hit-tests, so the lists are scratch.
void CollectHits(Vector2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    ScratchVector<Candidate> hits;
    ScratchVector<int> paths;
    VisitObjectsOfType<Graphic>([&](Graphic* g) {
        if (!g->enabled() || !g->raycastTarget) return true;
        auto* rt = g->rectTransform();
        Canvas* canvas = g->gameObject()->GetComponentInParent<Canvas>();
        if (!rt || !canvas || !canvas->enabled()) return true;
        if (!CanvasGroup::BlocksRaycasts(g->gameObject())) return true;
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        Vector2 quad[4];
        // The root canvas decides how corners map to the screen, while the sort order further down
        // comes from the nearest canvas.
        const Canvas* root = canvas->rootCanvas();
        if (root->renderMode == RenderMode::WorldSpace) {
            Camera* cam = root->EventCamera();
            if (!cam) return true;
            bool behind = false;
            for (int i = 0; i < 4; ++i) {
                const Vector3 p = cam->WorldToScreenPoint(corners[i]);
                // One corner at or behind the camera plane rules out the whole graphic, since its
                // projected position would not form a usable quad with the others.
                behind = behind || p.z <= 0.0f;
                quad[i] = {p.x, p.y};
            }
            if (behind) return true;
        } else {
            // Under a screen-space canvas the world corners are already pixels.
            for (int i = 0; i < 4; ++i) quad[i] = {corners[i].x, corners[i].y};
        }
        if (!InsideQuad(quad, screen)) return true;
        if (!PassesFilters(
                g->gameObject(), screen,
                root->renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root->EventCamera()))
            return true;
        const int rank = root->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
        // Paths lie end to end in one list and are kept as offsets, because iterators would not
        // survive the list growing.
        const size_t pathStart = paths->size();
        AppendDrawPath(g->gameObject(), *paths);
        hits->push_back(Candidate{{g->gameObject(), g, canvas->EffectiveSortOrder()},
                                  rank,
                                  pathStart,
                                  paths->size() - pathStart,
                                  hits->size()});
        return true;
    });
    const std::vector<int>& p = *paths;
    const auto pathOf = [&p](const Candidate& c) {
        const auto first = p.begin() + static_cast<std::ptrdiff_t>(c.pathStart);
        return std::pair{first, first + static_cast<std::ptrdiff_t>(c.pathLength)};
    };
    // Mode rank decides first, then sort order, then draw path. A path {0, 2, 1} beats {0, 2}, as
    // a child draws over its parent, and {0, 3} beats {0, 2, 5}, as a later sibling draws over an
    // earlier one's whole subtree. Two graphics on one object have equal paths, so the order found
    // settles it and the result does not vary with the sort.
    std::sort(hits->begin(), hits->end(), [&](const Candidate& a, const Candidate& b) {
        if (a.modeRank != b.modeRank) return a.modeRank > b.modeRank;
        if (a.result.sortOrder != b.result.sortOrder) return a.result.sortOrder > b.result.sortOrder;
        const auto [a0, a1] = pathOf(a);
        const auto [b0, b1] = pathOf(b);
        if (!std::equal(a0, a1, b0, b1))
            return std::lexicographical_compare(b0, b1, a0, a1);  // a's after b's
        return a.found < b.found;
    });
    for (const Candidate& h : *hits) out.push_back(h.result);
}

}  // namespace

EventSystem::EventSystem() {
    g_events = this;
}
EventSystem::~EventSystem() {
    // An instance that is no longer the current one must not clear its successor's pointer.
    if (g_events == this) g_events = nullptr;
}

EventSystem& EventSystem::Get() {
    if (g_events) return *g_events;
    // The constructor sets g_events, so the next call takes the short way above.
    return Runtime::Current().AddSystem(std::make_unique<EventSystem>());
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<RaycastResult> out;
    CollectHits(screen, out);
    return out;
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
    ScratchVector<RaycastResult> all;
    CollectHits(screen, *all);
    return all->empty() ? nullptr : all->front().gameObject;
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    // An id not met before starts out unpressed; its entry is then reused for later presses.
    pointers_.push_back(Pointer{id, false, {}});
    return pointers_.back();
}

void EventSystem::PointerDown(Vector2 screen, int pointerId) {
    Pointer& p = PointerFor(pointerId);
    p.pressed = true;
    PointerEventData& e = p.data;
    // Starts from blank data so that no drag or click state of the previous press carries over.
    e = PointerEventData{};
    e.pointerId = pointerId;
    e.position = e.pressPosition = screen;
    GameObject* hit = Raycast(screen);
    e.pointerEnter = hit;
    e.rawPointerPress = hit;
    e.eligibleForClick = true;
    // The nearest down handler takes the press, and a click handler is looked for only when there
    // is none. PointerUp compares its click target with this object.
    GameObject* press = FindEventHandler<IPointerDownHandler>(hit);
    if (!press) press = FindEventHandler<IPointerClickHandler>(hit);
    e.pointerPress = press;
    e.pointerDrag = FindEventHandler<IDragHandler>(hit);
    Execute<IInitializePotentialDragHandler>(
        e.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    // Looks for the down handler again rather than using `press`, which may be an object that
    // handles only clicks.
    Execute<IPointerDownHandler>(FindEventHandler<IPointerDownHandler>(hit),
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::PointerMove(Vector2 screen, int pointerId) {
    Pointer& p = PointerFor(pointerId);
    PointerEventData& e = p.data;
    // Must come before the position is overwritten, as the delta is measured from the last event.
    e.delta = screen - e.position;
    e.position = screen;
    e.pointerEnter = Raycast(screen);
    if (!p.pressed || !e.pointerDrag) return;
    // Measures the straight distance from the press point, not the path travelled. With a
    // threshold of 10, a press at (0,0) moved to (6,8) is exactly 10 away and starts the drag; the
    // same move then also sends the first OnDrag.
    if (!e.dragging && (screen - e.pressPosition).Magnitude() >= dragThreshold) {
        e.dragging = true;
        e.eligibleForClick = false;  // a drag is not a click
        Execute<IBeginDragHandler>(e.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    }
    if (e.dragging) Execute<IDragHandler>(e.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::PointerUp(Vector2 screen, int pointerId) {
    Pointer& p = PointerFor(pointerId);
    if (!p.pressed) return;
    PointerEventData& e = p.data;
    // Runs while the pointer still counts as pressed, so that a last jump past the threshold can
    // start a drag and cancel the click.
    if (screen != e.position) PointerMove(screen, pointerId);
    p.pressed = false;
    GameObject* hit = Raycast(screen);
    // The release goes to the object pressed, wherever the pointer is now.
    Execute<IPointerUpHandler>(FindEventHandler<IPointerUpHandler>(e.rawPointerPress.Get()),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Cleared on each release so that Tap returns null when this one makes no click.
    lastClicked_ = nullptr;
    GameObject* clickHandler = FindEventHandler<IPointerClickHandler>(hit);
    // Press and release must lead to the same object. If a child took the press with a down
    // handler and only its parent handles clicks, the two differ and no click is sent.
    if (e.eligibleForClick && clickHandler && clickHandler == e.pointerPress.Get()) {
        lastClicked_ = clickHandler;
        Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (e.dragging)
        Execute<IEndDragHandler>(e.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    // Cleared last, so the up and end-drag handlers still see the drag as running.
    e.dragging = false;
}

GameObject* EventSystem::Tap(Vector2 screen, int pointerId) {
    // Both calls get the same point, so PointerUp makes no move and no drag can start.
    PointerDown(screen, pointerId);
    PointerUp(screen, pointerId);
    return lastClicked_.Get();
}

void EventSystem::Drag(Vector2 from, Vector2 to, int steps, int pointerId) {
    PointerDown(from, pointerId);
    // Fewer than one step still makes one move. From x = 0 to 100 in 5 steps the moves land on 20,
    // 40, 60, 80 and 100.
    const int n = std::max(1, steps);
    for (int i = 1; i <= n; ++i) PointerMove(from + (to - from) * (float(i) / float(n)), pointerId);
    PointerUp(to, pointerId);
}

void EventSystem::Scroll(Vector2 screen, Vector2 delta) {
    // Uses event data of its own, so scrolling leaves a press or drag in progress untouched.
    PointerEventData e;
    e.position = screen;
    e.scrollDelta = delta;
    GameObject* hit = Raycast(screen);
    e.pointerEnter = hit;
    Execute<IScrollHandler>(FindEventHandler<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace platform
