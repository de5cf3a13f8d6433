// Field descriptions of the UI, animation and audio framework's scene components and value records, so
// scenes, templates and clones carry what is set on them; and the game's audio mixer, named in content.

#include "platform/audio/AudioMixers.h"
#include "platform/content/TypeRegistry.h"
#include "ui_framework/animation/BGLoop.h"
#include "ui_framework/animation/ClockWiseAnimation.h"
#include "ui_framework/animation/ColoringAnim.h"
#include "ui_framework/animation/ComplexYoyoAnimation.h"
#include "ui_framework/animation/FadingSpriteRenderer.h"
#include "ui_framework/animation/GUIAnim.h"
#include "ui_framework/animation/GraphicFade.h"
#include "ui_framework/animation/GraphicMove.h"
#include "ui_framework/animation/GraphicScale.h"
#include "ui_framework/animation/LoadingTextAnim.h"
#include "ui_framework/animation/ShakingAnim.h"
#include "ui_framework/animation/SpinningAnim.h"
#include "ui_framework/animation/SpringAnimation.h"
#include "ui_framework/animation/YoYoAnimation.h"
#include "ui_framework/audio/AudioManager.h"
#include "ui_framework/audio/AudioSettingSlider.h"
#include "ui_framework/audio/AudioUltilities.h"
#include "ui_framework/gui/BasePauseGUI.h"
#include "ui_framework/gui/RateGUI.h"
#include "ui_framework/gui/RateStar.h"
#include "ui_framework/gui/TransitionGUI.h"

