/*
 * Checks the list of draws that SceneDrawList::Build makes from the live scene for one camera. The
 * tests set up renderers, build the list, and read its opaque groups and transparent entries,
 * which point by index into the list's arrays of objects and vertices. Where the result depends on
 * what the GPU does with a mesh, WorldCorners and WorldNormal repeat that work on the CPU from the
 * object's matrices. Build looks at the whole scene, so a test that builds once per case switches
 * off or destroys its object before the next case.
 */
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
#include "platform/ui/Screen.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

// Supplies the camera that each list is built for. It stands at z = -10 and keeps its starting
// rotation, so an object with a larger z is farther away: one at z = 20 is 30 units off, one at z
// = 5 is 15 units off.
class SceneDrawListTest : public RuntimeTest {
  protected:
    SceneDrawListTest() {
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->transform()->SetPosition({0, 0, -10});
    }
    // Set by the constructor and passed to Build by reference; the winding test also moves and
    // turns it between builds.
    Camera* camera = nullptr;
};

// What the GPU makes of a drawn object's mesh: its corners in world space and its normals in world space.
std::vector<Vector3> WorldCorners(const Mesh& mesh, const DrawObject& o) {
    // Holds one point per triangle index, not per vertex, so a vertex shared by two triangles
    // appears twice. Entry i here belongs to mesh.triangles[i], and callers step through both by
    // three with the same i.
    std::vector<Vector3> out;
    for (int i : mesh.triangles)
        out.push_back(o.model.MultiplyPoint3x4(mesh.vertices[static_cast<size_t>(i)]));
    return out;
}
// Goes through the object's separate normal matrix, because the model matrix would tilt normals
// under uneven scale. The result is brought to length 1, since callers subtract it from another
// unit vector or use its dot product as a cosine.
Vector3 WorldNormal(const DrawObject& o, Vector3 n) {
    return o.normal.MultiplyVector(n).Normalized();
}

// A renderer can be hidden in two ways, by its own switch or by its inactive object, and neither
// kind may be counted or leave an entry.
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
    // The sizes are asserted rather than expected because the lines below index into these arrays,
    // and going on after a wrong size could read past their end.
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].mesh, cubeMesh.get());
    ASSERT_EQ(list.opaque[0].objectCount, 1u);
    ASSERT_EQ(list.objects.size(), 1u);
    // A group does not hold its objects; it gives the index of its first one in list.objects and a
    // count.
    const DrawObject& o = list.objects[list.opaque[0].firstObject];
    EXPECT_EQ(o.color, Color::Red());
    // The unit cube around x = 5 has its corners at 4.5 and 5.5, each 0.5 from the centre. Corners
    // left in object space would lie at -0.5 and 0.5 and fail.
    for (const Vector3& p : WorldCorners(*cubeMesh, o)) EXPECT_NEAR(p.x, 5.0f, 0.5f + 1e-4f);
    EXPECT_TRUE(list.transparent.empty());
    // A mesh draw refers to the mesh itself, so it adds nothing here; this array holds geometry
    // made during the build, such as the quads of sprites, lines and particles.
    EXPECT_TRUE(list.vertices.empty());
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
    // Two triangles of three corners each. The two sprites give 12 vertices in all, while the
    // glass cube gives none because it is drawn from its mesh.
    const uint32_t quad = 6;
    ASSERT_EQ(list.transparent.size(), 3u);
    ASSERT_EQ(list.vertices.size(), 2 * quad);
    // Order 0, farther first; the higher order last.
    EXPECT_EQ(list.transparent[0].mesh, nullptr);
    // A null mesh means the draw's geometry is a run of list.vertices, given by firstVertex and
    // vertexCount.
    EXPECT_EQ(list.transparent[0].vertexCount, quad);
    EXPECT_EQ(list.vertices[list.transparent[0].firstVertex].color, Color::Green());
    EXPECT_EQ(list.vertices[list.transparent[1].firstVertex].color, Color::Yellow());
    EXPECT_EQ(list.transparent[2].mesh, PrimitiveMeshes::Get(PrimitiveType::Cube).get());
    // For a mesh draw the object field is an index into list.objects. Reading it through at()
    // turns a bad index into an exception instead of a stray read.
    EXPECT_EQ(list.objects.at(list.transparent[2].object).color, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(list.vertices[0].normal, Vector3::Zero());  // unlit
    // A 100-pixel sprite is one unit wide at 100 pixels per unit.
    float x0 = 1e9f, x1 = -1e9f;
    // The first six vertices are one sprite's quad. Both sprites are 100 pixels wide, so the
    // result is the same whichever of them was written first.
    for (size_t i = 0; i < quad; ++i) {
        x0 = std::min(x0, list.vertices[i].position.x);
        x1 = std::max(x1, list.vertices[i].position.x);
    }
    EXPECT_NEAR(x1 - x0, 1.0f, 1e-4f);
}

