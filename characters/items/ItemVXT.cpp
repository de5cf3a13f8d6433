/*
 * Places an item in the world, in a hand or under a parent by re-parenting its transform and then
 * writing a stored pose, and passes highlight, animation and attack calls on to the objects it
 * links to. The parent is set first, so the pose written afterwards is the one that stays. Effect,
 * animator and attachments are optional, and a link that yields nothing is skipped.
 */
#include "characters/items/ItemVXT.h"

#include "play_flow/managers/GameplayManagerVXT.h"

ZOV_CONTENT_REGISTRAR(ItemVXT) = ZOVExtension::RecyclableObject::RegisterFields(
                                     platform::TypeRegistry::Instance().Component<ItemVXT>("ItemVXT"))
                                     .Field("CarryType", &ItemVXT::CarryType)
                                     .Field("Data", &ItemVXT::Data)
                                     .Field("Mover", &ItemVXT::Mover)
                                     .Field("Jumper", &ItemVXT::Jumper)
                                     .Field("Replace", &ItemVXT::Replace)
                                     .Field("effect", &ItemVXT::effect)
                                     .Field("freeConfig", &ItemVXT::freeConfig)
                                     .Field("holdConfig", &ItemVXT::holdConfig)
                                     .Field("backPackConfig", &ItemVXT::backPackConfig)
                                     .Field("animator", &ItemVXT::animator)
                                     .Field("attachments", &ItemVXT::attachments);

using platform::Transform;
using platform::Vector3;

IHomingJumper* ItemVXT::HomingJumper() const {
    return Jumper.Get();
}

void ItemVXT::ToggleEffect(bool on) {
    if (platform::GameObject* e = effect.Get()) e->SetActive(on);
}

void ItemVXT::StopAnimation() {
    if (auto* a = animator.Get()) a->Stop();
}

void ItemVXT::Free(Transform* anchor) {
    transform()->SetParent(anchor, false);
    freeConfig.PasteValueTo(transform());
}

// Position and angles are written as world values, the scale as a local one, so a scaled parent
// would scale the item too. A position of (2, 0, 5) with a free position of (0, 0.5, 0) puts it at
// (2, 0.5, 5).
void ItemVXT::Free(const Vector3& position) {
    Transform* t = transform();
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    t->SetParent(gameplay ? gameplay->transform() : nullptr, true);
    t->SetPosition(position + freeConfig.Position);
    t->SetEulerAngles(freeConfig.Angle);
    t->SetLocalScale(freeConfig.Scale);
}

void ItemVXT::BeHold(Transform* parent) {
    transform()->SetParent(parent, false);
    holdConfig.PasteValueTo(transform());
}

void ItemVXT::ResetTransform(Transform* parent) {
    Transform* t = transform();
    t->SetParent(parent, false);
    t->SetLocalPosition(Vector3::Zero());
    t->SetLocalEulerAngles(Vector3::Zero());
    t->SetLocalScale(Vector3::One());
}

void ItemVXT::SetConfig(const TransformConfigs& configs) {
    configs.PasteValueTo(transform());
}

// Walks the live list, so an attachment must not add or remove entries while it acts.
void ItemVXT::Attack(BossVXT* boss) {
    for (const auto& a : attachments)
        if (ItemAttachmentVXT* attachment = a.Get()) attachment->Attack(boss);
}
