#include "platform/render/SceneDrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/core/Runtime.h"
#include "platform/core/Scratch.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/FigureView.h"

namespace platform {

namespace {

constexpr std::string_view kEmissionColor = "_EmissionColor";
constexpr std::string_view kEmissionKeyword = "_EMISSION";

Color MainColor(const Renderer& r) {
    const auto m = r.sharedMaterial();
    return m ? m->color() : Color::White();
}

// A mesh surface's colour as its material's drawing mode shows it, the renderer's own colour over it.
Color SurfaceColor(const Renderer& r) {
    const auto m = r.sharedMaterial();
    if (!m) return Color::White();
    static const int colorId = Shader::PropertyToID(Material::kColor);
    const MaterialPropertyBlock& block = r.propertyBlock();
    Color c = block.HasColor(colorId) ? block.GetColor(colorId) : m->color();
    const int queue = m->renderQueue();
    if (queue >= 0 && queue < 2450) c.a = 1.0f;
    if (m->HasProperty(Material::kDissolveValue))
        c.a *= 1.0f - std::clamp(m->GetFloat(Material::kDissolveValue), 0.0f, 1.0f);
    return c;
}

// What a mesh surface gives off on its own: only materials with emission on, the renderer's own colour
// over the material's.
Vector3 SurfaceEmission(const Renderer& r) {
    static const int emissionId = Shader::PropertyToID(kEmissionColor);
    const auto m = r.sharedMaterial();
    if (!m || !m->IsKeywordEnabled(kEmissionKeyword)) return Vector3::Zero();
    const MaterialPropertyBlock& block = r.propertyBlock();
    const Color e = block.HasColor(emissionId) ? block.GetColor(emissionId) : m->GetColor(kEmissionColor);
    return Vector3(e.r, e.g, e.b);
}

// A transparent renderer's vertices: a stretch of the shared list of transparent vertices.
struct TransparentItem {
    int layer;
    int order;
    float distance;
    size_t first, count;
    size_t index;  // ties keep the scene order (a stable sort would allocate its buffer)
};

void AddMesh(std::vector<DrawVertex>& out, const Mesh& mesh, const Matrix4x4& model, Color color,
             Vector3 emission) {
    const Matrix4x4 normalMatrix = model.Inverse().Transpose();
    const bool smooth = mesh.normals.size() == mesh.vertices.size();
    // Each vertex is shared by several triangles: transform it once.
    ScratchVector<Vector3> positions, normals;
    for (const Vector3& v : mesh.vertices) positions->push_back(model.MultiplyPoint3x4(v));
    if (smooth)
        for (const Vector3& n : mesh.normals) normals->push_back(normalMatrix.MultiplyVector(n).Normalized());
    const size_t corners = mesh.triangles.size() / 3 * 3;
    size_t at = out.size();
    out.resize(at + corners);
    for (size_t i = 0; i < corners; i += 3) {
        Vector3 p[3];
        for (int k = 0; k < 3; ++k) p[k] = (*positions)[static_cast<size_t>(mesh.triangles[i + k])];
        const Vector3 flat = smooth ? Vector3() : Vector3::Cross(p[1] - p[0], p[2] - p[0]).Normalized();
        for (int k = 0; k < 3; ++k) {
            const Vector3 n = smooth ? (*normals)[static_cast<size_t>(mesh.triangles[i + k])] : flat;
            out[at++] = {p[k], n, color, emission};
        }
    }
}

void AddQuad(std::vector<DrawVertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color ca, Color cb,
             Color cc, Color cd) {
    for (auto v : {std::make_pair(a, ca), std::make_pair(b, cb), std::make_pair(c, cc), std::make_pair(a, ca),
                   std::make_pair(c, cc), std::make_pair(d, cd)})
        out.push_back({v.first, Vector3::Zero(), v.second, Vector3::Zero()});
}

// A camera-facing ribbon through the points.
void AddRibbon(std::vector<DrawVertex>& out, const std::vector<Vector3>& points, Vector3 eye,
               const std::vector<float>& widths, const std::vector<Color>& colors) {
    if (points.size() < 2) return;
    ScratchVector<Vector3> sides;
    std::vector<Vector3>& side = *sides;
    side.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 dir =
            (points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]).Normalized();
        const Vector3 toEye = (eye - points[i]).Normalized();
        side[i] = Vector3::Cross(dir, toEye).Normalized() * (widths[i] * 0.5f);
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        AddQuad(out, points[i] - side[i], points[i] + side[i], points[i + 1] + side[i + 1],
                points[i + 1] - side[i + 1], colors[i], colors[i], colors[i + 1], colors[i + 1]);
    }
}

