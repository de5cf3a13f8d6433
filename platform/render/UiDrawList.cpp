#include "platform/render/UiDrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Resources.h"
#include "platform/content/SpriteAsset.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scratch.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FigureView.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace platform {

namespace {

// Corners of a rectangle node on screen: bottom-left, top-left, top-right, bottom-right.
struct Quad {
    Vector2 p[4];
    Vector2 At(float u, float v) const {
        // Bilinear inside the quad: u along bottom-left -> bottom-right, v along bottom -> top.
        const Vector2 bottom = p[0] + (p[3] - p[0]) * u;
        const Vector2 top = p[1] + (p[2] - p[1]) * u;
        return bottom + (top - bottom) * v;
    }
    // Keeps the corner order of the whole quad, so a part can be filled like a full node. On an
    // upright 200 by 100 quad, Sub(0, 0, 0.25, 1) is the left 50 pixels.
    Quad Sub(float u0, float v0, float u1, float v1) const {
        return {{At(u0, v0), At(u0, v1), At(u1, v1), At(u1, v0)}};
    }
};

// A sprite without a picture is its flat swatch colour; a picture is not drawn (white).
Color SpriteSwatch(const Image& image) {
    const Sprite* sprite = image.sprite().get();
    const SpriteAsset* asset = sprite ? Resources::SpriteAssetOf(*sprite) : nullptr;
    return asset && asset->texture.empty() ? asset->swatch : Color::White();
}

// Writes into a list kept from frame to frame: commands are reused in place (their point lists and texts
// keep their storage); the commands past this frame's last stay for a later frame.
class Builder {
  public:
    static constexpr size_t kPointsKept = 8;
    static constexpr size_t kTextKept = 32;
    // Triangles of a whole turn of a radial fill.
    static constexpr int kFanSteps = 32;

    explicit Builder(std::vector<UiDrawCommand>& into) : out_(into) {}
    size_t Count() const { return count_; }

    // The camera's projection, worked out once for the list (world canvases nearly always share one).
    const Camera::ScreenProjection& Projection(const Camera& camera) {
        if (projected_ != &camera) {
            projected_ = &camera;
            projection_ = camera.screenProjection();
            cameraUp_ = camera.transform()->up();
        }
        return projection_;
    }

    void Canvas(const platform::Canvas& canvas) {
        camera_ = canvas.renderMode == RenderMode::WorldSpace ? canvas.EventCamera() : nullptr;
        if (canvas.renderMode == RenderMode::WorldSpace && !(camera_ && FaceOn(canvas))) return;
        GameObject* root = canvas.gameObject();
        // The groups above the canvas count too; below it, each node's alpha comes from its parent's.
        const GameObject* above = root->ParentObject();
        Node(root, nullptr, above ? CanvasGroup::EffectiveAlpha(above) : 1.0f);
    }

  private:
    UiDrawCommand& Next(UiDrawCommand::Kind kind) {
        if (count_ == out_.size()) {
            // Room for what most commands hold (a quad's two triangles, a label's text), so a slot that holds
            // another kind of command on a later frame seldom has to grow.
            UiDrawCommand& added = out_.emplace_back();
            added.points.reserve(kPointsKept);
            added.text.reserve(kTextKept);
        }
        UiDrawCommand& cmd = out_[count_++];
        cmd.kind = kind;
        cmd.points.clear();
        cmd.color = Color::White();
        cmd.text.clear();
        cmd.fontSize = 14.0f;
        cmd.clip = Rect();
        cmd.figure = nullptr;
        return cmd;
    }
    void DropLast() { --count_; }

