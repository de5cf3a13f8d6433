// A figure shown in a UI rectangle: the world leaves the figure out, the figure's own list holds only it in
// its own space, and the UI draws its rectangle in the node's place among the other commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/SceneDrawList.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/FigureView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIFactory.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

class FigureViewTest : public RuntimeTest {
  protected:
    FigureViewTest() {
        Screen::SetSize(800, 600);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->transform()->SetPosition({0, 0, -10});
        canvas = UIFactory::CreateCanvas("Screen");
        backdrop = UIFactory::CreateImage("Preview", canvas, {100, 50}, {200, 300});
        backdrop->SetColor(Color::Blue());
        view = backdrop->gameObject()->AddComponent<FigureView>();
        // The figure hangs below the screen, far from the origin and turned, as a screen's child may be.
        GameObject* figure = GameObject::Create("Figure");
        figure->transform()->SetParent(backdrop->transform(), false);
        figure->transform()->SetPosition({40, 7, -3});
        figure->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
        body = GameObject::Create("Body")->AddComponent<MeshRenderer>();
        body->transform()->SetParent(figure->transform(), false);
        body->transform()->SetLocalPosition({0, 1, 0});
        body->material()->SetColor(Color::Red());
        view->figure = figure->transform();
        // Something of the world, to tell the two lists apart.
        auto* ground = GameObject::Create("Ground")->AddComponent<MeshRenderer>();
        ground->material()->SetColor(Color::Green());
    }
    ~FigureViewTest() override { Screen::Reset(); }

    static bool HasColor(const SceneDrawList& list, Color c) {
        return std::any_of(list.objects.begin(), list.objects.end(),
                           [c](const DrawObject& o) { return o.color == c; });
    }

    Camera* camera = nullptr;
    GameObject* canvas = nullptr;
    Image* backdrop = nullptr;
    FigureView* view = nullptr;
    MeshRenderer* body = nullptr;
};

TEST_F(FigureViewTest, TheWorldLeavesTheFigureOutWhetherItsViewShowsOrNot) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        view->SetEnabled(shown);
        const SceneDrawList world = SceneDrawList::Build(*camera);
        EXPECT_EQ(world.renderersDrawn, 1);
        EXPECT_TRUE(HasColor(world, Color::Green()));
        EXPECT_FALSE(HasColor(world, Color::Red()));
    }
}

TEST_F(FigureViewTest, TheFiguresListHoldsOnlyTheFigureInItsOwnSpace) {
    SceneDrawList figure;
    SceneDrawList::BuildFigure(*view, figure);
    EXPECT_EQ(figure.renderersDrawn, 1);
    const auto cube = PrimitiveMeshes::Get(PrimitiveType::Cube);
    ASSERT_EQ(figure.opaque.size(), 1u);
    ASSERT_EQ(figure.opaque[0].mesh, cube.get());
    ASSERT_EQ(figure.objects.size(), 1u);
    // The unit cube one unit up the figure, wherever the figure stands and however it is turned.
    const DrawObject& o = figure.objects[0];
    EXPECT_EQ(o.color, Color::Red());
    for (const Vector3& corner : cube->vertices) {
        const Vector3 p = o.model.MultiplyPoint3x4(corner);
        EXPECT_NEAR(p.x, 0.0f, 0.5f + 1e-4f);
        EXPECT_NEAR(p.y, 1.0f, 0.5f + 1e-4f);
        EXPECT_NEAR(p.z, 0.0f, 0.5f + 1e-4f);
    }
    // The view's camera sees the cube ahead of it: in front of the near plane, inside the picture.
    const Matrix4x4 viewProj = view->Projection(200.0f / 300.0f) * view->FigureToView();
    const Vector4 clip = viewProj * Vector4(0, 1, 0, 1);
    ASSERT_GT(clip.w, 0.0f);
    EXPECT_LT(std::abs(clip.x / clip.w), 1.0f);
    EXPECT_LT(std::abs(clip.y / clip.w), 1.0f);

    // An inactive figure draws nothing.
    view->figure.Get()->gameObject()->SetActive(false);
    SceneDrawList::BuildFigure(*view, figure);
    EXPECT_TRUE(figure.opaque.empty());
    EXPECT_EQ(figure.renderersDrawn, 0);
}

TEST_F(FigureViewTest, TheRectangleDrawsOverItsNodesImageAndUnderWhatComesAfter) {
    Button* use = UIFactory::CreateButton("Use", backdrop->gameObject(), {0, -100}, {80, 40});
    use->GetComponent<Image>()->SetColor(Color::Yellow());
    const std::vector<UiDrawCommand> list = UiDrawList::Build();
    auto at = [&](auto pred) { return std::find_if(list.begin(), list.end(), pred) - list.begin(); };
    const auto figure = at([](const UiDrawCommand& c) { return c.kind == UiDrawCommand::Kind::Figure; });
    const auto behind = at([](const UiDrawCommand& c) { return c.color == Color::Blue(); });
    const auto over = at([](const UiDrawCommand& c) { return c.color == Color::Yellow(); });
    ASSERT_LT(figure, static_cast<std::ptrdiff_t>(list.size()));
    EXPECT_LT(behind, figure);
    EXPECT_LT(figure, over);
    const UiDrawCommand& cmd = list[static_cast<size_t>(figure)];
    EXPECT_EQ(cmd.figure, view);
    ASSERT_EQ(cmd.points.size(), 4u);
    // The node's rectangle: 200 x 300 centred 100, 50 off the screen's centre.
    EXPECT_NEAR(cmd.points[0].x, 400 + 100 - 100, 1e-3f);
    EXPECT_NEAR(cmd.points[0].y, 300 + 50 - 150, 1e-3f);
    EXPECT_NEAR(cmd.points[2].x, 400 + 100 + 100, 1e-3f);
    EXPECT_NEAR(cmd.points[2].y, 300 + 50 + 150, 1e-3f);

    // A view switched off, or without a figure, is only its image.
    auto hasFigure = [] {
        const auto again = UiDrawList::Build();
        return std::any_of(again.begin(), again.end(),
                           [](const UiDrawCommand& c) { return c.kind == UiDrawCommand::Kind::Figure; });
    };
    view->SetEnabled(false);
    EXPECT_FALSE(hasFigure());
    view->SetEnabled(true);
    view->figure.Reset();
    EXPECT_FALSE(hasFigure());
}

}  // namespace
}  // namespace platform::testing
