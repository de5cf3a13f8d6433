#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/content/Resources.h"
#include "platform/core/Transform.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Button.h"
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

namespace platform::testing {
namespace {

class UiDrawListTest : public RuntimeTest {
  protected:
    UiDrawListTest() { Screen::SetSize(800, 600); }
    ~UiDrawListTest() override { Screen::Reset(); }

    static std::vector<UiDrawCommand> Triangles(const std::vector<UiDrawCommand>& list) {
        std::vector<UiDrawCommand> out;
        std::copy_if(list.begin(), list.end(), std::back_inserter(out),
                     [](const UiDrawCommand& c) { return c.kind == UiDrawCommand::Kind::Triangles; });
        return out;
    }
    // Axis-aligned extent of a command's points.
    static Rect Extent(const UiDrawCommand& c) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Vector2& p : c.points) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

TEST_F(UiDrawListTest, CanvasesDrawBottomUpAndNodesInSiblingOrder) {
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
    EXPECT_FLOAT_EQ(r.x, 350.0f);
    EXPECT_FLOAT_EQ(r.y, 250.0f);
    EXPECT_FLOAT_EQ(r.width, 100.0f);
    EXPECT_FLOAT_EQ(r.height, 100.0f);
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
    EXPECT_FLOAT_EQ(tris[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(tris[1].color.a, 0.25f);  // the group's alpha multiplies the image's own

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
    bar->GetComponent<RectTransform>()->SetSizeDelta({100, 100});
    bar->SetFillAmount(0.5f);
    auto tris = Triangles(UiDrawList::Build());
    ASSERT_EQ(tris.size(), 1u);
    float area = 0.0f;
    const auto& p = tris[0].points;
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
    scaler->scaleFactor = 2.0f;
    Text* label = UIFactory::CreateText("Label", canvas, "Coins: 5");
    label->fontSize = 20;
    label->SetColor(Color::Black());

    GameObject* view = UIFactory::CreateImage("View", canvas, {}, {100, 100})->gameObject();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = UIFactory::CreateImage("Content", view, {}, {100, 400})->gameObject();
    scroll->content = content->GetComponent<RectTransform>();

    Button* button = UIFactory::CreateButton("Buy", canvas);
    button->interactable = false;

    auto list = UiDrawList::Build();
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
    EXPECT_LT(tris.back().color.a, 1.0f);
    EXPECT_LT(tris.back().color.r, 1.0f);
}

// The window keeps one list and rebuilds it in place each frame: reused commands must carry nothing over
// from the frame before, whether the model grows, shrinks or changes kinds of commands.
TEST_F(UiDrawListTest, ASpriteWithoutAPictureShowsItsSwatchUnderTheImagesColour) {
    Resources::SetContentRoot(FixtureRoot());
    GameObject* canvas = UIFactory::CreateCanvas("Canvas");
    struct Case {
        std::shared_ptr<Sprite> sprite;
        Color expected;
    };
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
    const auto same = [](const std::vector<UiDrawCommand>& a, const std::vector<UiDrawCommand>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].kind != b[i].kind || a[i].points != b[i].points || a[i].color != b[i].color ||
                a[i].text != b[i].text || a[i].fontSize != b[i].fontSize || a[i].clip.x != b[i].clip.x ||
                a[i].clip.width != b[i].clip.width)
                return false;
        return true;
    };
    std::vector<UiDrawCommand> kept;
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
        UiDrawList::Build(kept);
        EXPECT_TRUE(same(kept, UiDrawList::Build()));
    }
}

}  // namespace
}  // namespace platform::testing
