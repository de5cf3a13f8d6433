/*
 * Checks the UI model without drawing anything: layout maths, hit testing, widgets and the camera.
 * The tests build small trees with UIFactory on a simulated 1000 x 2000 screen, then read
 * rectangles back or send input by direct calls, EventSystem or UITestDriver. Positions are pixels
 * counted from the bottom-left corner, so an unshifted node sits around (500, 1000), and many
 * expected values rest on that. Widget tests count callbacks or log them in order, which shows
 * when a listener runs as well as the value left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UITestDriver.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

class UiTest : public RuntimeTest {
  protected:
    // The size is global state, so the destructor puts it back and later fixtures don't inherit
    // it. Changing 1000 x 2000 would shift most of the pixel positions expected in these tests.
    UiTest() { Screen::SetSize(1000, 2000); }
    ~UiTest() override { Screen::Reset(); }
    static RectTransform* Rt(GameObject* go) { return go->GetComponent<RectTransform>(); }
};

TEST_F(UiTest, RectMathsFollowAnchorsPivotAndScaler) {
    GameObject* canvas = UIFactory::CreateCanvas("Canvas");
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {500, 500};
    scaler->matchWidthOrHeight = 0.0f;  // follow the width: 1000 / 500 = 2
    // The factor is read straight after each field is set, with no frame stepped between, so it
    // has to follow the scaler's fields at once.
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 2.0f);
    scaler->matchWidthOrHeight = 1.0f;  // the height: 2000 / 500 = 4
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 4.0f);
    scaler->matchWidthOrHeight = 0.5f;  // log-space midpoint: sqrt(8)
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), 2.8284f, 1e-3f);
    // Back to a factor of 2: each pixel value below is a canvas length times 2.
    scaler->matchWidthOrHeight = 0.0f;

    // Canvas units: 500 x 1000. A bar stretched along the top, 100 high, inset 10 on each side.
    GameObject* bar = UIFactory::CreateNode("Bar", canvas);
    auto* rt = Rt(bar);
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    // The size delta is added to the span between the anchors. Across, they span the full 500, so
    // 500 - 20 = 480; upwards they coincide, so the height is 0 + 100.
    rt->SetSizeDelta({-20, 100});
    const Rect inParent = rt->RectInParentSpace();
    EXPECT_FLOAT_EQ(inParent.width, 480.0f);
    EXPECT_FLOAT_EQ(inParent.yMax(), 500.0f);  // the canvas root's pivot is its centre
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // The bar spans -240..240 by 400..500 in canvas units from the centre. Doubled and moved to
    // the screen centre, that is 500 ± 480 across and 1800..2000 up.
    EXPECT_EQ(c[0], Vector3(20, 1800, 0));  // bottom-left in screen pixels
    EXPECT_EQ(c[2], Vector3(980, 2000, 0));

    // A child scaled by its transform.
    GameObject* icon = UIFactory::CreateNode("Icon", bar, {0, 0}, {40, 40});
    // Local scale and canvas factor multiply: 40 x 2 x 2 = 160 pixels a side. The icon is centred
    // on the bar, at (500, 1900), hence 420..580 and 1820..1980.
    icon->transform()->SetLocalScale({2, 2, 1});
    Rt(icon)->GetWorldCorners(c);
    EXPECT_EQ(c[0], Vector3(420, 1820, 0));
    EXPECT_EQ(c[2], Vector3(580, 1980, 0));

    Vector2 local;
    // The camera is null because this is a screen canvas. The point is the icon's pivot, so it
    // maps to the local origin.
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(Rt(icon), {500, 1900}, nullptr, local));
    EXPECT_EQ(Vector3(local.x, local.y, 0), Vector3(0, 0, 0));
    // The right edge is at 580, so 570 is inside and 590 outside. Without the icon's own scale it
    // would end at 540 and the first check would fail.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(Rt(icon), {570, 1970}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(Rt(icon), {590, 1970}));
}

// A walk down the tree works each node's layout out from its parent's: the same rectangles and matrices as
// climbing to the root for every node, under screen and world canvases, through stretched, offset, turned,
// scaled and mirrored nodes and a node without a rectangle.
TEST_F(UiTest, LayoutsWorkedOutDownTheTreeMatchTheNodesOwn) {
    for (RenderMode mode : {RenderMode::ScreenSpaceOverlay, RenderMode::WorldSpace}) {
        SCOPED_TRACE(mode == RenderMode::WorldSpace ? "world canvas" : "screen canvas");
        GameObject* canvas = UIFactory::CreateCanvas("Canvas", mode);
        canvas->AddComponent<CanvasScaler>()->referenceResolution = {500, 500};
        canvas->transform()->SetPosition({3, 4, 5});
        canvas->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
        canvas->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        GameObject* panel = UIFactory::CreateNode("Panel", canvas, {10, -20}, {300, 200});
        // Moving the anchors apart keeps the size delta, so 300 x 200 now comes on top of the span
        // between them.
        Rt(panel)->anchorMin = {0, 0.2f};
        Rt(panel)->anchorMax = {1, 0.8f};
        Rt(panel)->pivot = {0.25f, 1};
        GameObject* turned = UIFactory::CreateNode("Turned", panel, {5, 7}, {80, 40});
        turned->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 25));
        // The negative height scale mirrors the node, and the uneven scale on a turned node makes
        // its children's matrices depend on the order of multiplication.
        turned->transform()->SetLocalScale({1.5f, -2, 1});
        GameObject* leaf = UIFactory::CreateNode("Leaf", turned, {-3, 2}, {20, 10});
        Rt(leaf)->anchorMin = {0.1f, 0};
        Rt(leaf)->anchorMax = {0.9f, 1};
        leaf->transform()->SetLocalScale({2, 3, 1});
        GameObject* plain = GameObject::Create("Plain");  // no rectangle of its own
        plain->transform()->SetParent(leaf->transform(), false);
        GameObject* under = UIFactory::CreateNode("Under", plain, {1, 1}, {4, 4});

        // Compares a layout handed down the tree with what the node works out by itself. The
        // matrix tolerance grows with the entry: about 0.001 near zero, but 0.501 for a value of
        // 500, where float error is larger too.
        const auto same = [](const RectTransform::Layout& got, const RectTransform& rt) {
            const Rect want = rt.rect();
            EXPECT_NEAR(got.rect.x, want.x, 1e-3f) << rt.gameObject()->name();
            EXPECT_NEAR(got.rect.width, want.width, 1e-3f) << rt.gameObject()->name();
            EXPECT_NEAR(got.rect.height, want.height, 1e-3f) << rt.gameObject()->name();
            const Matrix4x4 world = rt.WorldMatrix();
            for (int i = 0; i < 16; ++i)
                EXPECT_NEAR(got.world.data[i], world.data[i], 1e-3f * (1.0f + std::fabs(world.data[i])))
                    << rt.gameObject()->name() << " [" << i << "]";
        };
        // Null means there is no parent layout to build on. Each result is then passed to the
        // direct child, so these calls must run from the root downwards.
        const RectTransform::Layout root = Rt(canvas)->LayoutUnder(nullptr);
        same(root, *Rt(canvas));
        const RectTransform::Layout a = Rt(panel)->LayoutUnder(&root);
        same(a, *Rt(panel));
        const RectTransform::Layout b = Rt(turned)->LayoutUnder(&a);
        same(b, *Rt(turned));
        const RectTransform::Layout c = Rt(leaf)->LayoutUnder(&b);
        same(c, *Rt(leaf));
        same(Rt(under)->LayoutUnder(nullptr), *Rt(under));  // below a node without one: from scratch
        // Nothing destroys this canvas between passes, so it is switched off before the next mode
        // builds another of the same name.
        canvas->SetActive(false);
    }
}

TEST_F(UiTest, SafeAreaAnchorsAndNativeSize) {
    Screen::SetSafeArea({0, 100, 1000, 1800});
    Vector2 lo, hi;
    Canvas::SafeAreaAnchors(lo, hi);
    // The area starts at 100 and ends at 1900 of 2000 pixels, which gives the anchors 0.05 and
    // 0.95.
    EXPECT_FLOAT_EQ(lo.y, 0.05f);
    EXPECT_FLOAT_EQ(hi.y, 0.95f);
    GameObject* canvas = UIFactory::CreateCanvas("Canvas");
    Image* img = UIFactory::CreateImage("Img", canvas, {}, {10, 10}, Sprite::Create("coin", {64, 32}));
    img->SetNativeSize();
    EXPECT_FLOAT_EQ(Rt(img->gameObject())->rect().width, 64.0f);
    EXPECT_FLOAT_EQ(Rt(img->gameObject())->rect().height, 32.0f);
    img->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
}

// A HUD button under a popup that covers the whole screen, with variations.
struct HitCase {
    const char* name;
    bool popupActive;
    bool popupBlocks;        // the popup's canvas group blocks raycasts
    bool popupInteractable;  // (does not matter for blocking)
    // The HUD's canvas sorts at 0, so 1 puts the popup above it and -1 below.
    int popupSort;
    bool hudInteractable;
    bool expectHudClick;
    // Whether the tap reaches the close button, not whether it clicks: a click also needs
    // popupInteractable.
    bool expectCloseHit;
};

class UiHitTest : public UiTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(UiHitTest, PopupCoversTheHud) {
    const HitCase& hc = GetParam();
    GameObject* hud = UIFactory::CreateCanvas("HUD", RenderMode::ScreenSpaceOverlay, 0);
    Button* play = UIFactory::CreateButton("Play", hud, {0, 0});
    play->interactable = hc.hudInteractable;
    int hudClicks = 0;
    play->onClick.AddListener([&] { ++hudClicks; });

    GameObject* popupCanvas = UIFactory::CreateCanvas("Canvas", RenderMode::ScreenSpaceOverlay, hc.popupSort);
    GameObject* popup = UIFactory::CreateImage("Popup", popupCanvas)->gameObject();
    Rt(popup)->Stretch();
    auto* group = popup->AddComponent<CanvasGroup>();
    group->blocksRaycasts = hc.popupBlocks;
    group->interactable = hc.popupInteractable;
    // Kept away from the centre, where Play sits. When the popup sorts below the HUD, both buttons
    // can then still be tapped.
    Button* close = UIFactory::CreateButton("CloseButton", popup, {300, 800});
    int closeClicks = 0;
    close->onClick.AddListener([&] { ++closeClicks; });
    popup->SetActive(hc.popupActive);

    UITestDriver::Tap("HUD/Play");
    EXPECT_EQ(hudClicks, hc.expectHudClick ? 1 : 0);
    const bool closeReached = UITestDriver::Tap("Canvas/Popup/CloseButton");
    EXPECT_EQ(closeReached, hc.expectCloseHit);
    // In PopupNotInteractableStillBlocks the tap lands on the button but runs no listener, so
    // reaching it and clicking it are checked apart.
    EXPECT_EQ(closeClicks, hc.expectCloseHit && hc.popupInteractable ? 1 : 0);
}

// Values follow the field order of HitCase. In PopupLetsThrough the close button is missed too,
// since the group's setting covers the children below it. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiHitTest,
    ::testing::Values(HitCase{"PopupOnTop", true, true, true, 1, true, false, true},
                      HitCase{"PopupHidden", false, true, true, 1, true, true, false},
                      HitCase{"PopupLetsThrough", true, false, true, 1, true, true, false},
                      HitCase{"PopupNotInteractableStillBlocks", true, true, false, 1, true, false, true},
                      HitCase{"PopupSortedBelow", true, true, true, -1, true, true, true},
                      HitCase{"HudNotInteractable", false, true, true, 1, false, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(UiTest, LaterSiblingIsOnTopWithinACanvas) {
    GameObject* canvas = UIFactory::CreateCanvas("C");
    Image* back = UIFactory::CreateImage("Back", canvas);
    Image* front = UIFactory::CreateImage("Front", canvas);
    EXPECT_EQ(EventSystem::Get().Raycast({500, 1000}), front->gameObject());
    // An image that is no raycast target lets the point through to the sibling behind it.
    front->raycastTarget = false;
    EXPECT_EQ(EventSystem::Get().Raycast({500, 1000}), back->gameObject());
    EXPECT_EQ(EventSystem::Get().Raycast({10, 10}), nullptr);
}

TEST_F(UiTest, ButtonListenersRunInOrderOverASnapshot) {
    GameObject* canvas = UIFactory::CreateCanvas("C");
    Button* b = UIFactory::CreateButton("B", canvas);
    b->onClick.AddListener([&] {
        journal.push_back("first");
        // Added while the click is being delivered, so it isn't part of that round and "late"
        // stays out of the journal.
        b->onClick.AddListener([&] { journal.push_back("late"); });
    });
    b->onClick.AddListener([&] { journal.push_back("second"); });
    EXPECT_TRUE(b->Click());
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    b->interactable = false;
    EXPECT_FALSE(b->Click());
}

TEST_F(UiTest, SliderNotifiesOnlyOnChange) {
    GameObject* canvas = UIFactory::CreateCanvas("C");
    auto* s = UIFactory::CreateImage("S", canvas, {}, {400, 40})->gameObject()->AddComponent<Slider>();
    s->minValue = 0;
    s->maxValue = 10;
    std::vector<float> heard;
    s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    s->SetValue(3);
    s->SetValue(3);
    s->SetValue(30);  // clamped to 10
    s->SetValue(10);
    s->SetValueWithoutNotify(4);
    s->SetValue(4);
    // 3 is heard once and 30 arrives as 10. The silent change to 4 still counts as the current
    // value, so setting 4 again is no change.
    EXPECT_EQ(heard, (std::vector<float>{3, 10}));
    // Pressing the left quarter of the bar.
    EventSystem::Get().PointerDown({400, 1000});
    EventSystem::Get().PointerUp({400, 1000});
    // The bar is 400 wide around 500, so it runs from 300 to 700. Pressing at 400 is a quarter of
    // the way: 0.25 x 10 = 2.5.
    EXPECT_FLOAT_EQ(s->value(), 2.5f);
    s->wholeNumbers = true;
    s->SetValue(7.6f);
    EXPECT_FLOAT_EQ(s->value(), 8.0f);
}

TEST_F(UiTest, ToggleFlipsOnTapAndNotifiesChanges) {
    GameObject* canvas = UIFactory::CreateCanvas("C");
    auto* t = UIFactory::CreateImage("T", canvas)->gameObject()->AddComponent<Toggle>();
    std::vector<bool> heard;
    t->onValueChanged.AddListener([&](bool v) { heard.push_back(v); });
    EXPECT_TRUE(UITestDriver::Tap("C/T"));
    t->SetIsOn(true);
    t->SetIsOnWithoutNotify(false);
    // Only the tap is heard: the toggle is already on when SetIsOn(true) comes, and the last call
    // is silent.
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST_F(UiTest, DragScrollsContentAndADragIsNotAClick) {
    GameObject* canvas = UIFactory::CreateCanvas("C");
    GameObject* view = UIFactory::CreateImage("View", canvas, {}, {400, 400})->gameObject();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = UIFactory::CreateNode("Content", view, {}, {400, 1000});
    // With pivot and anchors at the top edge, the offset is 0 when the list is at its start and
    // grows as the content moves up.
    Rt(content)->pivot = {0.5f, 1};
    Rt(content)->anchorMin = Rt(content)->anchorMax = {0.5f, 1};
    scroll->content = Rt(content);
    scroll->horizontal = false;
    auto* row = UIFactory::CreateButton("Row", content, {0, -100});
    int clicks = 0;
    row->onClick.AddListener([&] { ++clicks; });

    rt.Step();  // a frame has passed, so the drag has a speed
    // The pointer moves 60 right and 100 up. Horizontal scrolling is off, so only the 100 reaches
    // the content, and the press must not end as a click on the row.
    EventSystem::Get().Drag({500, 1000}, {560, 1100}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(Rt(content)->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(Rt(content)->anchoredPosition().y, 100.0f);
    EXPECT_GT(scroll->velocity().y, 0.0f);
    rt.Run(5);  // glides on, slowing down
    EXPECT_GT(Rt(content)->anchoredPosition().y, 100.0f);
    EventSystem::Get().Drag({500, 1000}, {500, -2000}, 4);  // clamped at the top
    EXPECT_FLOAT_EQ(Rt(content)->anchoredPosition().y, 0.0f);
}

TEST_F(UiTest, VerticalListStacksActiveChildren) {
    GameObject* canvas = UIFactory::CreateCanvas("C");
    GameObject* list = UIFactory::CreateNode("List", canvas, {}, {300, 600});
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->padding.top = 5;
    GameObject* a = UIFactory::CreateNode("A", list, {}, {100, 50});
    GameObject* hidden = UIFactory::CreateNode("Hidden", list, {}, {100, 50});
    GameObject* b = UIFactory::CreateNode("B", list, {}, {100, 50});
    // Must come before Rebuild, which leaves inactive children out.
    hidden->SetActive(false);
    layout->Rebuild();
    EXPECT_FLOAT_EQ(Rt(a)->RectInParentSpace().yMax(), 300.0f - 5.0f);
    // The list's top is at 600 / 2 = 300. A takes 295 down to 245, and after the spacing B starts
    // at 235. Counting the hidden node would push B to 175.
    EXPECT_FLOAT_EQ(Rt(b)->RectInParentSpace().yMax(), 300.0f - 5.0f - 50.0f - 10.0f);
}

TEST_F(UiTest, CameraProjectsWorldToScreenAndBack) {
    GameObject* camGo = GameObject::Create("Cam");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    ASSERT_EQ(Camera::main(), cam);
    const Vector3 ahead = cam->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(ahead.x, 500.0f, 1e-2f);
    EXPECT_NEAR(ahead.y, 1000.0f, 1e-2f);
    // The z of a screen point is the depth in front of the camera, so it turns negative for points
    // behind it.
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    const Vector3 p{2, 3, 20};
    const Vector3 s = cam->WorldToScreenPoint(p);
    EXPECT_GT(s.x, 500.0f);  // right is right
    const Ray ray = cam->ScreenPointToRay({s.x, s.y});
    // Walks along the ray as far as p is from its origin, which lands on p only if the ray really
    // passes through it, wherever the ray starts.
    const Vector3 back = ray.GetPoint(Vector3::Distance(ray.origin, p));
    EXPECT_NEAR(back.x, p.x, 1e-2f);
    EXPECT_NEAR(back.y, p.y, 1e-2f);
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0.0f);  // behind

    // A world canvas seen through the camera.
    GameObject* wc = UIFactory::CreateCanvas("World", RenderMode::WorldSpace);
    wc->transform()->SetPosition({0, 0, 10});
    Rt(wc)->SetSizeDelta({4, 4});
    // The image sits on the canvas object itself, so the raycast returns the canvas and not a
    // child.
    wc->AddComponent<Image>();
    EXPECT_EQ(EventSystem::Get().Raycast({500, 1000}), wc);
    Vector2 local;
    // Unlike the screen canvas above, this one needs the camera to turn the pixel into a ray. The
    // centre pixel looks straight ahead and meets the canvas at its middle.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(Rt(wc), {500, 1000}, cam, local));
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace platform::testing
