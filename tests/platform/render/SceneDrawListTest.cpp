#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/SceneDrawList.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Camera.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

class SceneDrawListTest : public RuntimeTest {
  protected:
    SceneDrawListTest() {
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->transform()->SetPosition({0, 0, -10});
    }
    Camera* camera = nullptr;
};

TEST_F(SceneDrawListTest, OnlyVisibleRenderersAreDrawnInWorldSpace) {
    auto* cube = GameObject::Create("Cube")->AddComponent<MeshRenderer>();
    cube->transform()->SetPosition({5, 0, 0});
    cube->material()->SetColor(Color::Red());
    auto* off = GameObject::Create("Off")->AddComponent<MeshRenderer>();
    off->SetEnabled(false);
    GameObject* inactive = GameObject::Create("Inactive");
    inactive->AddComponent<MeshRenderer>();
    inactive->SetActive(false);

    SceneDrawList list = SceneDrawList::Build(*camera);
    EXPECT_EQ(list.renderersDrawn, 1);
    const auto cubeMesh = PrimitiveMeshes::Get(PrimitiveType::Cube);
    ASSERT_EQ(list.opaque.size(), cubeMesh->triangles.size());
    for (const DrawVertex& v : list.opaque) {
        EXPECT_NEAR(v.position.x, 5.0f, 0.5f + 1e-4f);
        EXPECT_EQ(v.color, Color::Red());
        EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f);  // lit
    }
    EXPECT_TRUE(list.transparent.empty());
}

TEST_F(SceneDrawListTest, TransparentAndUnlitRenderersSortByOrderThenFarToNear) {
    auto* glass = GameObject::Create("Glass")->AddComponent<MeshRenderer>();
    glass->material()->SetColor(Color(0, 0, 1, 0.5f));
    glass->transform()->SetPosition({0, 0, 0});
    glass->sortingOrder = 1;
    auto* far = GameObject::Create("Far")->AddComponent<SpriteRenderer>();
    far->SetSprite(Sprite::Create("Dot", {100, 100}));
    far->color = Color::Green();
    far->transform()->SetPosition({0, 0, 20});
    auto* near = GameObject::Create("Near")->AddComponent<SpriteRenderer>();
    near->SetSprite(Sprite::Create("Dot", {100, 100}));
    near->color = Color::Yellow();
    near->transform()->SetPosition({0, 0, 5});
    GameObject::Create("Empty")->AddComponent<SpriteRenderer>();  // no sprite: nothing

    SceneDrawList list = SceneDrawList::Build(*camera);
    EXPECT_EQ(list.renderersDrawn, 3);
    EXPECT_TRUE(list.opaque.empty());
    const size_t quad = 6;
    ASSERT_GE(list.transparent.size(), 2 * quad);
    EXPECT_EQ(list.transparent[0].color, Color::Green());  // order 0, farther
    EXPECT_EQ(list.transparent[quad].color, Color::Yellow());
    EXPECT_EQ(list.transparent.back().color, Color(0, 0, 1, 0.5f));  // higher order last
    EXPECT_EQ(list.transparent[0].normal, Vector3::Zero());          // unlit
    // A 100-pixel sprite is one unit wide at 100 pixels per unit.
    float x0 = 1e9f, x1 = -1e9f;
    for (size_t i = 0; i < quad; ++i) {
        x0 = std::min(x0, list.transparent[i].position.x);
        x1 = std::max(x1, list.transparent[i].position.x);
    }
    EXPECT_NEAR(x1 - x0, 1.0f, 1e-4f);
}

TEST_F(SceneDrawListTest, LinesParticlesAndTheLight) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line->loop = true;
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    sparks->Emit(4);
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->color = Color::Yellow();
    sun->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // straight down

    SceneDrawList list = SceneDrawList::Build(*camera);
    // Loop of three points: three segments, one quad each, plus one quad per particle.
    EXPECT_EQ(list.transparent.size(), (3 + 4) * 6u);
    EXPECT_NEAR(list.lightDirection.y, -1.0f, 1e-4f);
    EXPECT_EQ(list.lightColor, Color::Yellow());
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

