/*
 * Runs the keyframe list as one endless coroutine that awaits each keyframe's tween in turn. Play
 * and Stop share a tween id derived from the instance id, so Stop can end a tween the coroutine
 * started without holding its handle. The coroutine works on its own list, target and id, so a
 * change to the fields takes effect at the next Play.
 */
#include "world_objects/animation/LoopTransformAnimationVXT.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(LoopTransformAnimationVXT, "LoopTransformAnimationVXT")
    .Field("autoPlay", &LoopTransformAnimationVXT::autoPlay)
    .Field("startInEnable", &LoopTransformAnimationVXT::startInEnable)
    .Field("mainTransform", &LoopTransformAnimationVXT::mainTransform)
    .Field("configs", &LoopTransformAnimationVXT::configs)
    .Field("reverse", &LoopTransformAnimationVXT::reverse)
    .Method("Play", &LoopTransformAnimationVXT::Play)
    .Method("Stop", &LoopTransformAnimationVXT::Stop);

void LoopTransformAnimationVXT::Play() {
    // Ending the earlier run first keeps two loops from driving one transform.
    Stop();
    if (configs.empty() || !gameObject()->activeInHierarchy()) return;
    std::vector<TweenTransformConfigs> list = TweenTransformConfigs::InOrder(configs, reverse);
    // The empty case has returned above, so front() exists; with reverse on it is the last element
    // of configs.
    list.front().TransformConfigs.PasteValueTo(mainTransform.Get());
    StartCoroutine(IELoop(std::move(list), mainTransform, TweenId()));
}

void LoopTransformAnimationVXT::Stop() {
    platform::Tween::Kill(TweenId());
    StopAllCoroutines();
}

platform::Routine LoopTransformAnimationVXT::IELoop(std::vector<TweenTransformConfigs> list,
                                                    platform::Handle<platform::Transform> target,
                                                    std::string tweenID) {
    for (;;) {
        const int startFrame = platform::Time::frameCount();
        for (const TweenTransformConfigs& keyframe : list)
            co_await TweenTransformConfigs::IEDoValueFor(keyframe, target, tweenID);
        // Keyframes with nothing to do end at once: a pass that took no frame must not loop within this one.
        if (platform::Time::frameCount() == startFrame) co_await platform::NextFrame();
    }
}

void LoopTransformAnimationVXT::OnDestroy() {
    platform::Tween::Kill(TweenId());
}
