#include "platform/render/SceneDrawList.h"

#include <algorithm>
#include <cmath>
#include <string_view>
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

const Material* FirstMaterial(const Renderer& r) {
    const auto& ms = r.sharedMaterials();
    return ms.empty() ? nullptr : ms.front().get();
}

Color MainColor(const Renderer& r) {
    const Material* m = FirstMaterial(r);
    return m ? m->color() : Color::White();
}

// A mesh surface's colour as its material's drawing mode shows it, the renderer's own colour over it.
Color SurfaceColor(const Renderer& r, const Material* m) {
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
Vector3 SurfaceEmission(const Renderer& r, const Material* m) {
    static const int emissionId = Shader::PropertyToID(kEmissionColor);
    if (!m || !m->IsKeywordEnabled(kEmissionKeyword)) return Vector3::Zero();
    const MaterialPropertyBlock& block = r.propertyBlock();
    const Color e = block.HasColor(emissionId) ? block.GetColor(emissionId) : m->GetColor(kEmissionColor);
    return Vector3(e.r, e.g, e.b);
}

// An object for its mesh. Normals go through the cofactors of the matrix's upper 3 x 3 (its inverse
// transpose times its determinant: the same directions once normalised, without an inverse). A mesh with
// normals of its own keeps them pointing as the inverse transpose turns them; a mesh without them is lit by
// its triangles' own faces (normals from its object-space winding, made on the GPU once), which a mirroring
// matrix turns over, so they keep the determinant's sign.
DrawObject ObjectFor(const Matrix4x4& model, bool meshNormals, Color color, Vector3 emission,
                     bool& mirrored) {
    const Vector3 c0{model.data[0], model.data[1], model.data[2]};
    const Vector3 c1{model.data[4], model.data[5], model.data[6]};
    const Vector3 c2{model.data[8], model.data[9], model.data[10]};
    const Vector3 n0 = Vector3::Cross(c1, c2), n1 = Vector3::Cross(c2, c0), n2 = Vector3::Cross(c0, c1);
    const float det = Vector3::Dot(c0, n0);
    mirrored = det < 0.0f;
    const float sign = meshNormals && mirrored ? -1.0f : 1.0f;
    DrawObject o{model, Matrix4x4::Identity(), color, emission};
    for (int row = 0; row < 3; ++row) {
        o.normal.data[0 * 4 + row] = n0[row] * sign;
        o.normal.data[1 * 4 + row] = n1[row] * sign;
        o.normal.data[2 * 4 + row] = n2[row] * sign;
    }
    return o;
}

// An opaque mesh draw before grouping: ordered by mesh (its instance id, so the order does not depend on
// where meshes sit in memory), mirroring, then scene order.
struct OpaqueItem {
    InstanceId mesh;
    bool mirrored;
    uint32_t index;  // in scene order: into the opaque objects
    const Mesh* drawn;
};

// A transparent draw before sorting; vertex stretches point into the shared scratch list of vertices.
struct TransparentItem {
    int layer;
    int order;
    float distance;
    size_t index;  // ties keep the scene order (a stable sort would allocate its buffer)
    TransparentDraw draw;
};

void AddQuad(std::vector<DrawVertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color ca, Color cb,
             Color cc, Color cd) {
    for (auto v : {std::make_pair(a, ca), std::make_pair(b, cb), std::make_pair(c, cc), std::make_pair(a, ca),
                   std::make_pair(c, cc), std::make_pair(d, cd)})
        out.push_back({v.first, Vector3::Zero(), v.second, Vector3::Zero()});
}

// A camera-facing ribbon through the points.
void AddRibbon(std::vector<DrawVertex>& out, const std::vector<Vector3>& points, Vector3 eye,
               const std::vector<float>& widths, const std::vector<Color>& colors) {
    // A single point has no direction to build a ribbon along. The widths and colours need one
    // entry for each point.
    if (points.size() < 2) return;
    ScratchVector<Vector3> sides;
    std::vector<Vector3>& side = *sides;
    side.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction runs between the two neighbours, or along the single segment at an end.
        // For three points these are p1 - p0, p2 - p0 and p2 - p1.
        const Vector3 dir =
            (points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]).Normalized();
        const Vector3 toEye = (eye - points[i]).Normalized();
        // Perpendicular to both the path and the view, half the width long. Adjoining quads share
        // this offset at their common point, so the ribbon has no gap at a bend.
        side[i] = Vector3::Cross(dir, toEye).Normalized() * (widths[i] * 0.5f);
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        AddQuad(out, points[i] - side[i], points[i] + side[i], points[i + 1] + side[i + 1],
                points[i + 1] - side[i + 1], colors[i], colors[i], colors[i + 1], colors[i + 1]);
    }
}

