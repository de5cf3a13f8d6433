/*
 * Checks the data that rendering works from: materials and their per-renderer instances, line and
 * trail points, particle counts, debug shapes, primitive meshes and renderers declared in content
 * files. Components are created on game objects, changed through fields and setters, then read
 * back. Where behaviour depends on time, the fixture's rt is advanced by hand with Step and Run,
 * so ages and counts follow from the number of frames. Settings that matter at start-up, such as
 * playOnAwake, have to be in place before the first step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "tests/platform/core/RuntimeFixture.h"
#include "tests/platform/prefs/TempDirectory.h"

namespace platform::testing {
namespace {

using RenderDataTest = RuntimeTest;

TEST(MaterialTest, PropertiesKeywordsAndOffsetsReadBackAndMissingOnesReadZero) {
    Material m("Body");
    EXPECT_EQ(m.color(), Color::White());
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_FALSE(m.HasProperty("_Glow"));
    // An unset float and one set to zero read the same here; HasProperty is what tells them apart.
    EXPECT_EQ(m.GetFloat("_Glow"), 0.0f);
    // A missing colour reads as Clear, unlike the main colour, which starts out white.
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Clear());

    m.SetFloat("_Glow", 0.5f);
    m.SetFloat("_Glow", 0.75f);  // overwrites, does not add a second entry
    m.SetColor("_EmissionColor", Color::Red());
    m.SetVector("_Wind", {1, 2, 3, 4});
    m.SetMainTextureOffset({0.25f, 0.0f});
    // The overload without a name writes "_Color", just as SetMainTextureOffset writes to
    // "_MainTex"; the named getters below read both back.
    m.SetColor(Color::Blue());
    EXPECT_EQ(m.GetFloat("_Glow"), 0.75f);
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Red());
    EXPECT_EQ(m.GetVector("_Wind").w, 4.0f);
    EXPECT_EQ(m.GetTextureOffset("_MainTex").x, 0.25f);
    EXPECT_EQ(m.GetColor("_Color"), Color::Blue());
    EXPECT_TRUE(m.HasProperty("_Wind"));

    m.EnableKeyword("_EMISSION");
    // Keywords form a set, not a count: enabling twice leaves one entry, and a single
    // DisableKeyword removes it.
    m.EnableKeyword("_EMISSION");
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(m.shaderKeywords().size(), 1u);
    m.DisableKeyword("_EMISSION");
    // Disabling a keyword that was not enabled changes nothing and is not an error.
    m.DisableKeyword("_NOT_THERE");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(m.shaderKeywords().empty());
}

TEST_F(RenderDataTest, InstanceMaterialIsACopyThatLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Coin");
    shared->SetColor(Color::Yellow());
    shared->EnableKeyword("_EMISSION");
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first material() call copies the shared asset and puts the copy in the renderer's slot,
    // so from here on a->sharedMaterial() returns the copy as well, while b still holds the
    // original.
    Material* own = a->material();
    EXPECT_EQ(a->material(), own);  // made once
    EXPECT_NE(own, shared.get());
    EXPECT_NE(own->GetInstanceID(), shared->GetInstanceID());
    EXPECT_EQ(own->name(), "Coin (Instance)");
    EXPECT_EQ(own->color(), Color::Yellow());
    EXPECT_TRUE(own->IsKeywordEnabled("_EMISSION"));

    own->SetColor(Color::Red());
    EXPECT_EQ(shared->color(), Color::Yellow());
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(a->sharedMaterial().get(), own);

    // Changing the shared asset shows on every renderer still holding it.
    shared->SetFloat("_Glow", 1.0f);
    EXPECT_EQ(b->sharedMaterial()->GetFloat("_Glow"), 1.0f);
    // The copy was taken before this float was set, so later edits to the asset do not reach it.
    EXPECT_EQ(own->GetFloat("_Glow"), 0.0f);

    // Assigning a shared material drops the instance; the next material() copies the new asset.
    a->SetSharedMaterial(shared);
    // The renderer has let go of the instance that own points to, so own is not used from here on.
    EXPECT_EQ(a->sharedMaterial(), shared);
    EXPECT_NE(a->material(), shared.get());

    // A renderer without any material still gets one to change.
    auto* c = GameObject::Create("C")->AddComponent<LineRenderer>();
    EXPECT_EQ(c->sharedMaterial(), nullptr);
    // Calling material() is what creates the material. ASSERT is used because the next line
    // dereferences the result.
    ASSERT_NE(c->material(), nullptr);
    c->material()->SetMainTextureOffset({0.5f, 0});
    // The new material fills the renderer's slot, so the offset set through material() is visible
    // through sharedMaterial() too.
    EXPECT_EQ(c->sharedMaterial()->mainTextureOffset().x, 0.5f);
}

// Cloning has to carry over the look of the original's instance without sharing that instance for
// writing. If both renderers treated the same object as their own, painting the copy red would
// turn the original red as well.
TEST_F(RenderDataTest, ClonedRendererGetsItsOwnInstanceRatherThanTheOriginals) {
    auto shared = std::make_shared<Material>("Skin");
    auto* original = GameObject::Create("Original")->AddComponent<MeshRenderer>();
    original->SetSharedMaterial(shared);
    original->material()->SetColor(Color::Green());
    GameObject* clone = Instantiate(original->gameObject());
    auto* copy = clone->GetComponent<MeshRenderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sharedMaterial()->color(), Color::Green());
    copy->material()->SetColor(Color::Red());
    EXPECT_EQ(original->material()->color(), Color::Green());
}

TEST(LineRendererTest, PositionsCountsAndLoop) {
    // This test does not derive from the fixture that supplies rt, so it makes its own Runtime
    // before creating any object.
    Runtime rt;
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    line->SetPosition(2, {1, 1, 0});
    line->SetPosition(3, {9, 9, 9});  // out of range: ignored
    line->SetPosition(-1, {9, 9, 9});
    // SetPosition never grows the line: the write to index 3 of a three-point line leaves the
    // count at 3.
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(2), Vector3(1, 1, 0));
    // Reading past the end yields zero instead of failing.
    EXPECT_EQ(line->GetPosition(7), Vector3::Zero());
    EXPECT_EQ(line->WorldPoints().size(), 3u);
    line->loop = true;
    auto looped = line->WorldPoints();
    // A loop is closed by repeating the first point at the end, so three positions give four world
    // points.
    ASSERT_EQ(looped.size(), 4u);
    EXPECT_EQ(looped.back(), Vector3::Zero());

    // Local positions follow the object.
    line->useWorldSpace = false;
    line->loop = false;
    line->transform()->SetPosition({0, 5, 0});
    // The stored point (1, 0, 0) plus the object's position (0, 5, 0) gives (1, 5, 0).
    EXPECT_EQ(line->WorldPoints()[1], Vector3(1, 5, 0));

    line->SetPositionCount(1);
    EXPECT_EQ(line->positionCount(), 1);
    // Negative counts are clamped to an empty line.
    line->SetPositionCount(-2);
    EXPECT_EQ(line->positionCount(), 0);

    line->startWidth = 1.0f;
    line->endWidth = 0.0f;
    line->widthMultiplier = 2.0f;
    // Width runs linearly from start to end and is then multiplied: (1 + (0 - 1) * 0.25) * 2 =
    // 1.5.
    EXPECT_FLOAT_EQ(line->WidthAt(0.25f), 1.5f);
}

TEST_F(RenderDataTest, TrailKeepsRecentPointsAndClears) {
    auto* trail = GameObject::Create("Trail")->AddComponent<TrailRenderer>();
    trail->time = 0.1f;
    trail->minVertexDistance = 0.5f;
    rt.Step();
    // The first step records a point where the object stands, with no movement needed.
    EXPECT_EQ(trail->positionCount(), 1);
    trail->transform()->SetPosition({0.2f, 0, 0});  // too close: no new point
    rt.Step();
    EXPECT_EQ(trail->positionCount(), 1);
    for (int i = 1; i <= 3; ++i) {
        // Each move is at least 0.8 from the last recorded point, above minVertexDistance, so
        // every step adds one: the origin plus x = 1, 2 and 3.
        trail->transform()->SetPosition({static_cast<float>(i), 0, 0});
        rt.Step();
    }
    // 0.1 s at 60 frames per second keeps about six frames of points; all four are recent.
    EXPECT_EQ(trail->positionCount(), 4);
    trail->emitting = false;
    // Ten frames at 60 per second are about 0.167 s, longer than the 0.1 s a point lives.
    rt.Run(10);
    EXPECT_EQ(trail->positionCount(), 0);  // aged out without new ones
    trail->emitting = true;
    // With no earlier point to measure the distance from, a point is recorded although the object
    // has not moved.
    rt.Step();
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderDataTest, ParticleCountsFollowEmissionLifetimeAndStop) {
    auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // This has to be cleared before the first step, which is when the system would otherwise start
    // itself.
    ps->playOnAwake = false;
    ps->rateOverTime = 60.0f;  // one a frame
    ps->startLifetime = 0.5f;
    ps->duration = 1.0f;
    ps->loop = false;
    rt.Step();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Emit(5);  // bursts work while stopped
    EXPECT_EQ(ps->particleCount(), 5);
    // Removes the burst so that its five particles do not disturb the counts below.
    ps->Clear();

    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    rt.Run(20);
    // The tolerance of one allows for an emission or expiry landing a frame early or late through
    // rounding of the summed frame times.
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    rt.Run(40);  // lifetime 0.5 s: about 30 alive at once
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    rt.Run(10);  // past the duration: emission ended, the rest ages out
    EXPECT_FALSE(ps->isEmitting());
    // When emission ends by itself, isPlaying stays true until the last particle is gone. At frame
    // 70 those emitted after about frame 40 are still alive; by frame 110 even the youngest, from
    // about frame 60, has passed its 30 frames.
    EXPECT_TRUE(ps->isPlaying());
    rt.Run(40);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());

    ps->loop = true;
    ps->Play();
    // 120 frames are 2 s, twice the duration.
    rt.Run(120);  // looping keeps emitting past the duration
    EXPECT_TRUE(ps->isEmitting());
    ps->Stop();
    // An explicit Stop ends playing at once even though particles are still alive, unlike the
    // natural end above. Stop(true) removes those particles too.
    EXPECT_FALSE(ps->isPlaying());
    const int alive = ps->particleCount();
    EXPECT_GT(alive, 0);
    rt.Step();
    EXPECT_LE(ps->particleCount(), alive);  // no new ones after Stop
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->maxParticles = 3;
    // maxParticles also limits bursts: ten are asked for and three are made.
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(RenderDataTest, PlayOnAwakeStartsTheSystemUnlessCodeStoppedItFirst) {
    auto* a = GameObject::Create("A")->AddComponent<ParticleSystem>();
    auto* b = GameObject::Create("B")->AddComponent<ParticleSystem>();
    // Nothing is playing yet, so this Stop has to be remembered until the first step, where it
    // cancels the automatic start.
    b->Stop();
    rt.Step();
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
}

TEST(DebugDrawTest, ReachesListenersOnlyWhileTheyListen) {
    std::vector<DebugDraw::Shape> seen;
    DebugDraw::Line({0, 0, 0}, {1, 0, 0});  // nobody listens: nothing happens
    // The listener holds a reference to seen, so it must be removed before seen goes out of scope.
    const uint32_t id = DebugDraw::AddListener([&](const DebugDraw::Shape& s) { seen.push_back(s); });
    DebugDraw::Line({0, 0, 0}, {1, 0, 0}, Color::Red());
    DebugDraw::Sphere({0, 1, 0}, 0.5f);
    DebugDraw::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f);
    DebugDraw::RemoveListener(id);
    DebugDraw::Line({0, 0, 0}, {1, 0, 0});
    EXPECT_FALSE(DebugDraw::HasListeners());
    // Of the five draw calls only the three made between AddListener and RemoveListener arrive.
    // ASSERT guards the indexing below.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, DebugDraw::Kind::Line);
    EXPECT_EQ(seen[0].color, Color::Red());
    EXPECT_EQ(seen[2].kind, DebugDraw::Kind::Capsule);

    // Outlines are point pairs lying on the shape.
    for (const Vector3& p : DebugDraw::Outline(seen[1], 12))
        EXPECT_NEAR((p - Vector3(0, 1, 0)).Magnitude(), 0.5f, 1e-4f);
    const auto capsule = DebugDraw::Outline(seen[2], 12);
    EXPECT_EQ(capsule.size() % 2, 0u);
    for (const Vector3& p : capsule) {
        // Clamping y to 0..2 finds the nearest point on the capsule's axis. A point at y = 2.3 is
        // measured from (0, 2, 0), the centre of the top cap, and one at y = 1 from the axis
        // beside it; both must be 0.5 away.
        const float y = p.y < 0.0f ? 0.0f : (p.y > 2.0f ? 2.0f : p.y);
        EXPECT_NEAR((p - Vector3(0, y, 0)).Magnitude(), 0.5f, 1e-4f);
    }
}

TEST(PrimitiveMeshesTest, EveryShapeIsValidAndHasItsUsualSize) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    // Sizes are full extents, not half extents. The plane is flat in y and the quad in z, so those
    // extents are zero.
    const std::vector<Case> cases = {
        {PrimitiveType::Cube, {1, 1, 1}},    {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Capsule, {1, 2, 1}}, {PrimitiveType::Cylinder, {1, 2, 1}},
        {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}}};
    for (const Case& c : cases) {
        auto mesh = PrimitiveMeshes::Get(c.type);
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(mesh->IsValid()) << mesh->name();
        EXPECT_FALSE(mesh->triangles.empty()) << mesh->name();
        const Vector3 size = mesh->bounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << mesh->name();
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << mesh->name();
        EXPECT_NEAR(size.z, c.size.z, 1e-3f) << mesh->name();
        // A second Get returns the same object, so an edit to a primitive's mesh would show
        // wherever that primitive is used.
        EXPECT_EQ(PrimitiveMeshes::Get(c.type), mesh);  // shared
    }
    // This value names no built-in shape; it tells a renderer to draw its own mesh field, as
    // below.
    EXPECT_EQ(PrimitiveMeshes::Get(PrimitiveType::Mesh), nullptr);

    Runtime rt;
    auto* r = GameObject::Create("M")->AddComponent<MeshRenderer>();
    r->primitive = PrimitiveType::Mesh;
    EXPECT_EQ(r->drawnMesh(), nullptr);
    r->mesh = std::make_shared<Mesh>();
    r->mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
    // Two vertices allow indices 0 and 1 only.
    r->mesh->triangles = {0, 1, 2};  // index out of range: not drawn
    EXPECT_EQ(r->drawnMesh(), nullptr);
    r->mesh->vertices.push_back({0, 1, 0});
    // Adding the third vertex makes index 2 valid with no other call, so drawnMesh has to judge
    // the mesh as it is now and not remember an earlier answer.
    EXPECT_NE(r->drawnMesh(), nullptr);
}

TEST_F(RenderDataTest, ContentDeclaresRenderersWithSharedMaterialRecords) {
    TempDirectory dir;
    std::filesystem::create_directories(dir / "Materials");
    std::filesystem::create_directories(dir / "Prefabs");
    // The files have to exist before anything is loaded. The prefab below refers to this record by
    // its path without the extension.
    WriteBytes(dir / "Materials/Gold.json",
               R"({"type": "Material", "fields": {"color": "#FFCC00FF", "keywords": ["_EMISSION"],
                   "floats": [{"name": "_Glossiness", "value": 0.5}]}})");
    WriteBytes(dir / "Prefabs/Coin.json",
               R"({"name": "Coin", "children": [
                   {"name": "Body", "components": [{"type": "MeshRenderer", "fields": {"primitive": 2,
                     "sharedMaterials": [{"record": "Materials/Gold"}], "sortingOrder": 3}}]},
                   {"name": "Line", "components": [{"type": "LineRenderer", "fields": {
                     "positions": [[0, 0, 0], [0, 1, 0]], "loop": true, "startColor": "#FF0000FF"}}]},
                   {"name": "Sparks", "components": [{"type": "ParticleSystem", "enabled": false,
                     "fields": {"duration": 3, "loop": false, "rateOverTime": 4}}]}]})");
    // The content root is shared by the whole process, so it is put back at the end of the test.
    Resources::SetContentRoot(dir.Path());
    GameObject* a = Instantiate(Resources::LoadTemplate("Prefabs/Coin"));
    GameObject* b = Instantiate(Resources::LoadTemplate("Prefabs/Coin"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    auto* ra = a->transform()->Find("Body")->gameObject()->GetComponent<MeshRenderer>();
    auto* rb = b->transform()->Find("Body")->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_NE(ra->sharedMaterial(), nullptr);
    EXPECT_EQ(ra->sharedMaterial(), rb->sharedMaterial());  // one object per record
    // The prefab stores the enum as a number; 2 is Cylinder.
    EXPECT_EQ(ra->primitive, PrimitiveType::Cylinder);
    EXPECT_EQ(ra->sortingOrder, 3);
    // In #FFCC00FF the green byte CC is 204, and 204 / 255 = 0.8.
    EXPECT_EQ(ra->sharedMaterial()->color(), Color(1.0f, 0.8f, 0.0f, 1.0f));
    EXPECT_TRUE(ra->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(ra->sharedMaterial()->GetFloat("_Glossiness"), 0.5f);
    ra->material()->SetColor(Color::Red());
    // ra now has its own instance, so the record's material that rb holds keeps its gold colour.
    EXPECT_EQ(rb->sharedMaterial()->color(), Color(1.0f, 0.8f, 0.0f, 1.0f));

    auto* line = a->transform()->Find("Line")->gameObject()->GetComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_TRUE(line->loop);
    EXPECT_EQ(line->startColor, Color::Red());
    auto* ps = a->transform()->Find("Sparks")->gameObject()->GetComponent<ParticleSystem>();
    // "enabled" sits beside "fields" in the file because it belongs to the component itself, not
    // to its particle settings.
    EXPECT_FALSE(ps->enabled());
    EXPECT_EQ(ps->duration, 3.0f);
    EXPECT_FALSE(ps->loop);
    Resources::SetContentRoot(ZOV_CONTENT_DIR);
}

}  // namespace
}  // namespace platform::testing
