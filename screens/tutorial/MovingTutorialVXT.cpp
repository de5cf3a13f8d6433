#include "screens/tutorial/MovingTutorialVXT.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tween.h"
#include "ui_framework/input/ControlPositionJoyStick.h"

ZOV_REGISTER_COMPONENT(MovingTutorialVXT, "MovingTutorialVXT")
    .Field("time", &MovingTutorialVXT::time)
    .Field("hand", &MovingTutorialVXT::hand)
    .Field("paths", &MovingTutorialVXT::paths);

void MovingTutorialVXT::Start() {
    DoAnim();
    Own(ControlPositionJoyStick::OnChangeMoveInput.Subscribe(
        [this](platform::Vector2 input) { OnChangeMovementInput(input); }));
}

void MovingTutorialVXT::DoAnim() {
    platform::Transform* h = hand.Get();
    if (!h) return;
    std::vector<platform::Vector3> points;
    points.reserve(paths.size());
    for (const auto& p : paths)
        if (const platform::Transform* t = p.Get()) points.push_back(t->localPosition());
    if (points.empty()) return;
    h->SetLocalPosition(points.front());
    pathTween.Kill();
    pathTween = platform::Tween::PathLocal(h, std::move(points), time)
                    .SetEase(platform::Ease::Linear)
                    .SetLoops(-1)
                    .SetLink(h);
}

void MovingTutorialVXT::OnChangeMovementInput(platform::Vector2 input) {
    if (platform::Mathf::Abs(input.x) > kMoveThreshold || platform::Mathf::Abs(input.y) > kMoveThreshold)
        gameObject()->SetActive(false);
}
