#include "world_objects/toggler/ChainTransformTogglerVXT.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(ChainTransformTogglerVXT, "ChainTransformTogglerVXT")
    .Field("mainTransform", &ChainTransformTogglerVXT::mainTransform)
    .Field("configs", &ChainTransformTogglerVXT::configs);

void ChainTransformTogglerVXT::StopChain() {
    // Without the kill, the cut keyframe's tweens would go on moving the object under the new chain.
    StopAllCoroutines();
    platform::Tween::Kill(ChainTweenId());
}

void ChainTransformTogglerVXT::SetState(bool isOpen) {
    StopChain();
    if (configs.empty()) return;
    (isOpen ? configs.back() : configs.front()).TransformConfigs.PasteValueTo(mainTransform.Get());
}

void ChainTransformTogglerVXT::Open(std::function<void()> finish) {
    StopChain();
    DoAnimation(false, std::move(finish));
}

void ChainTransformTogglerVXT::Close(std::function<void()> finish) {
    StopChain();
    DoAnimation(true, std::move(finish));
}

void ChainTransformTogglerVXT::DoAnimation(bool reverse, std::function<void()> finish) {
    if (!gameObject()->activeInHierarchy() || IsDestroying()) {
        // A routine cannot run on an inactive host: take the end pose at once and report, so the group
        // that waits for this member is not held for ever.
        SetState(!reverse);
        if (finish) finish();
        return;
    }
    StartCoroutine(IEChain(TweenTransformConfigs::InOrder(configs, reverse), mainTransform, ChainTweenId(),
                           std::move(finish)));
}

platform::Routine ChainTransformTogglerVXT::IEChain(std::vector<TweenTransformConfigs> list,
                                                    platform::Handle<platform::Transform> target,
                                                    std::string tweenID, std::function<void()> finish) {
    // The first keyframe is where the chain starts from.
    for (size_t i = 1; i < list.size(); ++i)
        co_await TweenTransformConfigs::IEDoValueFor(list[i], target, tweenID);
    if (finish) finish();
}

void ChainTransformTogglerVXT::OnDestroy() {
    platform::Tween::Kill(ChainTweenId());
}
