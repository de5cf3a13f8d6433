/*
 * Forwards taps to a replaceable handler. The listener is added once in Start and reads OnClick at
 * each tap, so a reused button calls its current point's handler.
 */
#include "screens/world_buttons/FollowTransformButtonVXT.h"

ZOV_CONTENT_REGISTRAR(FollowTransformButtonVXT) = FollowTransformButtonVXT::RegisterFields(
    platform::TypeRegistry::Instance().Component<FollowTransformButtonVXT>("FollowTransformButtonVXT"));

void FollowTransformButtonVXT::Start() {
    TransformFollowerUI::Start();
    // Trigger buttons get no listener at all.
    if (isTrigger) return;
    if (platform::Button* b = button.Get())
        b->onClick.AddListener(this, [this] {
            // A copy: the handler may replace itself while it runs.
            if (auto handler = OnClick) handler();
        });
}

void FollowTransformButtonVXT::OnRecycled() {
    TransformFollowerUI::OnRecycled();
    OnClick = nullptr;
}
