#include "screens/shop/SkinPreviewVXT.h"

ZOV_REGISTER_COMPONENT(SkinPreviewVXT, "SkinPreviewVXT").Field("graphic", &SkinPreviewVXT::graphic);

void SkinPreviewVXT::Preview(std::shared_ptr<ShopDataVXT> shopData, bool /*renew*/) {
    if (auto skin = std::dynamic_pointer_cast<SkinDataVXT>(shopData)) ShowDancing(graphic.Get(), skin);
}

void SkinPreviewVXT::ShowDancing(CharacterGraphicVXT* graphic, const std::shared_ptr<SkinDataVXT>& skin) {
    if (!graphic || !skin) return;
    graphic->ChangeModel(skin);
    CharacterModelVXT* model = graphic->Model();
    CharacterAnimatorVXT* animator = model ? model->Animator() : nullptr;
    if (!animator) return;
    animator->SetUnscale(true);
    animator->ChangeState(AnimationState::Dance);
    animator->targetMoveVect = 1.0f;
}
