/*
 * Chains the reveal of a skin: the box animator's wait, then a short delay, then the dancing
 * figure and its spring pop. The caller's finish is passed along from step to step and runs at the
 * end of the last one. Close can break the chain at either wait, and finish is then not called.
 */
#include "screens/shop/BlindBoxxVXT.h"

#include "platform/tween/Tween.h"
#include "ui_framework/audio/AudioManager.h"

ZOV_REGISTER_COMPONENT(BlindBoxxVXT, "BlindBoxxVXT")
    .Field("blindBox", &BlindBoxxVXT::blindBox)
    .Field("characterGraphic", &BlindBoxxVXT::characterGraphic)
    .Field("springAnimation", &BlindBoxxVXT::springAnimation)
    .Field("delayShowSkin", &BlindBoxxVXT::delayShowSkin)
    .Field("openSound", &BlindBoxxVXT::openSound)
    .Field("appearSound", &BlindBoxxVXT::appearSound);

namespace {

void PlaySound(const std::shared_ptr<platform::AudioClip>& clip) {
    if (auto* audio = ZOVExtension::Audio::AudioManager::Ins(); audio && clip) audio->PlaySFX(clip);
}

}  // namespace

void BlindBoxxVXT::Open(const std::shared_ptr<SkinDataVXT>& skin, std::function<void()> finish) {
    // The model is changed before the box opens, so the right skin is ready when the figure is
    // switched on.
    if (CharacterGraphicVXT* g = characterGraphic.Get()) g->ChangeModel(skin);
    PlaySound(openSound);
    BlindBoxAnimatorVXT* box = blindBox.Get();
    if (!box) return;
    // The box's tween is linked to the box, not to this component, so the handle is checked before
    // the reveal goes on. The lambda is mutable so that finish can be moved out of it.
    box->Open([self = platform::Handle<BlindBoxxVXT>(this), finish = std::move(finish)]() mutable {
        if (BlindBoxxVXT* reveal = self.Get()) reveal->OnBoxOpened(std::move(finish));
    });
}

void BlindBoxxVXT::OnBoxOpened(std::function<void()> finish) {
    PlaySound(appearSound);
    showDelay.Kill();
    // With the default times the skin appears 1.2 s after Open, while the box is still shrinking
    // (1.0 s to 1.3 s). The link to this component lets the callback use a plain this.
    showDelay = platform::Tween::DelayedCall(
                    delayShowSkin,
                    [this, finish = std::move(finish)] {
                        CharacterGraphicVXT* g = characterGraphic.Get();
                        if (g) {
                            g->gameObject()->SetActive(true);
                            if (CharacterModelVXT* model = g->Model())
                                if (CharacterAnimatorVXT* a = model->Animator()) {
                                    // On scaled time the dance would stand still while the game is
                                    // paused.
                                    a->SetUnscale(true);
                                    a->ChangeState(AnimationState::Dance);
                                }
                        }
                        // Without a spring there is no pop to wait for, so finish runs at once and
                        // the caller still goes on.
                        if (auto* spring = springAnimation.Get())
                            spring->Play(finish);
                        else if (finish)
                            finish();
                    },
                    true)
                    .SetLink(this);
}

void BlindBoxxVXT::Close() {
    showDelay.Kill();
    if (CharacterGraphicVXT* g = characterGraphic.Get()) g->gameObject()->SetActive(false);
    // This also ends the box's own wait, so a box closed before it has opened never reaches
    // OnBoxOpened.
    if (BlindBoxAnimatorVXT* box = blindBox.Get()) box->Close();
}
