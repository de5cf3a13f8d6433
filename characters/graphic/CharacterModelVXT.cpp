/*
 * Mounts a vehicle on a pooled skin model and keeps the animator in step with it. SetVehicle
 * clears the previous vehicle, then spawns one pooled vehicle model on each live slot of the kind
 * the record names. ActiveVehicle later shows or hides those slots, not the models on them.
 * Recycling the skin model goes through RemoveVehicle too, so its vehicle models are recycled with
 * it.
 */
#include "characters/graphic/CharacterModelVXT.h"

#include "framework/pool/PoolExtension.h"
#include "framework/pool/PoolObjects.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

ZOV_CONTENT_REGISTRAR(CharacterModelVXT) =
    ZOVExtension::RecyclableObject::RegisterFields(
        platform::TypeRegistry::Instance().Component<CharacterModelVXT>("CharacterModelVXT"))
        .Field("animator", &CharacterModelVXT::animator)
        .Field("jetpackSlots", &CharacterModelVXT::jetpackSlots)
        .Field("footSlots", &CharacterModelVXT::footSlots)
        .Field("hoverBikeSlots", &CharacterModelVXT::hoverBikeSlots)
        .Field("debug", &CharacterModelVXT::debug)
        .Field("effector", &CharacterModelVXT::effector)
        .Field("DieSound", &CharacterModelVXT::DieSound)
        .Field("VoiceSound", &CharacterModelVXT::VoiceSound)
        .Field("HandSlot", &CharacterModelVXT::HandSlot)
        .Field("StealSlot", &CharacterModelVXT::StealSlot);

void CharacterModelVXT::Awake() {
    vehicleTweenID = "vehicle_scale" + std::to_string(GetInstanceID());
}

void CharacterModelVXT::OnSpawn() {
    RecyclableObject::OnSpawn();
    if (auto* a = animator.Get()) a->SetState(AnimationState::Locomotion);
}

void CharacterModelVXT::OnRecycled() {
    RecyclableObject::OnRecycled();
    RemoveVehicle();
}

const std::vector<platform::Handle<platform::Transform>>& CharacterModelVXT::GetVehicleSlots(
    VehicleSlot slot) const {
    switch (slot) {
        case VehicleSlot::HoverBike:
            return hoverBikeSlots;
        case VehicleSlot::Jetpack:
            return jetpackSlots;
        default:
            return footSlots;
    }
}

void CharacterModelVXT::SetVehicle(const std::shared_ptr<VehicleDataVXT>& vehicle) {
    // Has to come before the assignment below, because it resets currentVehicle and puts the
    // animator back to Foot. A null vehicle therefore just dismounts.
    RemoveVehicle();
    if (!vehicle) return;
    currentVehicle = vehicle;
    if (auto* a = animator.Get()) a->ChangeVehicle(vehicle->Type);
    // A record without a model still counts as the current vehicle and has already changed the
    // animator; it just spawns nothing.
    if (!vehicle->Model) return;
    for (const auto& slot : GetVehicleSlots(vehicle->Slot)) {
        if (!slot) continue;
        auto* model = ZOVExtension::PoolObjects::Ins()->Spawn<VehicleModelVXT>(vehicle->Model, slot);
        if (!model) continue;
        // A pooled instance may come back with another scale, and the slot above it is what the
        // scale-in animates.
        model->transform()->SetLocalScale(platform::Vector3::One());
        vehicleModels.emplace_back(model);
    }
}

void CharacterModelVXT::RemoveVehicle() {
    currentVehicle.reset();
    ZOVExtension::PoolExtension::Recyle(vehicleModels);
    if (auto* a = animator.Get()) a->ChangeVehicle(VehicleType::Foot);
    if (debug) platform::Log::Debug("Remove vehicle");
}

void CharacterModelVXT::ActiveVehicle(bool value) {
    if (!currentVehicle) return;
    // A vehicle with AlwayTurnOn set turns a request to hide into a request to show.
    value = value || currentVehicle->AlwayTurnOn;
    // Repeating the same state must not restart the scale-in from zero.
    if (value == vehicleActive) return;
    vehicleActive = value;
    // The slots share one id, so this ends every running scale-in before the slots are hidden or
    // start again from zero.
    platform::Tween::Kill(vehicleTweenID);
    for (const auto& h : GetVehicleSlots(currentVehicle->Slot)) {
        platform::Transform* slot = h.Get();
        if (!slot) continue;
        slot->gameObject()->SetActive(value);
        if (value) {
            slot->SetLocalScale(platform::Vector3::Zero());
            platform::Tween::Scale(slot, 1.0f, 0.3f)
                .SetEase(platform::Ease::OutBack)
                .SetId(vehicleTweenID)
                .SetLink(slot);
        }
    }
}