TEST_F(SceneDrawListTest, LinesParticlesAndTheLight) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    // Adds the segment from (1, 1, 0) back to (0, 0, 0), the third of the three counted below.
    line->loop = true;
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // The vertex count below leaves room for exactly the four particles emitted by hand; any that
    // the system started by itself would add six vertices each.
    sparks->playOnAwake = false;
    sparks->Emit(4);
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->color = Color::Yellow();
    sun->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // straight down

    SceneDrawList list = SceneDrawList::Build(*camera);
    // Loop of three points: three segments, one quad each, plus one quad per particle.
    EXPECT_EQ(list.transparent.size(), 2u);
    // The line and the particle system take one draw each, however many quads they hold: 3
    // segments and 4 particles make 7 quads, or 42 vertices.
    EXPECT_EQ(list.vertices.size(), (3 + 4) * 6u);
    // The light shines along its object's forward axis. Turning +z by 90 degrees about x gives (0,
    // -1, 0).
    EXPECT_NEAR(list.lightDirection.y, -1.0f, 1e-4f);
    EXPECT_EQ(list.lightColor, Color::Yellow());
}

// The drawing pass honours a material's mode and the characters' dissolve amount.
TEST_F(SceneDrawListTest, RenderQueueAndDissolveDecideHowASurfaceIsDrawn) {
    // At most one of the two flags is true in a row. When both are false there is no object to
    // look at, so drawnAlpha is not read.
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
        // The rows with -1 leave the property unset on their material. Where it is set, it takes
        // its share away from the alpha: a solid surface at 0.25 is drawn with 0.75, and at 1
        // nothing remains to draw.
        if (c.dissolve >= 0) m->SetFloat(Material::kDissolveValue, c.dissolve);
        const SceneDrawList list = SceneDrawList::Build(*camera);
        EXPECT_EQ(!list.opaque.empty(), c.opaque) << c.queue << " " << c.alpha << " " << c.dissolve;
        EXPECT_EQ(!list.transparent.empty(), c.transparent) << c.queue << " " << c.alpha << " " << c.dissolve;
        if (c.opaque || c.transparent) {
            ASSERT_EQ(list.objects.size(), 1u);
            EXPECT_FLOAT_EQ(list.objects[0].color.a, c.drawnAlpha);
        }
        // An active surface would turn up again in the next row's list, which must hold at most
        // one object.
        go->SetActive(false);
    }
    // The instance copy keeps the mode.
    Material shared;
    shared.SetRenderQueue(3000);
    EXPECT_EQ(Material::InstanceOf(shared)->renderQueue(), 3000);
}