// The right and up vectors are half extents: a quad 2 units wide takes a right vector of length 1.
void AddBillboard(std::vector<DrawVertex>& out, Vector3 centre, Vector3 right, Vector3 up, Color color) {
    AddQuad(out, centre - right - up, centre - right + up, centre + right + up, centre + right - up, color,
            color, color, color);
}

// Lights and settings of this frame, the light turned into the list's space.
void BeginList(SceneDrawList& list, const Matrix4x4* toSpace) {
    list.objects.clear();
    list.opaque.clear();
    list.transparent.clear();
    list.vertices.clear();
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

// Adds the renderers that `visitRenderers` hands over, in the space that `toSpace` maps the world into
// (none: the world's own), seen from `eye` with the camera axes `camRight` and `camUp` of that space.
template <class VisitRenderers>
void AddRenderers(SceneDrawList& list, const Matrix4x4* toSpace, Vector3 eye, Vector3 camRight, Vector3 camUp,
                  VisitRenderers&& visitRenderers) {
    auto point = [toSpace](Vector3 p) { return toSpace ? toSpace->MultiplyPoint3x4(p) : p; };
    auto direction = [toSpace](Vector3 d) { return toSpace ? toSpace->MultiplyVector(d) : d; };
    // Built every frame the window draws: the working lists are scratch.
    ScratchVector<OpaqueItem> opaque;
    ScratchVector<DrawObject> opaqueObjects;
    ScratchVector<DrawObject> transparentObjects;
    ScratchVector<TransparentItem> transparent;
    ScratchVector<DrawVertex> transparentVertices;
    // A transparent draw of the renderer, to be sorted with the others.
    auto sorted = [&](const Renderer& r, Vector3 at, const TransparentDraw& draw) {
        transparent->push_back(
            {r.sortingLayerID, r.sortingOrder, (at - eye).SqrMagnitude(), transparent->size(), draw});
    };
    // A stretch of the transparent vertices for the renderer, sorted as one draw.
    auto stretch = [&](const Renderer& r, Vector3 at) -> std::vector<DrawVertex>& {
        TransparentDraw draw;
        draw.firstVertex = static_cast<uint32_t>(transparentVertices->size());
        sorted(r, at, draw);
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
        switch (r->kind()) {
            case Renderer::Kind::Mesh: {
                const Mesh* mesh = static_cast<MeshRenderer*>(r)->drawnMesh().get();
                if (!mesh) return;
                const Material* m = FirstMaterial(*r);
                const Color c = SurfaceColor(*r, m);
                if (c.a <= 0.0f) return;
                const bool blended = c.a < 1.0f || (m && m->renderQueue() >= 2450);
                bool mirrored = false;
                const DrawObject o = ObjectFor(
                    toSpace ? *toSpace * t->localToWorldMatrix() : t->localToWorldMatrix(),
                    mesh->normals.size() == mesh->vertices.size(), c, SurfaceEmission(*r, m), mirrored);
                if (blended) {
                    TransparentDraw draw;
                    draw.mesh = mesh;
                    draw.object = static_cast<uint32_t>(transparentObjects->size());
                    transparentObjects->push_back(o);
                    sorted(*r, at, draw);
                } else {
                    opaque->push_back({mesh->GetInstanceID(), mirrored,
                                       static_cast<uint32_t>(opaqueObjects->size()), mesh});
                    opaqueObjects->push_back(o);
                }
                break;
            }
            case Renderer::Kind::Sprite: {
                const auto* sr = static_cast<SpriteRenderer*>(r);
                const Vector2 size = sr->size();
                if (size.x <= 0.0f || size.y <= 0.0f) return;
                // Mirroring only changes which texture corner lands where; an untextured quad looks the same.
                const Vector3 scale = t->lossyScale();
                const Vector3 right =
                    (sr->billboard ? camRight : direction(t->right())) * (size.x * 0.5f * std::fabs(scale.x));
                const Vector3 up =
                    (sr->billboard ? camUp : direction(t->up())) * (size.y * 0.5f * std::fabs(scale.y));
                AddBillboard(stretch(*r, at), at, right, up, sr->color * MainColor(*r));
                break;
            }
            case Renderer::Kind::Line: {
                const auto* lr = static_cast<LineRenderer*>(r);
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
                AddRibbon(stretch(*r, points->front()), *points, eye, *widths, *colors);
                break;
            }
            case Renderer::Kind::Trail: {
                const auto* tr = static_cast<TrailRenderer*>(r);
                const auto& pts = tr->points();
                if (pts.size() < 2) return;
                points->clear();
                widths->clear();
                colors->clear();
                const Color tint = MainColor(*r);
                // Newest point at the head (start values), oldest at the tail.
                for (size_t i = pts.size(); i-- > 0;) {
                    const float u =
                        static_cast<float>(pts.size() - 1 - i) / static_cast<float>(pts.size() - 1);
                    points->push_back(point(pts[i].position));
                    widths->push_back(Mathf::Lerp(tr->startWidth, tr->endWidth, u));
                    colors->push_back(Color::Lerp(tr->startColor, tr->endColor, u) * tint);
                }
                AddRibbon(stretch(*r, points->front()), *points, eye, *widths, *colors);
                break;
            }
            case Renderer::Kind::Particles: {
                const auto* ps = static_cast<ParticleSystem*>(r);
                if (ps->particleCount() == 0) return;
                auto& out = stretch(*r, at);
                const Color tint = MainColor(*r);
                for (const auto& p : ps->particles()) {
                    const float half =
                        ps->drawMode == ParticleSystem::DrawMode::Points ? 0.02f : p.size * 0.5f;
                    AddBillboard(out, point(p.position), camRight * half, camUp * half, p.color * tint);
                }
                break;
            }
        }
        if (transparent->size() > transparentBefore && !transparent->back().draw.mesh) {
            TransparentDraw& added = transparent->back().draw;
            added.vertexCount = static_cast<uint32_t>(transparentVertices->size()) - added.firstVertex;
        }
        ++list.renderersDrawn;
    });

    // Opaque meshes by mesh, each group's objects together for one instanced draw.
    std::sort(opaque->begin(), opaque->end(), [](const OpaqueItem& a, const OpaqueItem& b) {
        return std::make_tuple(a.mesh, a.mirrored, a.index) < std::make_tuple(b.mesh, b.mirrored, b.index);
    });
    for (const OpaqueItem& item : *opaque) {
        MeshBatch* batch = list.opaque.empty() ? nullptr : &list.opaque.back();
        if (!batch || batch->mesh != item.drawn || batch->mirrored != item.mirrored) {
            list.opaque.push_back({item.drawn, static_cast<uint32_t>(list.objects.size()), 0, item.mirrored});
            batch = &list.opaque.back();
        }
        ++batch->objectCount;
        list.objects.push_back((*opaqueObjects)[item.index]);
    }

    const auto firstTransparentObject = static_cast<uint32_t>(list.objects.size());
    list.objects.insert(list.objects.end(), transparentObjects->begin(), transparentObjects->end());
    std::sort(transparent->begin(), transparent->end(),
              [](const TransparentItem& a, const TransparentItem& b) {
                  return std::make_tuple(a.layer, a.order, -a.distance, a.index) <
                         std::make_tuple(b.layer, b.order, -b.distance, b.index);
              });
    const auto first = transparentVertices->begin();
    for (const TransparentItem& item : *transparent) {
        TransparentDraw draw = item.draw;
        if (draw.mesh) {
            draw.object += firstTransparentObject;
        } else {
            const auto from = first + static_cast<std::ptrdiff_t>(draw.firstVertex);
            draw.firstVertex = static_cast<uint32_t>(list.vertices.size());
            list.vertices.insert(list.vertices.end(), from,
                                 from + static_cast<std::ptrdiff_t>(draw.vertexCount));
        }
        list.transparent.push_back(draw);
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
        if (c->Is<Renderer>() && !c->IsDestroying()) fn(static_cast<Renderer*>(c.get()));
    for (int i = 0; i < t->childCount(); ++i) VisitRenderersBelow(t->GetChild(i), fn);
}

}  // namespace

// Starts from empty lists on each call; the overload below lets a caller reuse the same lists
// between frames.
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
