#pragma once
// The view root of a character, on it for its whole life: owns the current skin model and swaps it when the
// skin changes, mounts and removes vehicles, smooths the facing, and forwards move speed, animator speed,
// invisibility and the real-time animation flag to the model.

#include <memory>

#include "characters/graphic/CharacterModelVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/TweenHandle.h"
#include "play_flow/datas/SkinDataVXT.h"
#include "play_flow/datas/VehicleDataVXT.h"

class CharacterGraphicVXT : public platform::RegisteredComponent<CharacterGraphicVXT> {
  public:
    // Raised with the vehicle's IsFly when one is mounted, false when it is removed.
    static inline platform::Event<bool> OnToggleFly;
    // Raised first when a vehicle is mounted.
    static inline platform::Event<const std::shared_ptr<VehicleDataVXT>&> OnEquipVehicle;

    float rotationSpeed = 10.0f;
    // Parent of the skin model; its rotation is the character's rotation (this object's own when unset).
    platform::Handle<platform::Transform> main;
    bool unscaleAnimation = false;

    platform::Event<> OnDestroyOldModel;
    platform::Event<CharacterModelVXT*> OnChangeModel;

    CharacterModelVXT* Model() const { return model.Get(); }
    void SetModel(CharacterModelVXT* value) { model = value; }
    const std::shared_ptr<VehicleDataVXT>& CurrentVehicle() const { return currentVehicle; }
    bool HasVehicle() const { return currentVehicle != nullptr; }
    platform::Quaternion CurrentRotation() const;
    const platform::Quaternion& TargetRotation() const { return targetRotation; }
    float AnimatorSpeed() const { return animatorSpeed; }
    float MoveSpeed() const { return moveSpeed; }
    bool IsTps() const { return isTps; }
    bool IsInvisible() const { return isInvisible; }

    // Swaps the skin model; a skin without a model template keeps the current one.
    void ChangeModel(const std::shared_ptr<SkinDataVXT>& skin);
    void SetVehicle(const std::shared_ptr<VehicleDataVXT>& vehicle);
    void RemoveVehicle();
    void SetMoveSpeed(float value);
    void SetAnimatorSpeed(float speed);
    void SetInvisible(bool value);
    void SetRotation(const platform::Quaternion& rotation);
    void SetTargetRotation(const platform::Quaternion& rotation) { targetRotation = rotation; }
    void UpdateRotation();
    void RotateTo(const platform::Quaternion& rotation);
    void ToggleView(bool tps) { isTps = tps; }

  protected:
    void Awake() override;

  private:
    platform::Transform* Main() const;
    // Things carried at the old model's hand and steal slots move to the view root before the model goes
    // back to the pool, so they are never parked with it.
    void DetachCarried(CharacterModelVXT& old);

    platform::TweenHandle rotateTween;
    platform::Quaternion targetRotation = platform::Quaternion::Identity();
    platform::Handle<CharacterModelVXT> model;
    std::shared_ptr<VehicleDataVXT> currentVehicle;
    float animatorSpeed = 1.0f;
    float moveSpeed = 0.0f;
    bool isTps = false;
    bool isInvisible = false;
};