// Opaque meshes go in one draw per mesh (and per mirroring): each group's objects are consecutive, in scene
// order, so the GPU finds an instance's data at the group's first object plus the instance number.
TEST_F(SceneDrawListTest, OpaqueMeshesAreGroupedByMeshWithTheirObjectsInSceneOrder) {
    // The two shapes alternate, so scene order and group order differ. Each object's x is its
    // place in the scene: cubes get 0, 2 and 4, spheres 1 and 3, and the mirrored cube 5.
    const PrimitiveType types[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cube,
                                   PrimitiveType::Sphere, PrimitiveType::Cube};
    float x = 0.0f;
    for (PrimitiveType type : types) {
        auto* r = GameObject::Create("Shape")->AddComponent<MeshRenderer>();
        r->primitive = type;
        r->transform()->SetPosition({x, 0, 0});
        x += 1.0f;
    }
    // A mirrored cube winds the other way on screen: a group of its own.
    auto* mirrored = GameObject::Create("Mirrored")->AddComponent<MeshRenderer>();
    mirrored->transform()->SetPosition({x, 0, 0});
    // An odd number of negative factors mirrors an object; with two of them the winding would stay
    // as it was.
    mirrored->transform()->SetLocalScale({-1, 1, 1});

    const SceneDrawList list = SceneDrawList::Build(*camera);
    ASSERT_EQ(list.objects.size(), 6u);
    ASSERT_EQ(list.opaque.size(), 3u);
    // The sum of the group sizes so far. Each group must start exactly there, and the sum must end
    // at the object count, so the groups cover the array with no gap and no overlap.
    uint32_t next = 0;
    std::vector<std::vector<float>> xs;
    for (const MeshBatch& b : list.opaque) {
        EXPECT_EQ(b.firstObject, next);
        next += b.objectCount;
        // Each group is read back as the x positions of its objects, taken from the translation in
        // the last column of the model matrix.
        xs.emplace_back();
        for (uint32_t i = 0; i < b.objectCount; ++i)
            xs.back().push_back(list.objects[b.firstObject + i].model.GetColumn(3).x);
    }
    EXPECT_EQ(next, list.objects.size());
    const Mesh* cube = PrimitiveMeshes::Get(PrimitiveType::Cube).get();
    for (size_t i = 0; i < list.opaque.size(); ++i) {
        const MeshBatch& b = list.opaque[i];
        // The expected positions are picked by what the group holds, so the test fixes the order
        // inside a group but not the order of the groups.
        const std::vector<float> want = b.mesh != cube ? std::vector<float>{1, 3}
                                        : b.mirrored   ? std::vector<float>{5}
                                                       : std::vector<float>{0, 2, 4};
        EXPECT_EQ(xs[i], want);
    }
}

