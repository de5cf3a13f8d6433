#pragma once
// Alpha and input switches for a whole subtree. Groups nest: alpha multiplies and the switches AND
// together up the hierarchy, until a group that ignores its parents.
// Its out-of-line members are defined in Canvas.cpp.

#include "platform/core/Component.h"

namespace platform {

class GameObject;

class CanvasGroup final : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The effect of every group on this object and its ancestors.
    static float EffectiveAlpha(const GameObject* go);
    static bool IsInteractable(const GameObject* go);
    static bool BlocksRaycasts(const GameObject* go);

  private:
    friend struct UiContentTypes;  // registers the private fields for templates and clones
    float alpha_ = 1.0f;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::CanvasGroup);
