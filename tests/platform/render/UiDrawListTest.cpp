/*
 * Checks the flat list of commands that UiDrawList::Build makes from the live canvases. The tests
 * arrange canvases, build the list, and read the kind, colour, points, text and clip of its
 * commands, whose order is the order of drawing. Positions are pixels on an 800 by 600 screen,
 * counted from the lower left corner with y up. Build takes in everything active in the scene, so
 * the tests change or switch off nodes between builds and then build again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/Resources.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "tests/platform/content/ContentFixture.h"
#include "tests/platform/core/RuntimeFixture.h"
#include "tests/support/UiDrawQueries.h"

namespace platform::testing {
namespace {

using test_support::Extent;

// Fixes the screen size that the expected pixels are worked out from; its centre is at (400, 300).
class UiDrawListTest : public RuntimeTest {
  protected:
    UiDrawListTest() { Screen::SetSize(800, 600); }
    // The screen size belongs to Screen and outlives the fixture, so it has to be put back for the
    // tests that run afterwards.
    ~UiDrawListTest() override { Screen::Reset(); }

    // Leaves out texts, clips and figures, so that a test can index the filled shapes without
    // counting the commands between them.
    static std::vector<UiDrawCommand> Triangles(const std::vector<UiDrawCommand>& list) {
        return test_support::OfKind(list, UiDrawCommand::Kind::Triangles);
    }
};

TEST_F(UiDrawListTest, CanvasesDrawBottomUpAndNodesInSiblingOrder) {
    // The canvases are made in neither drawing order nor its reverse: sorting orders 5, 1 and 100
    // must come out as 100 (the camera canvas), 1, 5.
    GameObject* top = UIFactory::CreateCanvas("Top", RenderMode::ScreenSpaceOverlay, 5);
    GameObject* bottom = UIFactory::CreateCanvas("Bottom", RenderMode::ScreenSpaceOverlay, 1);
    GameObject* cameraCanvas = UIFactory::CreateCanvas("Scene UI", RenderMode::ScreenSpaceCamera, 100);
    UIFactory::CreateImage("A", top)->SetColor(Color::Red());
    UIFactory::CreateImage("B", top)->SetColor(Color::Green());
    UIFactory::CreateImage("C", bottom)->SetColor(Color::Blue());
    UIFactory::CreateImage("D", cameraCanvas)->SetColor(Color::Yellow());
    auto tris = Triangles(UiDrawList::Build());
    ASSERT_EQ(tris.size(), 4u);
    // Camera canvases sort below every overlay whatever their order.
    EXPECT_EQ(tris[0].color, Color::Yellow());
    EXPECT_EQ(tris[1].color, Color::Blue());
    EXPECT_EQ(tris[2].color, Color::Red());
    EXPECT_EQ(tris[3].color, Color::Green());
    // A 100 x 100 image centred on an 800 x 600 screen, in y-up pixels.
    const Rect r = Extent(tris[2]);
    // The lower left corner is the screen's centre less half the size: 400 - 50 and 300 - 50.
    EXPECT_FLOAT_EQ(r.x, 350.0f);
    EXPECT_FLOAT_EQ(r.y, 250.0f);
    EXPECT_FLOAT_EQ(r.width, 100.0f);
    EXPECT_FLOAT_EQ(r.height, 100.0f);
    // Two separate triangles; the corners they share are listed twice.
    EXPECT_EQ(tris[2].points.size(), 6u);
}

TEST_F(UiDrawListTest, InactiveNodesTransparentGroupsAndCanvasGroupAlpha) {
    GameObject* canvas = UIFactory::CreateCanvas("Canvas");
    GameObject* panel = UIFactory::CreateImage("Panel", canvas)->gameObject();
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* child = UIFactory::CreateImage("Child", panel);
    child->SetColor(Color(1, 1, 1, 0.5f));
    Image* hidden = UIFactory::CreateImage("Hidden", canvas);
    hidden->gameObject()->SetActive(false);
    Image* off = UIFactory::CreateImage("Off", canvas);
    off->SetEnabled(false);

    auto tris = Triangles(UiDrawList::Build());
    ASSERT_EQ(tris.size(), 2u);
    // The group on the panel also fades the panel's own image, from 1 to 0.5; the child, at 0.5
    // already, ends at 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(tris[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(tris[1].color.a, 0.25f);  // the group's alpha multiplies the image's own

    // At zero the panel and its child must leave the list altogether, not stay as commands that
    // cannot be seen.
    panel->GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    EXPECT_TRUE(Triangles(UiDrawList::Build()).empty());
}

TEST_F(UiDrawListTest, FilledImagesShowTheirShare) {
    GameObject* canvas = UIFactory::CreateCanvas("Canvas");
    Image* bar = UIFactory::CreateImage("Bar", canvas, {}, {200, 20});
    bar->type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect expected;
    };
    // The whole bar spans x 300 to 500 and y 290 to 310. Origin 0 fills from the left or the
    // bottom and origin 1 from the right or the top, so a quarter from the right starts at 500 -
    // 50 = 450.
    const std::vector<Case> cases = {
        {Image::FillMethod::Horizontal, 0, 0.25f, {300, 290, 50, 20}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {450, 290, 50, 20}},
        {Image::FillMethod::Vertical, 0, 0.5f, {300, 290, 200, 10}},
        {Image::FillMethod::Vertical, 1, 0.5f, {300, 300, 200, 10}},
    };
    for (const Case& c : cases) {
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        bar->SetFillAmount(c.amount);
        auto tris = Triangles(UiDrawList::Build());
        ASSERT_EQ(tris.size(), 1u);
        const Rect r = Extent(tris[0]);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
    }
    bar->SetFillAmount(0.0f);
    EXPECT_TRUE(Triangles(UiDrawList::Build()).empty());

    // A radial fill stays inside the rectangle and covers the share of its area.
    bar->fillMethod = Image::FillMethod::Radial360;
    // The bar is now a square from x 350 to 450 with an area of 10000, so half of it is the 5000
    // expected below.
    bar->GetComponent<RectTransform>()->SetSizeDelta({100, 100});
    bar->SetFillAmount(0.5f);
    auto tris = Triangles(UiDrawList::Build());
    ASSERT_EQ(tris.size(), 1u);
    float area = 0.0f;
    const auto& p = tris[0].points;
    // Adds up the area of each triangle as half the absolute cross product of two edges, so the
    // winding does not matter. Triangles that overlapped would push the sum above the true share.
    for (size_t i = 0; i + 2 < p.size(); i += 3) {
        area += std::fabs((p[i + 1].x - p[i].x) * (p[i + 2].y - p[i].y) -
                          (p[i + 2].x - p[i].x) * (p[i + 1].y - p[i].y)) *
                0.5f;
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_GE(p[i + k].x, 350.0f - 1e-3f);
            EXPECT_LE(p[i + k].x, 450.0f + 1e-3f);
        }
    }
    EXPECT_NEAR(area, 5000.0f, 1.0f);
}

TEST_F(UiDrawListTest, TextsClipsAndDisabledControls) {
    GameObject* canvas = UIFactory::CreateCanvas("Canvas");
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    // One canvas unit becomes two pixels: the label's size 20 turns into 40 and the 100-unit view
    // into a clip 200 pixels wide.
    scaler->scaleFactor = 2.0f;
    Text* label = UIFactory::CreateText("Label", canvas, "Coins: 5");
    label->fontSize = 20;
    label->SetColor(Color::Black());

    GameObject* view = UIFactory::CreateImage("View", canvas, {}, {100, 100})->gameObject();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = UIFactory::CreateImage("Content", view, {}, {100, 400})->gameObject();
    scroll->content = content->GetComponent<RectTransform>();

    // Created last on the canvas, so its image comes after all the others, and the check at the
    // end finds it with tris.back().
    Button* button = UIFactory::CreateButton("Buy", canvas);
    button->interactable = false;

    auto list = UiDrawList::Build();
    // Finds the first text in the list. The label was created before the other nodes of the
    // canvas, so it is the one found.
    auto text = std::find_if(list.begin(), list.end(),
                             [](const UiDrawCommand& c) { return c.kind == UiDrawCommand::Kind::Text; });
    ASSERT_NE(text, list.end());
    EXPECT_EQ(text->text, "Coins: 5");
    EXPECT_FLOAT_EQ(text->fontSize, 40.0f);  // canvas units are 2 pixels
    EXPECT_EQ(text->color, Color::Black());

    auto push = std::find_if(list.begin(), list.end(),
                             [](const UiDrawCommand& c) { return c.kind == UiDrawCommand::Kind::PushClip; });
    auto pop = std::find_if(list.begin(), list.end(),
                            [](const UiDrawCommand& c) { return c.kind == UiDrawCommand::Kind::PopClip; });
    ASSERT_NE(push, list.end());
    ASSERT_NE(pop, list.end());
    EXPECT_LT(push, pop);
    EXPECT_EQ(pop - push, 2);  // the content's image is drawn inside the clip
    EXPECT_FLOAT_EQ(push->clip.width, 200.0f);
    EXPECT_FLOAT_EQ(push->clip.height, 200.0f);

    // The disabled button's image is the last triangles: dimmed.
    auto tris = Triangles(list);
    ASSERT_FALSE(tris.empty());
    // The exact amount of dimming is left open; the image only has to be both darker and more
    // transparent than full white.
    EXPECT_LT(tris.back().color.a, 1.0f);
    EXPECT_LT(tris.back().color.r, 1.0f);
}

// An information bar over a worker seen from any side: it keeps the layout it has face-on (the same wrap
// width, text size and line spacing, upright at its projected place), shrinks with distance, and goes when
// too far or behind the camera.
TEST_F(UiDrawListTest, WorldTextsKeepTheirLinesFromEverySide) {
    // The camera is never moved from the origin and looks along +z, so a canvas's z is its depth,
    // and z = -5 puts it behind the camera.
    GameObject* camGo = GameObject::Create("Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>()->fieldOfView = 60.0f;
    GameObject* canvas = UIFactory::CreateCanvas("Info Bar", RenderMode::WorldSpace);
    canvas->GetComponent<RectTransform>()->SetSizeDelta({400, 72});
    // One canvas unit is 0.01 world units, which makes the 400 by 72 bar 4 by 0.72 units in the
    // world.
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    Text* name = UIFactory::CreateText("Name", canvas, "Sparky", {0, 18}, {400, 36});
    name->fontSize = 32;
    Text* price = UIFactory::CreateText("Price", canvas, "Price: 1.2K  Income: 20/s", {0, -18}, {400, 36});
    price->fontSize = 28;

    struct Layout {
        Rect name, price;
        float nameSize = 0, priceSize = 0;
    };
    // Places the bar, builds the list, and returns where both texts landed and how large they are.
    // There is no value unless exactly two texts were drawn, so a bar that lost one of them counts
    // as not shown.
    auto layoutAt = [&](Vector3 position, Vector3 euler) -> std::optional<Layout> {
        canvas->transform()->SetPosition(position);
        canvas->transform()->SetEulerAngles(euler);
        Layout l;
        int texts = 0;
        for (const UiDrawCommand& c : UiDrawList::Build()) {
            if (c.kind != UiDrawCommand::Kind::Text) continue;
            (c.text == "Sparky" ? l.name : l.price) = Extent(c);
            (c.text == "Sparky" ? l.nameSize : l.priceSize) = c.fontSize;
            ++texts;
        }
        if (texts != 2) return std::nullopt;
        return l;
    };
    const auto face = layoutAt({0, 0, 5}, {});
    ASSERT_TRUE(face);
    // At 5 units with a 60 degree view on a 600 pixel high screen, 0.36 units are 37.4 pixels.
    const float pixelsPerUnit = 600.0f / (2.0f * 5.0f * std::tan(Mathf::Deg2Rad * 30.0f)) * 0.01f;
    // 600 / (2 * 5 * tan 30) is 103.9 pixels per world unit, or about 1.04 per canvas unit. The
    // price is therefore about 415.7 pixels wide, with a text size of 29.1.
    EXPECT_NEAR(face->price.height, 36.0f * pixelsPerUnit, 0.05f);
    EXPECT_NEAR(face->price.width, 400.0f * pixelsPerUnit, 0.05f);
    EXPECT_NEAR(face->priceSize, 28.0f * pixelsPerUnit, 1e-3f);
    EXPECT_NEAR(face->name.center().y - face->price.center().y, 36.0f * pixelsPerUnit, 0.05f);

    // From the side, from behind, from above: the same layout.
    for (const Vector3 euler : {Vector3(0, 60, 0), Vector3(0, 89, 0), Vector3(0, 90, 0), Vector3(0, 180, 0),
                                Vector3(0, 270, 0), Vector3(80, 0, 0), Vector3(-90, 30, 0)}) {
        // Packs both angles into one number to label a failure: (80, 0) shows as 80000 and (0, 60)
        // as 60.
        SCOPED_TRACE(euler.x * 1000 + euler.y);
        // At 90 and 270 degrees the canvas is edge-on and its projected width is zero, so the
        // layout cannot come from projecting its corners; only its place may depend on the
        // projection.
        const auto side = layoutAt({0, 0, 5}, euler);
        ASSERT_TRUE(side);
        for (const auto& [got, want] :
             {std::pair(side->name, face->name), std::pair(side->price, face->price)}) {
            EXPECT_NEAR(got.x, want.x, 0.05f);
            EXPECT_NEAR(got.y, want.y, 0.05f);
            EXPECT_NEAR(got.width, want.width, 0.05f);  // wraps where it wraps face-on
            EXPECT_NEAR(got.height, want.height, 0.05f);
        }
        EXPECT_NEAR(side->priceSize, face->priceSize, 1e-3f);
    }
    // Twice as far, half the size; far enough to be under the smallest readable size, none.
    const auto farther = layoutAt({0, 0, 10}, {});
    ASSERT_TRUE(farther);
    EXPECT_NEAR(farther->priceSize, face->priceSize * 0.5f, 1e-3f);
    // The size falls in proportion to depth, so it reaches the smallest allowed at 5 * size /
    // minimum. The two checks stand 2 percent to either side of that depth.
    const float readableUntil = 5.0f * face->priceSize / UiDrawList::kMinWorldTextPixels;
    EXPECT_TRUE(layoutAt({0, 0, readableUntil * 0.98f}, {}));
    EXPECT_FALSE(layoutAt({0, 0, readableUntil * 1.02f}, {}));
    EXPECT_FALSE(layoutAt({0, 0, -5}, {}));
    // Near the camera a big text is held to the largest size; a canvas the camera passes by is left out.
    price->fontSize = 80;
    const auto near = layoutAt({0, 0, UiDrawList::kMinWorldCanvasDepth + 0.01f}, {});
    ASSERT_TRUE(near);
    EXPECT_FLOAT_EQ(near->priceSize, UiDrawList::kMaxWorldTextPixels);
    // The limit works on each text by itself: the name, at 32 units, still follows the plain rule
    // of size over depth while the price beside it is held back.
    EXPECT_NEAR(near->nameSize, 32.0f * pixelsPerUnit * 5.0f / (UiDrawList::kMinWorldCanvasDepth + 0.01f),
                1e-2f);
    EXPECT_FALSE(layoutAt({0, 0, UiDrawList::kMinWorldCanvasDepth - 0.01f}, {}));
    price->fontSize = 28;

    // Signs at different distances: the nearer one is drawn over the farther one, whatever the scene order.
    GameObject* sign = UIFactory::CreateCanvas("House Name", RenderMode::WorldSpace);
    sign->GetComponent<RectTransform>()->SetSizeDelta({900, 120});
    sign->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    UIFactory::CreateText("Label", sign, "Nina", {}, {900, 120})->fontSize = 80;
    // Spells out the drawing order by the first four letters of each text. The bar's two texts
    // stay together and in sibling order, because whole canvases are sorted by depth, not single
    // texts.
    auto order = [&](float barAt, float signAt) {
        canvas->transform()->SetPosition({0, 0, barAt});
        sign->transform()->SetPosition({0, 0.5f, signAt});
        std::string texts;
        for (const UiDrawCommand& c : UiDrawList::Build())
            if (c.kind == UiDrawCommand::Kind::Text) texts += c.text.substr(0, 4) + " ";
        return texts;
    };
    EXPECT_EQ(order(6, 12), "Nina Spar Pric ");
    EXPECT_EQ(order(12, 6), "Spar Pric Nina ");
}

// The window keeps one list and rebuilds it in place each frame: reused commands must carry nothing over
// from the frame before, whether the model grows, shrinks or changes kinds of commands.
TEST_F(UiDrawListTest, ASpriteWithoutAPictureShowsItsSwatchUnderTheImagesColour) {
    // Sprite paths are looked up under this root. It is shared state, so the end of the test
    // points it back at the program's own content.
    Resources::SetContentRoot(FixtureRoot());
    GameObject* canvas = UIFactory::CreateCanvas("Canvas");
    struct Case {
        std::shared_ptr<Sprite> sprite;
        Color expected;
    };
    // White at half alpha: multiplied with a swatch it keeps the swatch's colour and halves its
    // alpha, so 0.5 is expected in each row.
    const Color half(1, 1, 1, 0.5f);
    const Case cases[] = {
        {Resources::LoadSprite("Sprites/Coin"), Color(1.0f, 215.0f / 255.0f, 0.0f, 0.5f)},  // its swatch
        {Resources::LoadSprite("Sprites/Flag"), half},  // a picture: not drawn
        {Sprite::Create("Made in code", {8, 8}), half},
        {nullptr, half},
    };
    for (const Case& c : cases) {
        Image* image = UIFactory::CreateImage("Picture", canvas, {}, {10, 10}, c.sprite);
        image->SetColor(half);
        const auto tris = Triangles(UiDrawList::Build());
        ASSERT_EQ(tris.size(), 1u);
        EXPECT_NEAR(tris[0].color.r, c.expected.r, 1e-3f);
        EXPECT_NEAR(tris[0].color.g, c.expected.g, 1e-3f);
        EXPECT_NEAR(tris[0].color.b, c.expected.b, 1e-3f);
        EXPECT_NEAR(tris[0].color.a, c.expected.a, 1e-3f);
        // Each row makes an image of its own and expects a single command, so the earlier ones
        // must be out of the list.
        image->gameObject()->SetActive(false);
    }
    Resources::SetContentRoot(ZOV_CONTENT_DIR);
}

TEST_F(UiDrawListTest, AListRebuiltInPlaceMatchesAFreshOne) {
    GameObject* canvas = UIFactory::CreateCanvas("Canvas");
    Text* label = UIFactory::CreateText("Label", canvas, "A long label that does not fit in place");
    GameObject* view = UIFactory::CreateImage("View", canvas, {}, {100, 100})->gameObject();
    view->AddComponent<ScrollRect>();
    Image* bar = UIFactory::CreateImage("Bar", canvas, {}, {50, 10});
    // Compares exactly, field by field, the reused list against a plain vector from a fresh build.
    // The sizes are checked first, as the loop indexes both by the same i.
    const auto same = [](const UiDrawCommands& a, const std::vector<UiDrawCommand>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].kind != b[i].kind || a[i].points != b[i].points || a[i].color != b[i].color ||
                a[i].text != b[i].text || a[i].fontSize != b[i].fontSize || a[i].clip.x != b[i].clip.x ||
                a[i].clip.width != b[i].clip.width)
                return false;
        return true;
    };
    // Kept through all the steps, so each build has to overwrite the commands of the one before.
    UiDrawCommands kept;
    // The changes run in this order and add up: the label hidden in the second step returns in the
    // fourth with a shorter text, and the view hidden in the third returns in the last.
    const std::vector<std::function<void()>> changes = {
        [] {},
        [&] { label->gameObject()->SetActive(false); },  // shorter, the text's command goes to an image
        [&] { view->SetActive(false); },                 // no clip commands left
        [&] {
            label->SetText("short");
            label->gameObject()->SetActive(true);
        },
        [&] {
            bar->type = Image::Type::Filled;
            bar->fillMethod = Image::FillMethod::Radial360;
            bar->SetFillAmount(0.5f);
            view->SetActive(true);
        },
    };
    for (size_t step = 0; step < changes.size(); ++step) {
        SCOPED_TRACE(step);
        changes[step]();
        // Nothing in the scene changes between the two builds, so a difference can only come from
        // what kept held before.
        UiDrawList::Build(kept);
        EXPECT_TRUE(same(kept, UiDrawList::Build()));
    }
}

}  // namespace
}  // namespace platform::testing
