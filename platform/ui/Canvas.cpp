/*
 * Answers questions about a UI object by walking up its ancestors on each call, so a changed
 * hierarchy or setting shows in the next answer. Scale and event camera come from the topmost
 * canvas, while sorting comes from the nearest canvas entitled to its own order. Group queries
 * start at the object itself and combine the enabled groups above it until one ignores its
 * parents.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace platform {

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
    GameObject* parent = gameObject()->ParentObject();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    // Goes on past the first canvas found, so the last one kept is the topmost; with none above,
    // the result is this canvas.
    for (GameObject* go = gameObject()->ParentObject(); go; go = go->ParentObject())
        if (auto* up = go->GetComponent<Canvas>()) c = up;
    return const_cast<Canvas*>(c);
}

int Canvas::EffectiveSortOrder() const {
    for (GameObject* go = gameObject(); go; go = go->ParentObject()) {
        auto* c = go->GetComponent<Canvas>();
        if (!c) continue;
        // With a root at order 5, a nested canvas at 20 sorts as 5, or as 20 once it overrides
        // sorting.
        if (c->overrideSorting || c->isRootCanvas()) return c->sortingOrder;
    }
    return sortingOrder;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // Only the root's mode and scaler count here; a scaler on a nested canvas has no effect on
    // this result.
    if (root->renderMode == RenderMode::WorldSpace) return 1.0f;
    const auto* scaler = root->GetComponent<CanvasScaler>();
    return scaler ? scaler->ComputeScaleFactor() : 1.0f;
}

Vector2 Canvas::ScreenSizeInUnits() const {
    const float s = scaleFactor();
    return {float(Screen::width()) / s, float(Screen::height()) / s};
}

Camera* Canvas::EventCamera() const {
    if (Camera* c = rootCanvas()->worldCamera.Get()) return c;
    return Camera::main();
}

void Canvas::SafeAreaAnchors(Vector2& anchorMin, Vector2& anchorMax) {
    const Rect s = Screen::safeArea();
    const float w = float(Screen::width());
    const float h = float(Screen::height());
    if (w <= 0.0f || h <= 0.0f) {  // minimised: the whole of nothing
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        return;
    }
    anchorMin = {s.xMin() / w, s.yMin() / h};
    anchorMax = {s.xMax() / w, s.yMax() / h};
}

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    if (Screen::width() <= 0 || Screen::height() <= 0) return 1.0f;  // minimised
    const float logW = std::log2(float(Screen::width()) / referenceResolution.x);
    const float logH = std::log2(float(Screen::height()) / referenceResolution.y);
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms lets a doubling and a halving cancel: 2160x960 against 1080x1920 gives
    // logs 1 and -1, so match 0.5 yields 2^0 = 1, where averaging the ratios would give 1.25.
    return std::pow(2.0f, logW + (logH - logW) * match);
}

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1.0f;
    for (; go; go = go->ParentObject()) {
        if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
            a *= g->alpha();
            // Tested after the group's own alpha is applied, so the group still counts itself. A
            // disabled group is passed over entirely, this flag included.
            if (g->ignoreParentGroups) break;
        }
    }
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject* go) {
    for (; go; go = go->ParentObject()) {
        if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

// Independent of interactable: a group with that switch off still blocks raycasts while this one
// stays on.
bool CanvasGroup::BlocksRaycasts(const GameObject* go) {
    for (; go; go = go->ParentObject()) {
        if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

}  // namespace platform
