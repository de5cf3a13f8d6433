#include "platform/render/PrimitiveMeshes.h"

#include <array>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

namespace {

void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    // a, b, c, d counter-clockwise seen from the side the normal points to... in a left-handed frame the
    // front face winds clockwise, so the triangles are emitted a-b-c / a-c-d for viewers on the normal side.
    const int base = static_cast<int>(m.vertices.size());
    for (Vector3 v : {a, b, c, d}) {
        m.vertices.push_back(v);
        m.normals.push_back(n);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) m.triangles.push_back(base + i);
}

std::shared_ptr<Mesh> Cube() {
    auto m = std::make_shared<Mesh>("Cube");
    const float h = 0.5f;
    // For each face: normal and two in-plane axes chosen so that u x v = n in a left-handed frame.
    struct Face {
        Vector3 n, u, v;
    };
    const std::array<Face, 6> faces{{{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                     {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                     {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
                                     {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                                     {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                                     {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}}};
    for (const Face& f : faces) {
        Vector3 c = f.n * h;
        AddQuad(*m, c - f.u * h - f.v * h, c - f.u * h + f.v * h, c + f.u * h + f.v * h,
                c + f.u * h - f.v * h, f.n);
    }
    return m;
}

// A surface of revolution around Y: rings of (radius, y, normal) from bottom to top.
struct Ring {
    float radius;
    float y;
    Vector3 normalXZY;  // x: radial part of the normal, y: vertical part
};

std::shared_ptr<Mesh> Revolve(const char* name, const std::vector<Ring>& rings, int segments) {
    auto m = std::make_shared<Mesh>(name);
    for (const Ring& r : rings) {
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const float cx = std::cos(a), sz = std::sin(a);
            m->vertices.push_back({r.radius * cx, r.y, r.radius * sz});
            m->normals.push_back(Vector3{r.normalXZY.x * cx, r.normalXZY.y, r.normalXZY.x * sz}.Normalized());
        }
    }
    const int stride = segments + 1;
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        for (int s = 0; s < segments; ++s) {
            const int a = static_cast<int>(i) * stride + s, b = a + 1, c = a + stride, d = c + 1;
            for (int k : {a, c, d, a, d, b}) m->triangles.push_back(k);
        }
    }
    return m;
}

std::vector<Ring> HemisphereRings(float radius, float centreY, bool top, int steps) {
    std::vector<Ring> rings;
    for (int i = 0; i <= steps; ++i) {
        // Bottom cap: from the pole up to the equator; top cap: from the equator to the pole.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float phi = top ? t * Mathf::PI * 0.5f : (t - 1.0f) * Mathf::PI * 0.5f;
        const float c = std::cos(phi), s = std::sin(phi);
        rings.push_back({radius * c, centreY + radius * s, {c, s, 0}});
    }
    return rings;
}

void AddDisc(Mesh& m, float radius, float y, bool up, int segments) {
    const int centre = static_cast<int>(m.vertices.size());
    const Vector3 n{0, up ? 1.0f : -1.0f, 0};
    m.vertices.push_back({0, y, 0});
    m.normals.push_back(n);
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        m.vertices.push_back({radius * std::cos(a), y, radius * std::sin(a)});
        m.normals.push_back(n);
    }
    for (int s = 0; s < segments; ++s) {
        const int a = centre + 1 + s, b = a + 1;
        if (up)
            for (int k : {centre, b, a}) m.triangles.push_back(k);
        else
            for (int k : {centre, a, b}) m.triangles.push_back(k);
    }
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMeshes::Build(PrimitiveType type) {
    constexpr int kSegments = 24;
    switch (type) {
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Sphere:
            return Revolve(
                "Sphere",
                [] {
                    auto r = HemisphereRings(0.5f, 0.0f, false, 8);
                    auto top = HemisphereRings(0.5f, 0.0f, true, 8);
                    r.insert(r.end(), top.begin() + 1, top.end());
                    return r;
                }(),
                kSegments);
        case PrimitiveType::Capsule:
            return Revolve(
                "Capsule",
                [] {
                    auto r = HemisphereRings(0.5f, -0.5f, false, 6);
                    auto top = HemisphereRings(0.5f, 0.5f, true, 6);
                    r.insert(r.end(), top.begin(), top.end());
                    return r;
                }(),
                kSegments);
        case PrimitiveType::Cylinder: {
            auto m = Revolve("Cylinder", {{0.5f, -1.0f, {1, 0, 0}}, {0.5f, 1.0f, {1, 0, 0}}}, kSegments);
            AddDisc(*m, 0.5f, 1.0f, true, kSegments);
            AddDisc(*m, 0.5f, -1.0f, false, kSegments);
            return m;
        }
        case PrimitiveType::Plane: {
            auto m = std::make_shared<Mesh>("Plane");
            AddQuad(*m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
            return m;
        }
        case PrimitiveType::Quad: {
            auto m = std::make_shared<Mesh>("Quad");
            AddQuad(*m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
            return m;
        }
        case PrimitiveType::Mesh:
            break;
    }
    return nullptr;
}

std::shared_ptr<const Mesh> PrimitiveMeshes::Get(PrimitiveType type) {
    // Never destroyed: meshes are Objects, and the object registry may be gone by the time statics are.
    static auto* cache = new std::array<std::shared_ptr<const Mesh>, 6>();
    const auto i = static_cast<size_t>(type);
    if (i >= cache->size()) return nullptr;
    if (!(*cache)[i]) (*cache)[i] = Build(type);
    return (*cache)[i];
}

}  // namespace platform
