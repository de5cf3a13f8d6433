// A UI figure drawn by the window's renderers, off-screen: the figure shows inside its rectangle, over the
// rectangle's own image, which shows around it, and the frame drawn into (an off-screen framebuffer here)
// gets the rest of the UI after the figure. Skipped where no off-screen OpenGL 3.3 context can be made.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/FigureView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIFactory.h"
#include "platform/window/OffscreenTarget.h"
#include "tests/platform/core/RuntimeFixture.h"
#include "tests/platform/window/GlDriverAllocations.h"

namespace platform::testing {
namespace {

class FigureDrawingTest : public RuntimeTest {
  protected:
    FigureDrawingTest() { Screen::SetSize(320, 240); }
    ~FigureDrawingTest() override { Screen::Reset(); }
};

TEST_F(FigureDrawingTest, TheFigureFillsItsRectangleOverItsImageAndUnderTheNextNode) {
    [[maybe_unused]] const DriverAllocationsNotLeaks driver;
    std::string why;
    auto target = OffscreenTarget::Open(320, 240, &why);
    if (!target) GTEST_SKIP() << why;

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    // Shining from behind the figure's camera, so the face it sees is lit.
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform()->SetRotation(Quaternion::Euler(30, 180, 0));
    GameObject* canvas = UIFactory::CreateCanvas("Screen");
    // A 120 x 120 rectangle in the middle of the screen: 100..220 across, 60..180 up.
    Image* preview = UIFactory::CreateImage("Preview", canvas, {}, {120, 120});
    preview->SetColor(Color::Blue());
    auto* view = preview->gameObject()->AddComponent<FigureView>();
    GameObject* figure = GameObject::Create("Figure");
    figure->transform()->SetParent(preview->transform(), false);
    auto* body = GameObject::Create("Body")->AddComponent<MeshRenderer>();
    body->transform()->SetParent(figure->transform(), false);
    body->transform()->SetLocalPosition({0, 0.9f, 0});
    body->material()->SetColor(Color::Red());
    view->figure = figure->transform();
    // A small green badge over the rectangle's lower left corner.
    UIFactory::CreateImage("Badge", preview->gameObject(), {-50, -50}, {20, 20})->SetColor(Color::Green());

    target->Draw();
    const Color centre = target->PixelAt(160, 120);
    EXPECT_GT(centre.r, 0.3f);
    EXPECT_LT(centre.g, 0.1f);
    EXPECT_LT(centre.b, 0.1f);
    EXPECT_EQ(target->PixelAt(205, 165), Color::Blue()) << "the image shows around the figure";
    EXPECT_EQ(target->PixelAt(110, 70), Color::Green()) << "drawn after the figure";
    EXPECT_NE(target->PixelAt(20, 20), Color::Red()) << "only inside the rectangle";

    // Without its figure the rectangle is its image alone.
    view->figure.Reset();
    target->Draw();
    EXPECT_EQ(target->PixelAt(160, 120), Color::Blue());
}

}  // namespace
}  // namespace platform::testing
