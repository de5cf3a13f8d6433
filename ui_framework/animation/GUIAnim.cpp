#include "ui_framework/animation/GUIAnim.h"

#include <algorithm>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"

namespace ZOVExtension::Animation {
namespace {

void CollectFrom(platform::GameObject* go, std::vector<platform::Handle<BaseGraphicAnim>>& out) {
    for (auto* part : go->GetComponents<BaseGraphicAnim>()) {
        if (!part->ControlByGUIAnim) continue;
        platform::Handle<BaseGraphicAnim> h(part);
        if (std::find(out.begin(), out.end(), h) == out.end()) out.push_back(h);
    }
    for (platform::GameObject* child : go->ChildObjects())
        if (child->activeSelf()) CollectFrom(child, out);
}

}  // namespace

void GUIAnim::Collect() {
    if (collected_) return;
    collected_ = true;
    // The screen's own object counts whatever its state: a screen may be set up while still inactive.
    CollectFrom(gameObject(), anims_);
    group_ = GetComponent<platform::CanvasGroup>();
}

const std::vector<platform::Handle<BaseGraphicAnim>>& GUIAnim::anims() {
    Collect();
    return anims_;
}

bool GUIAnim::NeedPlayAnim(GraphicState state) {
    if (state == GraphicState::Visible && skipOpenAnim) return false;
    if (state == GraphicState::Hidden && skipCloseAnim) return false;
    return !anims().empty();
}

void GUIAnim::PlayAnim(GraphicState state, std::function<void()> finish) {
    Collect();
    if (!NeedPlayAnim(state)) {
        for (const auto& h : anims_) {
            if (BaseGraphicAnim* part = h.Get()) {
                // A show still running must not report after this skipped hide (or the other way round).
                part->KillAnimation();
                part->SetState(state);
            }
        }
        // The killed animation would have made the screen interactable again at its end; without this a
        // screen blocked by animatingInteractable stays deaf to touches for good.
        if (animating_) {
            animating_ = false;
            if (auto* cg = group_.Get()) cg->interactable = true;
        }
        if (finish) finish();
        return;
    }
    auto remaining = std::make_shared<int>(int(anims_.size()));
    const int run = ++runs_;
    animating_ = true;
    platform::Handle<GUIAnim> self(this);
    platform::Handle<platform::CanvasGroup> g = group_;
    if (auto* cg = g.Get()) cg->interactable = animatingInteractable;
    auto step = [remaining, self, run, g, finish] {
        if (--*remaining != 0) return;
        if (GUIAnim* me = self.Get(); me && me->runs_ == run) me->animating_ = false;
        if (auto* cg = g.Get()) cg->interactable = true;
        if (finish) finish();
    };
    const auto parts = anims_;
    for (const auto& h : parts) {
        BaseGraphicAnim* part = h.Get();
        if (!part) {
            step();  // a destroyed part cannot hold the screen back
            continue;
        }
        part->KillAnimation();
        part->PlayAnimation(state, step);
    }
}

}  // namespace ZOVExtension::Animation