// Normals reach the world as the inverse transpose turns them, whatever the rotation and scale; a mesh
// without normals is lit by its triangles' faces as they stand in the world, mirrored or not.
TEST_F(SceneDrawListTest, NormalsTurnWithTheObjectAndFaceNormalsFollowTheWorldWinding) {
    // A tetrahedron without normals, wound so that the cross product of a triangle's edges points
    // outward. The first triangle gives Cross((0, 1, 0), (1, 0, 0)) = (0, 0, -1), away from the
    // solid, which lies at z >= 0.
    auto flat = std::make_shared<Mesh>("Wedge");
    flat->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    flat->triangles = {0, 1, 2, 0, 3, 1, 0, 2, 3, 1, 3, 2};
    // With meshNormals set, the renderer keeps its default cube, which has normals of its own;
    // otherwise it is given the wedge.
    struct Case {
        Vector3 scale;
        Vector3 euler;
        bool meshNormals;
    };
    const Case cases[] = {
        {{1, 1, 1}, {0, 0, 0}, true},    {{2, 0.5f, 3}, {30, 45, 10}, true},
        {{-1, 2, 1}, {0, 70, 0}, true},  {{1, 1, 1}, {10, 20, 30}, false},
        {{-2, 1, 1}, {0, 30, 0}, false}, {{1, -1, -1}, {45, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.scale.x << "," << c.scale.y << "," << c.scale.z << " normals " << c.meshNormals);
        GameObject* go = GameObject::Create("Shape");
        go->transform()->SetPosition({1, 2, 3});
        go->transform()->SetRotation(Quaternion::Euler(c.euler));
        go->transform()->SetLocalScale(c.scale);
        auto* r = go->AddComponent<MeshRenderer>();
        if (!c.meshNormals) {
            r->primitive = PrimitiveType::Mesh;
            r->mesh = flat;
        }
        const SceneDrawList list = SceneDrawList::Build(*camera);
        ASSERT_EQ(list.opaque.size(), 1u);
        const MeshBatch& b = list.opaque[0];
        const DrawObject& o = list.objects[b.firstObject];
        // The sign of the product tells whether the object is mirrored: (-2, 1, 1) gives -2 and
        // is, while (1, -1, -1) gives 1 and is not, as two flips make a half turn.
        EXPECT_EQ(b.mirrored, c.scale.x * c.scale.y * c.scale.z < 0.0f);
        const Mesh& mesh = *b.mesh;
        // This matrix keeps a normal at right angles to its surface when the scale is uneven.
        // Under scale (2, 0.5, 3) a normal along (1, 1, 0) goes to (0.5, 2, 0), not to (2, 0.5, 0)
        // as the model matrix would have it.
        const Matrix4x4 inverseTranspose = o.model.Inverse().Transpose();
        const std::vector<Vector3> world = WorldCorners(mesh, o);
        // Written as i + 2 < size because the size is unsigned: size - 2 would wrap to a huge
        // number for an empty mesh.
        for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            if (c.meshNormals) {
                for (int k = 0; k < 3; ++k) {
                    const Vector3 n = mesh.normals[static_cast<size_t>(mesh.triangles[i + k])];
                    const Vector3 want = inverseTranspose.MultiplyVector(n).Normalized();
                    EXPECT_LT((WorldNormal(o, n) - want).Magnitude(), 1e-4f);
                }
            } else {
                // The face normal the GPU copy carries (from the object-space winding), turned by the object,
                // against the face of the triangle as it stands in the world.
                const auto at = [&](int k) {
                    return mesh.vertices[static_cast<size_t>(mesh.triangles[i + k])];
                };
                // A cross product of transformed edges equals the inverse transpose applied to the
                // original cross product, times the determinant. For a mirrored object the
                // determinant is negative and the two point opposite ways. So for a mesh without
                // normals o.normal has to carry that extra sign, whereas the mirrored cube above,
                // which has normals, needs the plain inverse transpose.
                const Vector3 local = Vector3::Cross(at(1) - at(0), at(2) - at(0)).Normalized();
                const Vector3 want =
                    Vector3::Cross(world[i + 1] - world[i], world[i + 2] - world[i]).Normalized();
                EXPECT_LT((WorldNormal(o, local) - want).Magnitude(), 1e-4f);
            }
        }
        go->SetActive(false);
    }
}