void AddBillboard(std::vector<DrawVertex>& out, Vector3 centre, Vector3 right, Vector3 up, Color color) {
    AddQuad(out, centre - right - up, centre - right + up, centre + right + up, centre + right - up, color,
            color, color, color);
}

// Lights and settings of this frame, the light turned into the list's space.
void BeginList(SceneDrawList& list, const Matrix4x4* toSpace) {
    list.opaque.clear();
    list.transparent.clear();
    list.lines.clear();
    list.lightDirection = SceneDrawList{}.lightDirection;
    list.lightColor = Color::White();
    list.renderersDrawn = 0;
    list.ambient = RenderSettings::ambientLight;
    list.sky = RenderSettings::skyColor;
    if (Light* light = Light::main()) {
        list.lightDirection = light->direction();
        list.lightColor = light->color * light->intensity;
    }
    if (toSpace) list.lightDirection = toSpace->MultiplyVector(list.lightDirection);
    list.lightDirection = list.lightDirection.Normalized();
}

// Turns the renderers that `visitRenderers` hands over into the list's vertices, in the space that
// `toSpace` maps the world into (none: the world's own), seen from `eye` with the camera axes `camRight`
// and `camUp` of that space.
template <class VisitRenderers>
void AddRenderers(SceneDrawList& list, const Matrix4x4* toSpace, Vector3 eye, Vector3 camRight, Vector3 camUp,
                  VisitRenderers&& visitRenderers) {
    auto point = [toSpace](Vector3 p) { return toSpace ? toSpace->MultiplyPoint3x4(p) : p; };
    auto direction = [toSpace](Vector3 d) { return toSpace ? toSpace->MultiplyVector(d) : d; };
    // Built every frame the window draws: the working lists are scratch.
    ScratchVector<TransparentItem> transparent;
    ScratchVector<DrawVertex> transparentVertices;
    auto item = [&](const Renderer& r, Vector3 at) -> std::vector<DrawVertex>& {
        transparent->push_back({r.sortingLayerID, r.sortingOrder, (at - eye).SqrMagnitude(),
                                transparentVertices->size(), 0, transparent->size()});
        return *transparentVertices;
    };
    ScratchVector<Vector3> points;
    ScratchVector<float> widths;
    ScratchVector<Color> colors;

    visitRenderers([&](Renderer* r) {
        if (!r->isVisible()) return;
        const size_t transparentBefore = transparent->size();
        const Transform* t = r->transform();
        const Vector3 at = point(t->position());
        if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
            const auto mesh = mr->drawnMesh();
            if (!mesh) return;
            const Color c = SurfaceColor(*r);
            if (c.a <= 0.0f) return;
            const int queue = r->sharedMaterial() ? r->sharedMaterial()->renderQueue() : -1;
            AddMesh(c.a < 1.0f || queue >= 2450 ? item(*r, at) : list.opaque, *mesh,
                    toSpace ? *toSpace * t->localToWorldMatrix() : t->localToWorldMatrix(), c,
                    SurfaceEmission(*r));
        } else if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) {
            const Vector2 size = sr->size();
            if (size.x <= 0.0f || size.y <= 0.0f) return;
            // Mirroring only changes which texture corner lands where; an untextured quad looks the same.
            const Vector3 scale = t->lossyScale();
            const Vector3 right =
                (sr->billboard ? camRight : direction(t->right())) * (size.x * 0.5f * std::fabs(scale.x));
            const Vector3 up =
                (sr->billboard ? camUp : direction(t->up())) * (size.y * 0.5f * std::fabs(scale.y));
            AddBillboard(item(*r, at), at, right, up, sr->color * MainColor(*r));
        } else if (auto* lr = dynamic_cast<LineRenderer*>(r)) {
            lr->WorldPoints(*points);
            if (points->size() < 2) return;
            if (toSpace)
                for (Vector3& p : *points) p = point(p);
            widths->clear();
            colors->clear();
            const Color tint = MainColor(*r);
            for (size_t i = 0; i < points->size(); ++i) {
                const float u = static_cast<float>(i) / static_cast<float>(points->size() - 1);
                widths->push_back(lr->WidthAt(u));
                colors->push_back(lr->ColorAt(u) * tint);
            }
            AddRibbon(item(*r, points->front()), *points, eye, *widths, *colors);
        } else if (auto* tr = dynamic_cast<TrailRenderer*>(r)) {
            const auto& pts = tr->points();
            if (pts.size() < 2) return;
            points->clear();
            widths->clear();
            colors->clear();
            const Color tint = MainColor(*r);
            // Newest point at the head (start values), oldest at the tail.
            for (size_t i = pts.size(); i-- > 0;) {
                const float u = static_cast<float>(pts.size() - 1 - i) / static_cast<float>(pts.size() - 1);
                points->push_back(point(pts[i].position));
                widths->push_back(Mathf::Lerp(tr->startWidth, tr->endWidth, u));
                colors->push_back(Color::Lerp(tr->startColor, tr->endColor, u) * tint);
            }
            AddRibbon(item(*r, points->front()), *points, eye, *widths, *colors);
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(r)) {
            if (ps->particleCount() == 0) return;
            auto& out = item(*r, at);
            const Color tint = MainColor(*r);
            for (const auto& p : ps->particles()) {
                const float half = ps->drawMode == ParticleSystem::DrawMode::Points ? 0.02f : p.size * 0.5f;
                AddBillboard(out, point(p.position), camRight * half, camUp * half, p.color * tint);
            }
        } else {
            return;
        }
        if (transparent->size() > transparentBefore) {
            TransparentItem& added = transparent->back();
            added.count = transparentVertices->size() - added.first;
        }
        ++list.renderersDrawn;
    });

    std::sort(transparent->begin(), transparent->end(),
              [](const TransparentItem& a, const TransparentItem& b) {
                  return std::make_tuple(a.layer, a.order, -a.distance, a.index) <
                         std::make_tuple(b.layer, b.order, -b.distance, b.index);
              });
    const auto first = transparentVertices->begin();
    for (const TransparentItem& t : *transparent) {
        const auto from = first + static_cast<std::ptrdiff_t>(t.first);
        list.transparent.insert(list.transparent.end(), from, from + static_cast<std::ptrdiff_t>(t.count));
    }
}

