// The world drawn by the GL renderer into an off-screen framebuffer (skipped where no off-screen OpenGL 3.3
// context can be made): which faces show, and when meshes are sent to the GPU.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/window/OffscreenTarget.h"
#include "tests/platform/core/RuntimeFixture.h"
#include "tests/platform/window/GlDriverAllocations.h"

namespace platform::testing {
namespace {

constexpr int kSize = 64;

class GlRendererTest : public RuntimeTest {
  protected:
    DriverAllocationsNotLeaks driver;  // for the whole test: it talks to the driver throughout

    void SetUp() override {
        std::string why;
        target = OffscreenTarget::Open(kSize, kSize, &why);
        if (!target) GTEST_SKIP() << why;
        Screen::SetSize(kSize, kSize);
        RenderSettings::Reset();
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->transform()->SetPosition({0, 0, -5});
        // Along the view: a face turned to the camera is fully lit, one turned away only by the ambient.
        GameObject::Create("Sun")->AddComponent<Light>();
    }

    void TearDown() override {
        target.reset();
        Screen::Reset();
    }

    // The centre pixel of a fresh frame.
    Color Centre() {
        target->Draw();
        return target->PixelAt(kSize / 2, kSize / 2);
    }

    MeshRenderer* Shape(PrimitiveType type, Color color) {
        auto* r = GameObject::Create("Shape")->AddComponent<MeshRenderer>();
        r->primitive = type;
        r->material()->SetColor(color);
        return r;
    }

    std::unique_ptr<OffscreenTarget> target;
    Camera* camera = nullptr;
};

void ExpectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 2.5f / 255.0f) << "red";
    EXPECT_NEAR(got.g, want.g, 2.5f / 255.0f) << "green";
    EXPECT_NEAR(got.b, want.b, 2.5f / 255.0f) << "blue";
}

Color Lit(Color c, float diffuse) {
    const Color a = RenderSettings::ambientLight;
    return {c.r * (a.r + diffuse), c.g * (a.g + diffuse), c.b * (a.b + diffuse), 1.0f};
}

// Only front faces are drawn for opaque surfaces, mirrored or not; a transparent one shows both faces. A
// glowing surface adds its emission after the light.
TEST_F(GlRendererTest, OpaqueSurfacesShowTheirFrontFacesAndGlassBoth) {
    const Color paint(0.4f, 0.3f, 0.2f, 1.0f);
    struct Case {
        const char* what;
        PrimitiveType type;
        Vector3 scale;
        float yaw;  // the quad faces -Z, the camera
        float alpha;
        bool drawn;
        float diffuse;
        Color glow = Color::Black();
    };
    const Case cases[] = {
        {"cube", PrimitiveType::Cube, {1, 1, 1}, 0, 1, true, 1},
        {"mirrored cube", PrimitiveType::Cube, {-1, 1, 1}, 0, 1, true, 1},
        {"sphere", PrimitiveType::Sphere, {1, 1, 1}, 0, 1, true, 1},
        {"quad from the front", PrimitiveType::Quad, {1, 1, 1}, 0, 1, true, 1},
        {"quad from behind", PrimitiveType::Quad, {1, 1, 1}, 180, 1, false, 0},
        {"glass quad from behind", PrimitiveType::Quad, {1, 1, 1}, 180, 0.5f, true, 0},
        {"glowing cube", PrimitiveType::Cube, {1, 1, 1}, 0, 1, true, 1, Color(0.1f, 0.2f, 0.05f)},
        {"glowing glass from behind", PrimitiveType::Quad, {1, 1, 1}, 180, 0.5f, true, 0, Color(0.2f, 0, 0)},
    };
    const Color sky = RenderSettings::skyColor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshRenderer* r = Shape(c.type, Color(paint.r, paint.g, paint.b, c.alpha));
        r->transform()->SetLocalScale(c.scale);
        r->transform()->SetRotation(Quaternion::Euler(0, c.yaw, 0));
        if (c.glow != Color::Black()) {
            r->material()->SetColor("_EmissionColor", c.glow);
            r->material()->EnableKeyword("_EMISSION");
        }
        const Color got = Centre();
        if (!c.drawn) {
            ExpectColor(got, sky);
        } else if (c.alpha < 1.0f) {
            // Blended over the sky; its lit side faces away from the camera.
            const Color surface = Lit(paint, c.diffuse) + c.glow;
            ExpectColor(got, Color::Lerp(sky, surface, c.alpha));
        } else {
            ExpectColor(got, Lit(paint, c.diffuse) + c.glow);
        }
        r->gameObject()->SetActive(false);
    }
}

// A mesh goes to the GPU the first time it is drawn, once for every object that shows it, and again only
// when it changes; the picture follows the change.
TEST_F(GlRendererTest, MeshesAreSentOnceAndAgainOnlyWhenChanged) {
    const Color paint(0.2f, 0.5f, 0.3f, 1.0f);
    Shape(PrimitiveType::Cube, paint)->transform()->SetPosition({-3, 0, 0});
    Shape(PrimitiveType::Cube, paint)->transform()->SetPosition({3, 0, 0});
    target->Draw();
    EXPECT_EQ(target->StaticVerticesUploaded(), PrimitiveMeshes::Get(PrimitiveType::Cube)->vertices.size());
    target->Draw();
    EXPECT_EQ(target->StaticVerticesUploaded(), 0u);

    // A triangle of its own, without normals (lit by its face), in front of the camera.
    auto triangle = std::make_shared<Mesh>("Triangle");
    triangle->vertices = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};
    triangle->triangles = {0, 1, 2};
    MeshRenderer* r = Shape(PrimitiveType::Mesh, paint);
    r->mesh = triangle;
    ExpectColor(Centre(), Lit(paint, 1));
    EXPECT_EQ(target->StaticVerticesUploaded(), 3u);
    ExpectColor(Centre(), Lit(paint, 1));
    EXPECT_EQ(target->StaticVerticesUploaded(), 0u);

    // Moved aside in place: the centre shows the sky once the change is marked.
    for (Vector3& v : triangle->vertices) v.x += 10.0f;
    triangle->MarkChanged();
    ExpectColor(Centre(), RenderSettings::skyColor);
    EXPECT_EQ(target->StaticVerticesUploaded(), 3u);
    // Grown to two triangles: the new size is noticed without a mark.
    triangle->vertices.push_back({-1, 1, 0});
    triangle->vertices.push_back({1, 1, 0});
    triangle->vertices.push_back({0, -1, 0});
    triangle->triangles.insert(triangle->triangles.end(), {3, 4, 5});
    ExpectColor(Centre(), Lit(paint, 1));
    EXPECT_EQ(target->StaticVerticesUploaded(), 6u);
}

}  // namespace
}  // namespace platform::testing