    // A world canvas is drawn facing the camera, as a sign turned toward the viewer: its layout is its
    // own (canvas units) placed at the projected position of its transform and scaled for that distance.
    // Seen from the side its texts keep the width they wrap at, and from behind they still read. False
    // when the canvas is behind the camera or right in front of it (a sign the camera passes through would
    // only cover the view).
    bool FaceOn(const platform::Canvas& canvas) {
        const Transform* t = canvas.transform();
        const Vector3 at = t->position();
        const Camera::ScreenProjection& seen = Projection(*camera_);
        const Vector3 s = seen.WorldToScreenPoint(at);
        // 100 canvas units up, seen from the camera: the pixels of one unit at this distance.
        const float unit = std::fabs(t->lossyScale().y) * 100.0f;
        const Vector3 top = seen.WorldToScreenPoint(at + cameraUp_ * unit);
        if (s.z < UiDrawList::kMinWorldCanvasDepth || top.z <= 0.0f || !(unit > 0.0f)) return false;
        toCanvas_ = t->worldToLocalMatrix();
        origin_ = {s.x, s.y};
        scale_ = Vector2(top.x - s.x, top.y - s.y).Magnitude() / 100.0f;
        return true;
    }

    void Corners(const RectTransform::Layout& layout, Quad& q) const {
        const Rect& r = layout.rect;
        const Vector3 c[4] = {layout.world.MultiplyPoint3x4({r.xMin(), r.yMin(), 0}),
                              layout.world.MultiplyPoint3x4({r.xMin(), r.yMax(), 0}),
                              layout.world.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}),
                              layout.world.MultiplyPoint3x4({r.xMax(), r.yMin(), 0})};
        for (int i = 0; i < 4; ++i) {
            if (camera_) {
                const Vector3 local = toCanvas_.MultiplyPoint3x4(c[i]);
                q.p[i] = origin_ + Vector2(local.x, local.y) * scale_;
            } else {
                q.p[i] = {c[i].x, c[i].y};
            }
        }
    }

    void Fill(const Quad& q, Color color) {
        if (color.a <= 0.0f) return;
        UiDrawCommand& cmd = Next(UiDrawCommand::Kind::Triangles);
        cmd.color = color;
        cmd.points.assign({q.p[0], q.p[1], q.p[2], q.p[0], q.p[2], q.p[3]});
    }

    void FilledImage(const Image& image, const Quad& q, Color color) {
        const float f = image.fillAmount();
        if (image.type != Image::Type::Filled || f >= 1.0f) {
            Fill(q, color);
            return;
        }
        if (f <= 0.0f) return;
        switch (image.fillMethod) {
            case Image::FillMethod::Horizontal:
                Fill(image.fillOrigin == 1 ? q.Sub(1.0f - f, 0, 1, 1) : q.Sub(0, 0, f, 1), color);
                return;
            case Image::FillMethod::Vertical:
                Fill(image.fillOrigin == 1 ? q.Sub(0, 1.0f - f, 1, 1) : q.Sub(0, 0, 1, f), color);
                return;
            default:
                break;
        }
        // Radial fills: a fan around the centre (Radial90 from a corner) sweeping the filled share of the
        // turn, starting at the top and going clockwise (or anticlockwise).
        const float turn =
            image.fillMethod == Image::FillMethod::Radial90
                ? 0.5f * Mathf::PI
                : (image.fillMethod == Image::FillMethod::Radial180 ? Mathf::PI : 2.0f * Mathf::PI);
        const bool corner = image.fillMethod == Image::FillMethod::Radial90;
        const float cu = corner ? 0.0f : 0.5f,
                    cv = corner ? 0.0f : (image.fillMethod == Image::FillMethod::Radial180 ? 0.0f : 0.5f);
        const float start = image.fillMethod == Image::FillMethod::Radial360
                                ? 0.5f * Mathf::PI
                                : (corner ? 0.5f * Mathf::PI : Mathf::PI);
        const float dir = image.fillClockwise ? -1.0f : 1.0f;
        const int steps = std::max(
            2, static_cast<int>(std::ceil(static_cast<float>(kFanSteps) * f * turn / (2.0f * Mathf::PI))));
        UiDrawCommand& cmd = Next(UiDrawCommand::Kind::Triangles);
        cmd.color = color;
        // Room for a full turn at once: a ring filling up does not grow its list step by step.
        cmd.points.reserve(3 * static_cast<size_t>(kFanSteps));
        const Vector2 centre = q.At(cu, cv);
        auto edge = [&](float a) {
            // A point on the rectangle's border in direction a from the centre (uv space).
            float du = std::cos(a), dv = std::sin(a);
            const float reachU = du > 0 ? (1.0f - cu) / du : (du < 0 ? -cu / du : 1e9f);
            const float reachV = dv > 0 ? (1.0f - cv) / dv : (dv < 0 ? -cv / dv : 1e9f);
            const float t = std::min(reachU, reachV);
            return q.At(cu + du * t, cv + dv * t);
        };
        for (int i = 0; i < steps; ++i) {
            const float a0 = start + dir * turn * f * static_cast<float>(i) / static_cast<float>(steps);
            const float a1 = start + dir * turn * f * static_cast<float>(i + 1) / static_cast<float>(steps);
            cmd.points.push_back(centre);
            cmd.points.push_back(edge(a0));
            cmd.points.push_back(edge(a1));
        }
    }

    void AddText(const Text& text, const Rect& local, const Quad& q, Color color) {
        const float localH = local.height;
        float fontSize = static_cast<float>(text.fontSize);
        if (localH > 0.0f) fontSize *= (q.p[1] - q.p[0]).Magnitude() / localH;
        if (camera_) {
            // Too small to read (far away), a world text is left out; passing right by the camera it is
            // held to a readable size inside its box.
            if (!(fontSize >= UiDrawList::kMinWorldTextPixels)) return;
            fontSize = std::min(fontSize, UiDrawList::kMaxWorldTextPixels);
        }
        UiDrawCommand& cmd = Next(UiDrawCommand::Kind::Text);
        cmd.points.assign({q.p[0], q.p[1], q.p[2], q.p[3]});
        cmd.color = color;
        cmd.text = text.text();
        cmd.fontSize = fontSize;
    }

    // `parent`: the layout of the parent node's rectangle (null when the parent has none); `alphaAbove`: the
    // groups' alpha over the parent (CanvasGroup::EffectiveAlpha).
    void Node(GameObject* go, const RectTransform::Layout* parent, float alphaAbove) {
        if (!go->activeInHierarchy()) return;
        float alpha = alphaAbove;
        if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled())
            alpha = g->ignoreParentGroups ? g->alpha() : alpha * g->alpha();
        auto* rt = go->GetComponent<RectTransform>();
        RectTransform::Layout layout;
        Quad q;
        if (rt) {
            layout = rt->LayoutUnder(parent);
            Corners(layout, q);
        }
        bool clipped = false;
        if (rt && alpha > 0.0f) {
            // A control that cannot be used shows dimmed, like a disabled colour tint.
            Color tint = Color::White();
            if (auto* s = go->GetComponent<Selectable>(); s && s->enabled() && !s->IsInteractable())
                tint = Color(0.78f, 0.78f, 0.78f, 0.5f);
            tint.a *= alpha;
            if (auto* image = go->GetComponent<Image>(); image && image->enabled())
                FilledImage(*image, q, image->color() * SpriteSwatch(*image) * tint);
            if (auto* view = go->GetComponent<FigureView>(); view && view->enabled() && view->figure.Get()) {
                UiDrawCommand& cmd = Next(UiDrawCommand::Kind::Figure);
                cmd.points.assign({q.p[0], q.p[1], q.p[2], q.p[3]});
                cmd.color = tint;
                cmd.figure = view;
            }
            if (auto* slider = go->GetComponent<Slider>(); slider && slider->enabled()) {
                const float t = Mathf::Clamp01(slider->normalizedValue());
                Fill(q.Sub(0, 0.35f, 1, 0.65f), Color(0.2f, 0.2f, 0.2f, 0.8f) * tint);
                Fill(q.Sub(0, 0.35f, t, 0.65f), Color(0.3f, 0.75f, 1.0f, 1.0f) * tint);
                Fill(q.Sub(std::max(0.0f, t - 0.04f), 0.1f, std::min(1.0f, t + 0.04f), 0.9f),
                     Color::White() * tint);
            }
            if (auto* toggle = go->GetComponent<Toggle>(); toggle && toggle->enabled()) {
                // A box at the left end, filled when on.
                const float h = std::max(1e-3f, (q.p[1] - q.p[0]).Magnitude());
                const float w = std::max(1e-3f, (q.p[3] - q.p[0]).Magnitude());
                const float boxU = std::min(1.0f, h / w);
                Fill(q.Sub(0, 0, boxU, 1), Color(0.95f, 0.95f, 0.95f, 1.0f) * tint);
                if (toggle->isOn())
                    Fill(q.Sub(boxU * 0.2f, 0.2f, boxU * 0.8f, 0.8f), Color(0.2f, 0.6f, 0.2f, 1.0f) * tint);
            }
            if (auto* text = go->GetComponent<Text>(); text && text->enabled() && !text->text().empty()) {
                const Color color = text->color() * tint;
                if (color.a > 0.0f) AddText(*text, layout.rect, q, color);
            }
            if (auto* scroll = go->GetComponent<ScrollRect>(); scroll && scroll->enabled()) {
                Quad view = q;
                if (RectTransform* vp = scroll->viewport.Get()) {
                    const RectTransform::Layout viewport = vp->LayoutUnder(nullptr);
                    Corners(viewport, view);
                }
                float x0 = view.p[0].x, x1 = view.p[0].x, y0 = view.p[0].y, y1 = view.p[0].y;
                for (const Vector2& p : view.p) {
                    x0 = std::min(x0, p.x);
                    x1 = std::max(x1, p.x);
                    y0 = std::min(y0, p.y);
                    y1 = std::max(y1, p.y);
                }
                Next(UiDrawCommand::Kind::PushClip).clip = {x0, y0, x1 - x0, y1 - y0};
                clipped = true;
            }
        }
        // A fully transparent group hides its whole subtree.
        if (alpha > 0.0f) {
            const Transform* t = go->transform();
            for (int i = 0; i < t->childCount(); ++i)
                Node(t->GetChild(i)->gameObject(), rt ? &layout : nullptr, alpha);
        }
        if (clipped) Next(UiDrawCommand::Kind::PopClip);
    }

    std::vector<UiDrawCommand>& out_;
    size_t count_ = 0;
    const Camera* projected_ = nullptr;
    Camera::ScreenProjection projection_;
    Vector3 cameraUp_;
    Camera* camera_ = nullptr;
    // The world canvas being drawn: world to its local space, its pivot on screen and pixels per canvas unit.
    Matrix4x4 toCanvas_;
    Vector2 origin_;
    float scale_ = 1.0f;
};

}  // namespace

