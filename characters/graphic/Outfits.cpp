// Outfit pieces and hats of the character models.
#include "characters/graphic/BodySlotVXT.h"
#include "characters/graphic/HatManagerVXT.h"
#include "characters/graphic/OutfitSlotVXT.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Instantiate.h"
#include "platform/core/Log.h"

ZOV_REGISTER_COMPONENT(BodySlotVXT, "BodySlotVXT")
    .Field("effects", &BodySlotVXT::effects)
    .Field("outfits", &BodySlotVXT::outfits);
ZOV_REGISTER_COMPONENT(OutfitSlotVXT, "OutfitSlotVXT").Field("slot", &OutfitSlotVXT::slot);
ZOV_REGISTER_COMPONENT(OutfitVXT, "OutfitVXT").Field("InsideSlot", &OutfitVXT::InsideSlot);
ZOV_REGISTER_COMPONENT(HatManagerVXT, "HatManagerVXT").Field("slots", &HatManagerVXT::slots);

// A null body keeps the present look. Otherwise the dissolve effects get the body's pair of
// materials and the outfit objects follow its OffOutfit flag.
void BodySlotVXT::SetBody(const std::shared_ptr<BodyDataVXT>& bodyData) {
    if (!bodyData) return;
    for (auto& h : effects)
        if (DisolveEffectVXT* e = h.Get())
            e->ResetMaterials(bodyData->DefaultMaterial, bodyData->DissolveMaterial);
    // Set both ways, so a body that allows outfits brings back those a former body hid.
    for (auto& h : outfits)
        if (platform::GameObject* go = h.Get()) go->SetActive(!bodyData->OffOutfit);
}

// The outfit was instantiated, so it is destroyed rather than recycled. Resetting the handle makes
// Outfit() return null from here on.
void OutfitSlotVXT::DestroyOldOutfit() {
    if (platform::GameObject* go = outfit.Get()) platform::Destroy(go);
    outfit.Reset();
}

// The old outfit goes first, so a null record or one without a template leaves the slot bare.
void OutfitSlotVXT::ChangeOutfit(const std::shared_ptr<OutfitDataVXT>& outfitData) {
    DestroyOldOutfit();
    if (!outfitData || !outfitData->ModelTemplate) return;
    platform::Transform* parent = slot.Get();
    // Without an assigned slot the outfit hangs on this component's own transform.
    if (!parent) parent = transform();
    platform::GameObject* go = platform::Instantiate(outfitData->ModelTemplate, parent);
    if (!go) return;
    platform::Transform* t = go->transform();
    t->SetLocalPosition(platform::Vector3::Zero());
    t->SetLocalEulerAngles(platform::Vector3::Zero());
    t->SetLocalScale(platform::Vector3::One());
    outfit = go;
}

// A null record keeps the present hat, while a record without a template takes it off.
void HatManagerVXT::ChangeHat(const std::shared_ptr<HatDataVXT>& data) {
    if (!data) return;
    // A negative slot value would turn into a huge index and fail the range check below.
    const auto index = static_cast<size_t>(data->Slot);
    // Checked before the recycle, so a model lacking the slot keeps the hat it wears.
    if (index >= slots.size() || !slots[index]) {
        platform::Log::Error("ChangeHat: this model has no hat slot " +
                             std::to_string(static_cast<int>(data->Slot)));
        return;
    }
    if (auto* hat = currentHat.Get()) hat->Recycle();
    currentHat.Reset();
    if (!data->ModelTemplate) return;
    auto* hat = ZOVExtension::PoolObjects::Ins()->Spawn<ZOVExtension::RecyclableObject>(data->ModelTemplate,
                                                                                        slots[index]);
    if (!hat) return;
    // A hat from the pool may still carry the scale of its last use.
    hat->transform()->SetLocalScale(platform::Vector3::One());
    currentHat = hat;
}