// Back faces are culled: every built-in shape's triangles wind clockwise seen from the side their normals
// face, so a face toward the camera winds clockwise on screen (the front faces the GL renderer keeps) and
// one turned away winds the other way; a mirrored object's faces wind the other way round on screen, which
// its group says. Seen from six sides.
TEST_F(SceneDrawListTest, EveryShapesFrontFacesWindClockwiseOnScreen) {
    Screen::SetSize(1280, 720);
    const PrimitiveType types[] = {PrimitiveType::Cube,     PrimitiveType::Sphere, PrimitiveType::Capsule,
                                   PrimitiveType::Cylinder, PrimitiveType::Plane,  PrimitiveType::Quad};
    // The views from above and below lean by 0.01 in z. Looking exactly along the up vector handed
    // to LookRotation would leave the camera's sideways direction undefined.
    const Vector3 sides[] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0.01f}, {0, -1, 0.01f}};
    for (PrimitiveType type : types) {
        const Mesh& mesh = *PrimitiveMeshes::Get(type);
        for (int k = 0; k + 2 < static_cast<int>(mesh.triangles.size()); k += 3) {
            const auto at = [&](int j) {
                return static_cast<size_t>(mesh.triangles[static_cast<size_t>(k + j)]);
            };
            // First the meshes alone, in object space: the winding must agree with the stored
            // normals, because the screen check further down takes a face's outward side from its
            // winding.
            const Vector3 face = Vector3::Cross(mesh.vertices[at(1)] - mesh.vertices[at(0)],
                                                mesh.vertices[at(2)] - mesh.vertices[at(0)]);
            if (face.Magnitude() < 1e-6f) continue;  // a pole's triangles have no area
            ASSERT_GT(Vector3::Dot(face, mesh.normals[at(0)]), 0.0f) << mesh.name() << " triangle " << k / 3;
        }
        for (bool mirror : {false, true}) {
            GameObject* go = GameObject::Create("Shape");
            auto* r = go->AddComponent<MeshRenderer>();
            r->primitive = type;
            go->transform()->SetLocalScale({mirror ? -1.0f : 1.0f, 1, 1});
            // The loop below skips triangles that are nearly edge-on. These counts show that it
            // did compare faces of both kinds and did not pass by skipping everything.
            int facing = 0, away = 0;
            for (const Vector3& side : sides) {
                SCOPED_TRACE(::testing::Message() << mesh.name() << (mirror ? " mirrored" : "") << " from "
                                                  << side.x << "," << side.y << "," << side.z);
                // All views are 20 units from the centre, with the camera turned back to look at
                // the origin, where the shape stands.
                camera->transform()->SetPosition(side.Normalized() * 20.0f);
                camera->transform()->SetRotation(Quaternion::LookRotation(-side, Vector3::Up()));
                const SceneDrawList list = SceneDrawList::Build(*camera);
                ASSERT_EQ(list.opaque.size(), 1u);
                EXPECT_EQ(list.opaque[0].mirrored, mirror);
                const DrawObject& o = list.objects[0];
                const Matrix4x4 viewProj = camera->projectionMatrix() * camera->worldToCameraMatrix();
                const std::vector<Vector3> world = WorldCorners(mesh, o);
                for (size_t i = 0; i + 2 < world.size(); i += 3) {
                    Vector3 p[3];
                    for (int j = 0; j < 3; ++j)
                        p[j] = viewProj.MultiplyPoint(world[i + static_cast<size_t>(j)]);
                    // Twice the signed area of the projected triangle, with y up. Negative means
                    // clockwise: (0, 0), (0, 1), (1, 0) gives 0 * 0 - 1 * 1 = -1.
                    const float screenArea =
                        (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
                    // The face's outward direction in the world.
                    const auto corner = [&](size_t j) {
                        return mesh.vertices[static_cast<size_t>(mesh.triangles[i + j])];
                    };
                    // The cross product is taken in object space and then turned by the normal
                    // matrix. Taken from the world corners, it would point inward on a mirrored
                    // object, whose winding is reversed.
                    const Vector3 n =
                        WorldNormal(o, Vector3::Cross(corner(1) - corner(0), corner(2) - corner(0)));
                    const Vector3 centre = (world[i] + world[i + 1] + world[i + 2]) / 3.0f;
                    const float toward =
                        Vector3::Dot(n, (camera->transform()->position() - centre).Normalized());
                    // Leaves out faces within about 3 degrees of edge-on (cosine below 0.05) and
                    // slivers, including the triangles without area at a pole. Rounding could
                    // decide the sign for these.
                    if (std::fabs(toward) < 0.05f || std::fabs(screenArea) < 1e-7f) continue;  // edge-on
                    const bool clockwise = screenArea < 0.0f;
                    // A face toward the camera must be clockwise on a plain object and
                    // counterclockwise on a mirrored one. Comparing with mirror flips the
                    // expectation: for a mirrored front face, false != true gives true, matching
                    // toward > 0.
                    EXPECT_EQ(clockwise != mirror, toward > 0.0f) << "triangle " << i / 3;
                    (toward > 0.0f ? facing : away) += 1;
                }
            }
            // Every shape shows faces from some side and turns faces away on some other.
            EXPECT_GT(facing, 0) << mesh.name();
            EXPECT_GT(away, 0) << mesh.name();
            go->SetActive(false);
        }
    }
}

