/*
 * Plays a keyframe list for a number of passes in one coroutine and calls back after the last one.
 * Play begins with Stop, which ends the earlier run and also writes the first pose, so the
 * coroutine needs no set-up step of its own. The callback travels into the coroutine, and a run
 * ended by Stop does not reach the line that raises it.
 */
#include "world_objects/animation/SingleTransformAnimationVXT.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(SingleTransformAnimationVXT, "SingleTransformAnimationVXT")
    .Field("mainTransform", &SingleTransformAnimationVXT::mainTransform)
    .Field("configs", &SingleTransformAnimationVXT::configs)
    .Field("reverse", &SingleTransformAnimationVXT::reverse)
    .Field("loop", &SingleTransformAnimationVXT::loop)
    .Method("Play", &SingleTransformAnimationVXT::PlayOnce)
    .Method("Stop", &SingleTransformAnimationVXT::Stop);

std::vector<TweenTransformConfigs> SingleTransformAnimationVXT::Configs() const {
    return TweenTransformConfigs::InOrder(configs, reverse);
}

void SingleTransformAnimationVXT::Play(std::function<void()> finish) {
    Stop();
    if (configs.empty() || loop == 0 || !gameObject()->activeInHierarchy()) {
        // Nothing to play (or no host to play it on): report at once rather than never.
        if (finish) finish();
        return;
    }
    StartCoroutine(IEPlay(Configs(), loop, mainTransform, TweenId(), std::move(finish)));
}

void SingleTransformAnimationVXT::Stop() {
    // The running tween and coroutine end before the pose is written, so neither can move the
    // transform away from it afterwards.
    platform::Tween::Kill(TweenId());
    StopAllCoroutines();
    // The first pose of Configs(), without copying the list.
    if (!configs.empty())
        (reverse ? configs.back() : configs.front()).TransformConfigs.PasteValueTo(mainTransform.Get());
}

platform::Routine SingleTransformAnimationVXT::IEPlay(std::vector<TweenTransformConfigs> list, int loop,
                                                      platform::Handle<platform::Transform> target,
                                                      std::string tweenID, std::function<void()> finish) {
    // A negative loop keeps the condition true for ever; loop = 2 runs passes 0 and 1, then goes
    // on to finish.
    for (int pass = 0; loop < 0 || pass < loop; ++pass) {
        const int startFrame = platform::Time::frameCount();
        for (const TweenTransformConfigs& keyframe : list)
            co_await TweenTransformConfigs::IEDoValueFor(keyframe, target, tweenID);
        if (platform::Time::frameCount() == startFrame) co_await platform::NextFrame();
    }
    if (finish) finish();
}

void SingleTransformAnimationVXT::OnDestroy() {
    platform::Tween::Kill(TweenId());
}
