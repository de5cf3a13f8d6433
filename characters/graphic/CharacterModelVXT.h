#pragma once
// A skin model: the pooled body of a character, spawned from the skin record's model template. It carries
// the animator driver, the effects, the attachment points (vehicle slots, hand slot, steal slot) and the
// character's sounds, and it holds the vehicle models mounted on it.

#include <memory>
#include <string>
#include <vector>

#include "characters/animation/CharacterAnimatorVXT.h"
#include "characters/effects/EffectorControllerVXT.h"
#include "characters/graphic/VehicleModelVXT.h"
#include "framework/pool/RecyclableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "play_flow/datas/VehicleDataVXT.h"

class CharacterModelVXT : public ZOVExtension::RecyclableObject {
  public:
    platform::Handle<CharacterAnimatorVXT> animator;
    std::vector<platform::Handle<platform::Transform>> jetpackSlots;
    std::vector<platform::Handle<platform::Transform>> footSlots;
    std::vector<platform::Handle<platform::Transform>> hoverBikeSlots;
    bool debug = false;
    platform::Handle<EffectorControllerVXT> effector;
    std::shared_ptr<platform::AudioClip> DieSound;
    std::shared_ptr<platform::AudioClip> VoiceSound;
    platform::Handle<platform::Transform> HandSlot;
    platform::Handle<platform::Transform> StealSlot;

    CharacterAnimatorVXT* Animator() const { return animator.Get(); }
    EffectorControllerVXT* Effector() const { return effector.Get(); }
    const std::vector<platform::Handle<VehicleModelVXT>>& VehicleModels() const { return vehicleModels; }
    const std::shared_ptr<VehicleDataVXT>& CurrentVehicle() const { return currentVehicle; }
    bool VehicleActive() const { return vehicleActive; }
    // "vehicle_scale" and this model's instance id: one model's scale-in never cuts another's.
    const std::string& VehicleTweenID() const { return vehicleTweenID; }

    void OnSpawn() override;
    void OnRecycled() override;
    void SetVehicle(const std::shared_ptr<VehicleDataVXT>& vehicle);
    void RemoveVehicle();
    const std::vector<platform::Handle<platform::Transform>>& GetVehicleSlots(VehicleSlot slot) const;
    void ActiveVehicle(bool value);

    std::string TypeName() const override { return "CharacterModelVXT"; }

  protected:
    void Awake() override;

  private:
    std::vector<platform::Handle<VehicleModelVXT>> vehicleModels;
    std::string vehicleTweenID = "vehicle_scale";
    bool vehicleActive = false;
    std::shared_ptr<VehicleDataVXT> currentVehicle;
};