namespace ZOVExtension {

namespace {

using platform::TypeBuilder;
using platform::TypeRegistry;
using namespace Animation;
using namespace Audio;
using namespace GUI;

// Adds the two fields declared in LoopingAnim and hands the builder back, so the caller can chain
// its own fields after them. The pointers name LoopingAnim's members, so T has to derive from it.
template <class T>
TypeBuilder<T> Looping(TypeBuilder<T> b) {
    return b.Field("autoPlay", &LoopingAnim::autoPlay).Field("startInEnable", &LoopingAnim::startInEnable);
}

// Builds on Looping, so a back-and-forth component is wrapped once, in this helper alone. Wrapping
// it in Looping as well would describe autoPlay and startInEnable twice.
template <class T>
TypeBuilder<T> Yoyo(TypeBuilder<T> b) {
    return Looping(std::move(b))
        .Field("reverse", &YoyoAnimBase::reverse)
        .Field("distance", &YoyoAnimBase::distance)
        .Field("timeDo1", &YoyoAnimBase::timeDo1)
        .Field("timeDo2", &YoyoAnimBase::timeDo2)
        .Field("timeDelay", &YoyoAnimBase::timeDelay)
        .Field("useStay", &YoyoAnimBase::useStay)
        .Field("timeStay1", &YoyoAnimBase::timeStay1)
        .Field("timeStay2", &YoyoAnimBase::timeStay2)
        .Field("ease", &YoyoAnimBase::ease)
        .Field("axis", &YoyoAnimBase::axis)
        .Field("pivot", &YoyoAnimBase::pivot)
        .Field("alwayUpdate", &YoyoAnimBase::alwayUpdate);
}

// The shared show/hide part fields of a graphic animation with configs of type C.
template <class T, class C>
TypeBuilder<T> Graphic(TypeBuilder<T> b) {
    // C cannot be deduced from the builder, so callers spell out both T and C. C has to be the
    // config type that T passes to GraphicAnim; otherwise these members do not belong to a base of
    // T.
    return b.Field("ControlByGUIAnim", &BaseGraphicAnim::ControlByGUIAnim)
        .Field("mustWait", &BaseGraphicAnim::mustWait)
        .Field("delayPlay", &GraphicAnim<C>::delayPlay)
        .Field("visibleConfigs", &GraphicAnim<C>::visibleConfigs)
        .Field("hiddenConfigs", &GraphicAnim<C>::hiddenConfigs);
}

// Adds the field inherited from BasePopupGUI; a popup's own fields are chained after it.
template <class T>
TypeBuilder<T> Popup(TypeBuilder<T> b) {
    return b.Field("closeButtons", &BasePopupGUI::closeButtons);
}

// The game's mixer: the three groups of AudioMixerGroupType with their exposed volumes.
std::shared_ptr<platform::AudioMixer> BuildGameMixer() {
    // The same name is used when this function is handed to AudioMixers::Register below; keep the
    // two strings equal.
    auto mixer = platform::AudioMixer::Create("MainMixer");
    std::shared_ptr<platform::AudioMixerGroup> master;
    // Master has to stay first in this list, because the later groups are added with the group
    // made in the first pass.
    for (AudioMixerGroupType type :
         {AudioMixerGroupType::Master, AudioMixerGroupType::BgMusic, AudioMixerGroupType::SFX}) {
        // In the first pass `master` is still empty, so Master is added without a parent group.
        // BgMusic and SFX then both receive Master here, which makes them siblings and not a
        // chain.
        auto group = mixer->AddGroup(AudioUltilities::GetMixerGroupName(type), master);
        if (!master) master = group;
        // Group and volume names both come from AudioUltilities, so code asking the same helpers
        // for a name gets the one used here.
        mixer->ExposeVolume(AudioUltilities::GetVolumnParamName(type), group);
    }
    return mixer;
}

// Describes the types to the registry. The result is constant and reports nothing; it exists so
// that the call can initialise kRegistered.
bool Register() {
    TypeRegistry& r = TypeRegistry::Instance();

    // Ease and TimeDo belong to the base GraphicAnimConfigs but are listed again for each of the
    // three records, so a field added to the base needs a line in all three. The quoted keys are
    // separate from the C++ names: renaming a member does not rename its key.
    r.Value<GraphicFadeConfig>("GraphicFadeConfig")
        .Field("Ease", &GraphicAnimConfigs::Ease)
        .Field("TimeDo", &GraphicAnimConfigs::TimeDo)
        .Field("Alpha", &GraphicFadeConfig::Alpha);
    // The record does not say which state it is for; that follows from whether it sits in
    // visibleConfigs or hiddenConfigs of the part.
    r.Value<MoveConfigs>("MoveConfigs")
        .Field("Ease", &GraphicAnimConfigs::Ease)
        .Field("TimeDo", &GraphicAnimConfigs::TimeDo)
        .Field("AnchorPosition", &MoveConfigs::AnchorPosition);
    r.Value<ScaleConfigs>("ScaleConfigs")
        .Field("Ease", &GraphicAnimConfigs::Ease)
        .Field("TimeDo", &GraphicAnimConfigs::TimeDo)
        .Field("Scale", &ScaleConfigs::Scale);

    // Screens and their parts.
    r.Component<GUIAnim>("GUIAnim")
        .Field("animatingInteractable", &GUIAnim::animatingInteractable)
        .Field("skipOpenAnim", &GUIAnim::skipOpenAnim)
        .Field("skipCloseAnim", &GUIAnim::skipCloseAnim);
    // The shared fields include delayPlay, but the fade starts at once and does not read it.
    Graphic<GraphicFade, GraphicFadeConfig>(r.Component<GraphicFade>("GraphicFade"));
    // Here delayPlay does count: the rectangle waits at the opposite state's position until the
    // delay is over.
    Graphic<GraphicMove, MoveConfigs>(r.Component<GraphicMove>("GraphicMove"));
    // This is the part that reads mustWait: when it is false, the part reports before its scaling
    // has run.
    Graphic<GraphicScale, ScaleConfigs>(r.Component<GraphicScale>("GraphicScale"));
    // The list closeButtons comes from the base popup, while closeButton below is RateGUI's own
    // field; they are two separate keys.
    Popup(r.Component<RateGUI>("RateGUI"))
        .Field("timeDelayClose", &RateGUI::timeDelayClose)
        .Field("minStar", &RateGUI::minStar)
        .Field("activeSprite", &RateGUI::activeSprite)
        .Field("deactiveSprite", &RateGUI::deactiveSprite)
        .Field("stars", &RateGUI::stars)
        .Field("closeButton", &RateGUI::closeButton);
    r.Component<RateStar>("RateStar")
        .Field("starImage", &RateStar::starImage)
        .Field("getButton", &RateStar::getButton)
        .Field("star", &RateStar::star);
    r.Component<TransitionGUI>("TransitionGUI")
        .Field("timeOpen", &TransitionGUI::timeOpen)
        .Field("timeWait", &TransitionGUI::timeWait)
        .Field("timeClose", &TransitionGUI::timeClose)
        .Field("curtain", &TransitionGUI::curtain);

    // Looping and single animations.
    r.Component<BGLoop>("BGLoop").Field("timeMove", &BGLoop::timeMove);
    // This class declares its own `reverse` and `ease` and does not share those of YoyoAnimBase,
    // so it goes through Looping and lists them itself.
    Looping(r.Component<ClockWiseAnimation>("ClockWiseAnimation"))
        .Field("timeDo", &ClockWiseAnimation::timeDo)
        .Field("reverse", &ClockWiseAnimation::reverse)
        .Field("startAngle", &ClockWiseAnimation::startAngle)
        .Field("endAngle", &ClockWiseAnimation::endAngle)
        .Field("ease", &ClockWiseAnimation::ease)
        .Field("rootAngle", &ClockWiseAnimation::rootAngle);
    // The renderer and image are looked up in Awake, so only the timing and the colours are
    // described.
    Looping(r.Component<ColoringAnim>("ColoringAnim"))
        .Field("timeDo", &ColoringAnim::timeDo)
        .Field("colors", &ColoringAnim::colors);
    // Nothing is added to the shared fields. The path is private and worked out in Awake from the
    // object's local position, so it is not described here.
    Yoyo(r.Component<ComplexYoyoAnimation>("ComplexYoyoAnimation"));
    Yoyo(r.Component<YoYoAnimation>("YoYoAnimation")).Field("restart", &YoYoAnimation::restart);
    // Unlike ColoringAnim, this component does not look up its renderer, so mainSR has to be
    // described; while it is empty, Play returns without fading.
    Looping(r.Component<FadingSpriteRenderer>("FadingSpriteRenderer"))
        .Field("mainSR", &FadingSpriteRenderer::mainSR)
        .Field("timeDo", &FadingSpriteRenderer::timeDo)
        .Field("timeDo2", &FadingSpriteRenderer::timeDo2)
        .Field("fadeFull", &FadingSpriteRenderer::fadeFull)
        .Field("fade", &FadingSpriteRenderer::fade)
        .Field("loop", &FadingSpriteRenderer::loop);
    Looping(r.Component<LoadingTextAnim>("LoadingTextAnim"))
        .Field("prefix", &LoadingTextAnim::prefix)
        .Field("parttern", &LoadingTextAnim::parttern)
        .Field("loop", &LoadingTextAnim::loop)
        .Field("time", &LoadingTextAnim::time);
    Looping(r.Component<ShakingAnim>("ShakingAnim"))
        .Field("timeDo", &ShakingAnim::timeDo)
        .Field("strength", &ShakingAnim::strength);
    Looping(r.Component<SpinningAnim>("SpinningAnim"))
        .Field("spinX", &SpinningAnim::spinX)
        .Field("spinY", &SpinningAnim::spinY)
        .Field("spinZ", &SpinningAnim::spinZ)
        .Field("reverseX", &SpinningAnim::reverseX)
        .Field("reverseY", &SpinningAnim::reverseY)
        .Field("reverseZ", &SpinningAnim::reverseZ)
        .Field("alwayUpdate", &SpinningAnim::alwayUpdate)
        .Field("timeDo", &SpinningAnim::timeDo);
    // This one does not go through Looping: it describes its own playOnEnable instead of the
    // autoPlay and startInEnable pair.
    r.Component<SpringAnimation>("SpringAnimation")
        .Field("playOnEnable", &SpringAnimation::playOnEnable)
        .Field("timeScaleUp", &SpringAnimation::timeScaleUp)
        .Field("timeScaleDown", &SpringAnimation::timeScaleDown)
        .Field("startScale", &SpringAnimation::startScale)
        .Field("scaleUp", &SpringAnimation::scaleUp)
        .Field("originalScale", &SpringAnimation::originalScale)
        .Field("sound", &SpringAnimation::sound);

    // Audio.
    platform::AudioMixers::Register("MainMixer", BuildGameMixer);
    // The mixer registration just above passes BuildGameMixer as a function and does not call it
    // at that point.
    r.Component<AudioManager>("AudioManager")
        .Field("mainMixer", &AudioManager::mainMixer)
        .Field("audioItemTemplate", &AudioManager::audioItemTemplate)
        .Field("defaultBGMusicVolume", &AudioManager::defaultBGMusicVolume)
        .Field("defaultSfxVolume", &AudioManager::defaultSfxVolume)
        .Field("buttonClickAudio", &AudioManager::buttonClickAudio);
    r.Component<AudioSettingSlider>("AudioSettingSlider")
        .Field("mixerType", &AudioSettingSlider::mixerType)
        .Field("slider", &AudioSettingSlider::slider);

    return true;
}

// Initialising this constant is what runs Register, once, during static initialisation. The order
// against globals in other source files is not fixed, so Register should not depend on them.
// Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool kRegistered = Register();

}  // namespace

}  // namespace ZOVExtension