// The drawing pass honours a material's mode and the characters' dissolve amount.
TEST_F(SceneDrawListTest, RenderQueueAndDissolveDecideHowASurfaceIsDrawn) {
    struct Case {
        int queue;
        float alpha;
        float dissolve;  // < 0: no dissolve property
        bool opaque, transparent;
        float drawnAlpha;
    };
    const Case cases[] = {
        {-1, 1.0f, -1, true, false, 1.0f},    // by alpha: solid
        {-1, 0.5f, -1, false, true, 0.5f},    // by alpha: blended
        {2000, 0.3f, -1, true, false, 1.0f},  // opaque mode ignores alpha
        {3000, 1.0f, -1, false, true, 1.0f},  // transparent mode blends even when solid
        {3000, 1.0f, 0.25f, false, true, 0.75f},
        {3000, 1.0f, 1.0f, false, false, 0},  // fully dissolved: nothing drawn
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Surface");
        auto* r = go->AddComponent<MeshRenderer>();
        Material* m = r->material();
        m->SetColor(Color(1, 1, 1, c.alpha));
        m->SetRenderQueue(c.queue);
        if (c.dissolve >= 0) m->SetFloat(Material::kDissolveValue, c.dissolve);
        const SceneDrawList list = SceneDrawList::Build(*camera);
        EXPECT_EQ(!list.opaque.empty(), c.opaque) << c.queue << " " << c.alpha << " " << c.dissolve;
        EXPECT_EQ(!list.transparent.empty(), c.transparent) << c.queue << " " << c.alpha << " " << c.dissolve;
        const auto& drawn = c.opaque ? list.opaque : list.transparent;
        if (!drawn.empty()) {
            EXPECT_FLOAT_EQ(drawn.front().color.a, c.drawnAlpha);
        }
        go->SetActive(false);
    }
    // The instance copy keeps the mode.
    Material shared;
    shared.SetRenderQueue(3000);
    EXPECT_EQ(Material::InstanceOf(shared)->renderQueue(), 3000);
}

// A renderer's own colours cover its material's; emission is drawn only where the material turns it on.
TEST_F(SceneDrawListTest, PropertyBlocksAndEmissionReachTheVertices) {
    auto glow = std::make_shared<Material>("Glow");
    glow->SetColor(Color::Gray());
    glow->SetColor("_EmissionColor", Color(0.2f, 0.4f, 0.6f));
    glow->EnableKeyword("_EMISSION");
    auto dull = std::make_shared<Material>("Dull");
    dull->SetColor("_EmissionColor", Color::White());  // set, but emission is off
    struct Case {
        const char* what;
        std::shared_ptr<Material> material;
        bool block;
        Color color;
        Vector3 emission;
    };
    const Case cases[] = {
        {"the material's emission", glow, false, Color::Gray(), {0.2f, 0.4f, 0.6f}},
        {"the block's emission and colour", glow, true, Color::Red(), {3, 0, 0}},
        {"emission off", dull, false, Color::White(), Vector3::Zero()},
        {"emission off, block ignored for it", dull, true, Color::Red(), Vector3::Zero()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = GameObject::Create("Lamp");
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(c.material);
        if (c.block) {
            MaterialPropertyBlock block;
            r->GetPropertyBlock(block);
            EXPECT_TRUE(block.isEmpty());
            block.SetColor("_EmissionColor", Color(3, 0, 0));
            block.SetColor(Shader::PropertyToID("_Color"), Color::Red());
            r->SetPropertyBlock(block);
        }
        const SceneDrawList list = SceneDrawList::Build(*camera);
        ASSERT_FALSE(list.opaque.empty());
        for (const DrawVertex& v : list.opaque) {
            EXPECT_EQ(v.color, c.color);
            EXPECT_EQ(v.emission, c.emission);
        }
        EXPECT_EQ(c.material->GetColor("_EmissionColor"),
                  c.material == glow ? Color(0.2f, 0.4f, 0.6f) : Color::White())
            << "the shared material is left alone";
        Destroy(go);
        rt.Step();
    }
    // Reading a block out and writing it back keeps its values; the same id names the same property.
    MaterialPropertyBlock a;
    a.SetColor("_EmissionColor", Color::Blue());
    a.SetColor("_EmissionColor", Color::Green());
    EXPECT_EQ(a.GetColor(Shader::PropertyToID("_EmissionColor")), Color::Green());
    EXPECT_EQ(a.GetColor("_Missing"), Color::Clear());
    EXPECT_EQ(Shader::PropertyName(Shader::PropertyToID("_EmissionColor")), "_EmissionColor");
    EXPECT_EQ(Shader::PropertyName(-1), "");
}

// The window rebuilds one kept list each frame; it must equal a fresh build whatever changed since.
TEST_F(SceneDrawListTest, AListRebuiltInPlaceMatchesAFreshOne) {
    auto* cube = GameObject::Create("Cube")->AddComponent<MeshRenderer>();
    auto* glass = GameObject::Create("Glass")->AddComponent<MeshRenderer>();
    glass->material()->SetColor(Color(0, 0, 1, 0.5f));
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    const auto same = [](const std::vector<DrawVertex>& a, const std::vector<DrawVertex>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!(a[i].position == b[i].position) || !(a[i].normal == b[i].normal) ||
                a[i].color != b[i].color)
                return false;
        return true;
    };
    SceneDrawList kept;
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        if (step == 1) cube->gameObject()->SetActive(false);  // fewer opaque vertices
        if (step == 2) glass->transform()->SetPosition({0, 0, 30});
        SceneDrawList::Build(*camera, kept);
        const SceneDrawList fresh = SceneDrawList::Build(*camera);
        EXPECT_TRUE(same(kept.opaque, fresh.opaque));
        EXPECT_TRUE(same(kept.transparent, fresh.transparent));
        EXPECT_EQ(kept.renderersDrawn, fresh.renderersDrawn);
    }
    EXPECT_TRUE(kept.opaque.empty());
}

}  // namespace
}  // namespace platform::testing