// A renderer's own colours cover its material's; emission is drawn only where the material turns it on.
TEST_F(SceneDrawListTest, PropertyBlocksAndEmissionReachTheVertices) {
    // Both materials are shared by two rows, so a colour written into one of them by a property
    // block would also upset the row that follows.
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
        // A plain vector rather than a colour: it has no alpha, and its values may exceed 1. The
        // block's red of 3 must arrive unclamped.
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
            // A renderer that was never given a block hands out an empty one. The colours set
            // here, one by name and one by id, count for the renderer once SetPropertyBlock passes
            // them back.
            MaterialPropertyBlock block;
            r->GetPropertyBlock(block);
            EXPECT_TRUE(block.isEmpty());
            block.SetColor("_EmissionColor", Color(3, 0, 0));
            block.SetColor(Shader::PropertyToID("_Color"), Color::Red());
            r->SetPropertyBlock(block);
        }
        const SceneDrawList list = SceneDrawList::Build(*camera);
        ASSERT_EQ(list.objects.size(), 1u);
        EXPECT_EQ(list.objects[0].color, c.color);
        EXPECT_EQ(list.objects[0].emission, c.emission);
        EXPECT_EQ(c.material->GetColor("_EmissionColor"),
                  c.material == glow ? Color(0.2f, 0.4f, 0.6f) : Color::White())
            << "the shared material is left alone";
        // The lamp has to be gone before the next row builds its list, or that list would hold two
        // objects; the runtime is stepped once after the call for this.
        Destroy(go);
        rt.Step();
    }
    // Reading a block out and writing it back keeps its values; the same id names the same property.
    MaterialPropertyBlock a;
    a.SetColor("_EmissionColor", Color::Blue());
    a.SetColor("_EmissionColor", Color::Green());
    EXPECT_EQ(a.GetColor(Shader::PropertyToID("_EmissionColor")), Color::Green());
    // A property never set reads as Color::Clear(), and below an id that names nothing gives an
    // empty name; neither is an error.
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
    // Compares without any tolerance: both lists are built from the same scene, so even the floats
    // must be equal.
    const auto sameVertices = [](const std::vector<DrawVertex>& a, const std::vector<DrawVertex>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!(a[i].position == b[i].position) || !(a[i].normal == b[i].normal) ||
                a[i].color != b[i].color)
                return false;
        return true;
    };
    const auto sameObjects = [](const std::vector<DrawObject>& a, const std::vector<DrawObject>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!std::equal(a[i].model.data, a[i].model.data + 16, b[i].model.data) ||
                a[i].color != b[i].color)
                return false;
        return true;
    };
    // Declared outside the loop, so each build after the first starts with what the step before
    // left in the list.
    SceneDrawList kept;
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        if (step == 1) cube->gameObject()->SetActive(false);  // fewer opaque objects
        // Takes the glass from 10 to 40 units away while the number of draws stays the same, so
        // data left from the step before would not show in the sizes.
        if (step == 2) glass->transform()->SetPosition({0, 0, 30});
        SceneDrawList::Build(*camera, kept);
        const SceneDrawList fresh = SceneDrawList::Build(*camera);
        EXPECT_TRUE(sameObjects(kept.objects, fresh.objects));
        EXPECT_EQ(kept.opaque.size(), fresh.opaque.size());
        ASSERT_EQ(kept.transparent.size(), fresh.transparent.size());
        for (size_t i = 0; i < kept.transparent.size(); ++i) {
            EXPECT_EQ(kept.transparent[i].mesh, fresh.transparent[i].mesh);
            EXPECT_EQ(kept.transparent[i].object, fresh.transparent[i].object);
            // A rebuild that added to the old vertices instead of replacing them would show up
            // here as a larger offset.
            EXPECT_EQ(kept.transparent[i].firstVertex, fresh.transparent[i].firstVertex);
        }
        EXPECT_TRUE(sameVertices(kept.vertices, fresh.vertices));
        EXPECT_EQ(kept.renderersDrawn, fresh.renderersDrawn);
    }
    // The changes add up from step to step: the cube switched off in step 1 is still off in step
    // 2, and it was the only opaque object.
    EXPECT_TRUE(kept.opaque.empty());
}

}  // namespace
}  // namespace platform::testing