std::vector<UiDrawCommand> UiDrawList::Build() {
    UiDrawCommands list;
    Build(list);
    list.commands_.resize(list.count_);
    return std::move(list.commands_);
}

void UiDrawList::Build(UiDrawCommands& into) {
    struct Root {
        const Canvas* canvas;
        int rank;
        int order;
        float depth;  // world canvases: distance along the view, so nearer signs draw over farther ones
        size_t index;
    };
    ScratchVector<Root> roots;
    size_t index = 0;
    Builder builder(into.commands_);
    VisitObjectsOfType<Canvas>([&](Canvas* c) {
        if (!c->enabled() || !c->isRootCanvas()) return true;
        float depth = 0.0f;
        if (c->renderMode == RenderMode::WorldSpace)
            if (const Camera* cam = c->EventCamera())
                depth = builder.Projection(*cam).WorldToScreenPoint(c->transform()->position()).z;
        roots->push_back({c, c->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0, c->EffectiveSortOrder(),
                          depth, index++});
        return true;
    });
    // Ties keep the scene order by index (a stable sort would allocate its buffer).
    std::sort(roots->begin(), roots->end(), [](const Root& a, const Root& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    });
    for (const Root& r : *roots) builder.Canvas(*r.canvas);
    into.count_ = builder.Count();
}

}  // namespace platform
