/*
 * Dresses a preview figure in a skin and starts an animation on it. Preview and ShowDancing both
 * end in ShowOnRealTime, which does nothing when the figure or the skin is null.
 */
#include "screens/shop/SkinPreviewVXT.h"

ZOV_REGISTER_COMPONENT(SkinPreviewVXT, "SkinPreviewVXT").Field("graphic", &SkinPreviewVXT::graphic);

void SkinPreviewVXT::Preview(std::shared_ptr<ShopDataVXT> shopData, bool /*renew*/) {
    if (auto skin = std::dynamic_pointer_cast<SkinDataVXT>(shopData)) ShowDancing(graphic.Get(), skin);
}

void SkinPreviewVXT::ShowDancing(CharacterGraphicVXT* graphic, const std::shared_ptr<SkinDataVXT>& skin) {
    ShowOnRealTime(graphic, skin, AnimationState::Dance);
}

void SkinPreviewVXT::ShowOnRealTime(CharacterGraphicVXT* graphic, const std::shared_ptr<SkinDataVXT>& skin,
                                    AnimationState state) {
    if (!graphic || !skin) return;
    graphic->ChangeModel(skin);
    // Kept by the graphic, so a later model keeps moving too.
    graphic->SetMoveSpeed(1.0f);
    // Fetched after ChangeModel, so the state goes to the model the figure has now; without a
    // model or an animator the steps below are skipped.
    CharacterModelVXT* model = graphic->Model();
    CharacterAnimatorVXT* animator = model ? model->Animator() : nullptr;
    if (!animator) return;
    animator->SetUnscale(true);
    animator->ChangeState(state);
}
