/*
 * Owns the character's current pooled model and turns the transform that carries it. Move speed,
 * vehicle and the unscaled-time flag are kept here as well as on the model, so ChangeModel can
 * hand them to the next one. Setters work without a model and just store their value. Rotation
 * goes through Main, either eased each frame by UpdateRotation, set at once, or tweened.
 */
#include "characters/graphic/CharacterGraphicVXT.h"

#include <vector>

#include "framework/pool/PoolObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(CharacterGraphicVXT, "CharacterGraphicVXT")
    .Field("rotationSpeed", &CharacterGraphicVXT::rotationSpeed)
    .Field("main", &CharacterGraphicVXT::main)
    .Field("unscaleAnimation", &CharacterGraphicVXT::unscaleAnimation);

using platform::Quaternion;
using platform::Transform;

void CharacterGraphicVXT::Awake() {
    model = gameObject()->GetComponentInChildren<CharacterModelVXT>(true);
}

// Falls back to the component's own transform, so the model's parent and the rotation target
// always exist.
Transform* CharacterGraphicVXT::Main() const {
    Transform* m = main.Get();
    return m ? m : transform();
}

Quaternion CharacterGraphicVXT::CurrentRotation() const {
    return Main()->rotation();
}

void CharacterGraphicVXT::DetachCarried(CharacterModelVXT& old) {
    for (Transform* slot : {old.StealSlot.Get(), old.HandSlot.Get()}) {
        if (!slot) continue;
        // A copy: re-parenting changes the slot's child list.
        const std::vector<Transform*> children = slot->Children();
        // Only pool objects are moved out; other children belong to the model and leave with it.
        for (Transform* child : children)
            if (child->gameObject()->GetComponent<ZOVExtension::RecyclableObject>())
                child->SetParent(Main(), true);
    }
}

void CharacterGraphicVXT::ChangeModel(const std::shared_ptr<SkinDataVXT>& skin) {
    if (!skin || !skin->ModelTemplate) {
        platform::Log::Warning("ChangeModel: the skin has no model template; the current model stays");
        return;
    }
    auto* pool = ZOVExtension::PoolObjects::Ins();
    // Taken from the pool before the old model goes back, so a template that is not a character model
    // leaves the character as it was.
    ZOVExtension::RecyclableObject* spawned = pool->GetNewObject(skin->ModelTemplate);
    // The cast also yields null for a null spawn, so both failures take the same way out. A wrong
    // object goes back to the pool because nothing else holds it.
    auto* next = dynamic_cast<CharacterModelVXT*>(spawned);
    if (!next) {
        if (spawned) spawned->Recycle();
        platform::Log::Error("ChangeModel: the model template of '" + skin->ID +
                             "' is not a character model");
        return;
    }
    if (CharacterModelVXT* old = model.Get()) {
        // Must come before Recycle, or the carried objects would leave along with the old model.
        DetachCarried(*old);
        old->Recycle();
        OnDestroyOldModel.Invoke();
    }
    Transform* t = next->transform();
    t->SetParent(Main(), true);
    // Reset after parenting, because these values are relative to Main.
    t->SetLocalPosition(platform::Vector3::Zero());
    t->SetLocalEulerAngles(platform::Vector3::Zero());
    t->SetLocalScale(platform::Vector3::One());
    // Assigned before the remaining setup and OnChangeModel, so listeners of that event already
    // find the new model. During OnDestroyOldModel the handle was not yet replaced.
    model = next;
    if (auto* a = next->Animator()) a->targetMoveVect = moveSpeed;
    // Goes to the model directly rather than through this class's SetVehicle: the vehicle has not
    // changed, so no equip or fly event is raised.
    if (currentVehicle) next->SetVehicle(currentVehicle);
    if (auto* a = next->Animator()) a->SetUnscale(unscaleAnimation);
    OnChangeModel.Invoke(next);
}

void CharacterGraphicVXT::SetVehicle(const std::shared_ptr<VehicleDataVXT>& vehicle) {
    if (!vehicle) {
        RemoveVehicle();
        return;
    }
    // Raised before the old vehicle is removed, so listeners run while currentVehicle still holds
    // the previous one.
    OnEquipVehicle.Invoke(vehicle);
    // Raises OnToggleFly(false) on the way, so changing from one flying vehicle to another sends
    // false, then true.
    RemoveVehicle();
    currentVehicle = vehicle;
    if (CharacterModelVXT* m = model.Get()) m->SetVehicle(vehicle);
    OnToggleFly.Invoke(vehicle->IsFly);
}

void CharacterGraphicVXT::RemoveVehicle() {
    currentVehicle.reset();
    if (CharacterModelVXT* m = model.Get()) m->RemoveVehicle();
    OnToggleFly.Invoke(false);
}

void CharacterGraphicVXT::SetMoveSpeed(float value) {
    moveSpeed = value;
    if (CharacterModelVXT* m = model.Get())
        if (auto* a = m->Animator()) a->targetMoveVect = value;
}

void CharacterGraphicVXT::SetAnimatorSpeed(float speed) {
    animatorSpeed = speed;
    if (CharacterModelVXT* m = model.Get())
        if (auto* a = m->Animator()) a->SetSpeed(speed);
}

void CharacterGraphicVXT::SetInvisible(bool value) {
    isInvisible = value;
    if (CharacterModelVXT* m = model.Get())
        if (auto* e = m->Effector()) e->SetInvisible(value);
}

void CharacterGraphicVXT::SetRotation(const Quaternion& rotation) {
    // Stored too, or the next UpdateRotation would turn the character back towards the old target.
    targetRotation = rotation;
    Main()->SetRotation(rotation);
}

void CharacterGraphicVXT::UpdateRotation() {
    Transform* m = Main();
    // The share of the remaining turn made this frame: speed 10 at 0.02 s gives 0.2, so the turn
    // slows as it nears the target. The clamp stops a long frame from overshooting.
    const float t = platform::Mathf::Clamp01(rotationSpeed * platform::Time::deltaTime());
    m->SetRotation(Quaternion::Lerp(m->rotation(), targetRotation, t));
}

void CharacterGraphicVXT::RotateTo(const Quaternion& rotation) {
    // Keeps UpdateRotation pulling towards the same goal as the tween.
    targetRotation = rotation;
    // An earlier turn still running would write the same rotation each frame, so it ends first.
    rotateTween.Kill();
    rotateTween = platform::Tween::RotateQuaternion(Main(), rotation, 0.5f).SetLink(Main());
}