bool InAnyFigure(const Transform* t, const std::vector<const Transform*>& figures) {
    for (; t; t = t->parent())
        for (const Transform* figure : figures)
            if (t == figure) return true;
    return false;
}

// The renderers at and below the transform, depth first in sibling order.
template <class Fn>
void VisitRenderersBelow(const Transform* t, Fn& fn) {
    for (const auto& c : t->gameObject()->Components())
        if (auto* r = dynamic_cast<Renderer*>(c.get()); r && !c->IsDestroying()) fn(r);
    for (int i = 0; i < t->childCount(); ++i) VisitRenderersBelow(t->GetChild(i), fn);
}

}  // namespace

SceneDrawList SceneDrawList::Build(const Camera& camera) {
    SceneDrawList list;
    Build(camera, list);
    return list;
}

void SceneDrawList::Build(const Camera& camera, SceneDrawList& list) {
    BeginList(list, nullptr);
    const Transform* camT = camera.transform();
    // Figures belong to their views: the world leaves them out.
    ScratchVector<const Transform*> figures;
    for (const FigureView* view : FigureView::All())
        if (const Transform* f = view->figure.Get()) figures->push_back(f);
    AddRenderers(list, nullptr, camT->position(), camT->right(), camT->up(), [&](auto&& add) {
        VisitObjectsOfType<Renderer>([&](Renderer* r) {
            if (figures->empty() || !InAnyFigure(r->transform(), *figures)) add(r);
            return true;
        });
    });
}

void SceneDrawList::BuildFigure(const FigureView& view, SceneDrawList& list) {
    const Matrix4x4 toFigure = view.WorldToFigure();
    BeginList(list, &toFigure);
    const Transform* figure = view.figure.Get();
    if (!figure || !figure->gameObject()->activeInHierarchy()) return;
    const Matrix4x4 cameraToFigure = view.FigureToView().Inverse();
    const Vector3 eye = cameraToFigure.MultiplyPoint3x4(Vector3::Zero());
    const Vector3 right = cameraToFigure.MultiplyVector(Vector3::Right()).Normalized();
    const Vector3 up = cameraToFigure.MultiplyVector(Vector3::Up()).Normalized();
    AddRenderers(list, &toFigure, eye, right, up, [&](auto&& add) { VisitRenderersBelow(figure, add); });
}

}  // namespace platform
