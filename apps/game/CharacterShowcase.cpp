/*
 * Drives a character through its controller and graphic without any player input. Each frame takes
 * a direction from the waypoints, hands it to both, fires the jump, attack and skin timers that
 * are due, then moves the controller and picks the animation state from its grounded flag.
 * Landings arrive separately, through the controller's OnEnterGround event.
 */
#include "apps/game/CharacterShowcase.h"

#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"

namespace game {

ZOV_REGISTER_COMPONENT(CharacterShowcase, "CharacterShowcase")
    .Field("controller", &CharacterShowcase::controller)
    .Field("graphic", &CharacterShowcase::graphic)
    .Field("skins", &CharacterShowcase::skins)
    .Field("vehicle", &CharacterShowcase::vehicle)
    .Field("waypoints", &CharacterShowcase::waypoints)
    .Field("moveSpeed", &CharacterShowcase::moveSpeed)
    .Field("jumpForce", &CharacterShowcase::jumpForce)
    .Field("hardLandingVelocity", &CharacterShowcase::hardLandingVelocity)
    .Field("jumpEvery", &CharacterShowcase::jumpEvery)
    .Field("attackEvery", &CharacterShowcase::attackEvery)
    .Field("skinEvery", &CharacterShowcase::skinEvery);

using platform::Time;
using platform::Vector3;

void CharacterShowcase::Start() {
    if (auto* g = graphic.Get(); g && !skins.empty()) g->ChangeModel(skins.front());
    if (auto* c = controller.Get())
        Own(c->OnEnterGround.Subscribe(
            [this](const platform::RaycastHit&, float velocity) { OnLanded(velocity); }));
    nextJump = Time::time() + jumpEvery;
    nextAttack = Time::time() + attackEvery;
    nextSkin = Time::time() + skinEvery;
}

void CharacterShowcase::OnLanded(float velocity) {
    CharacterGraphicVXT* g = graphic.Get();
    CharacterModelVXT* model = g ? g->Model() : nullptr;
    // Downward velocity is negative, so with the default limit of -14 a landing at -16 is hard and
    // one at -10 is normal.
    if (auto* a = model ? model->Animator() : nullptr)
        a->Landing(velocity < hardLandingVelocity ? LandingType::Hard : LandingType::Normal);
}

void CharacterShowcase::Update() {
    auto* c = controller.Get();
    CharacterGraphicVXT* g = graphic.Get();
    if (!c || !g) return;
    CharacterModelVXT* model = g->Model();
    CharacterAnimatorVXT* animator = model ? model->Animator() : nullptr;

    Vector3 direction;
    if (!waypoints.empty()) {
        const Vector3 position = c->transform()->position();
        Vector3 to = waypoints[static_cast<size_t>(waypoint)] - position;
        // Height is dropped so that a jump or a raised waypoint affects neither the arrival test
        // nor the heading.
        to.y = 0.0f;
        // Closer than 0.3 units counts as arrived. The index wraps, so with four points 3 is
        // followed by 0, and the heading turns to the new point in the same frame.
        if (to.Magnitude() < 0.3f) {
            waypoint = (waypoint + 1) % static_cast<int>(waypoints.size());
            to = waypoints[static_cast<size_t>(waypoint)] - position;
            to.y = 0.0f;
        }
        direction = to.Normalized();
    }
    c->moveMagnitude = direction.Magnitude() > 0.0f ? 1.0f : 0.0f;
    c->UpdateMoveVelocity(direction * moveSpeed);
    // Skipped while standing still, since a zero direction gives no heading to look along.
    if (c->moveMagnitude > 0.0f) g->SetTargetRotation(platform::Quaternion::LookRotation(direction));
    g->UpdateRotation();
    g->SetMoveSpeed(c->moveMagnitude);

    const float now = Time::time();
    if (now >= nextJump && c->isGrounded) {
        // Counted from now rather than from the due time, so a jump held back while airborne is
        // not followed by a catch-up jump.
        nextJump = now + jumpEvery;
        c->Jump(jumpForce);
        if (animator) animator->Jump();
    }
    if (now >= nextAttack && animator) {
        nextAttack = now + attackEvery;
        animator->Action(ActionType::Attack, nullptr, nullptr, nullptr);
    }
    if (now >= nextSkin && skins.size() > 1) {
        nextSkin = now + skinEvery;
        skin = (skin + 1) % static_cast<int>(skins.size());
        g->ChangeModel(skins[static_cast<size_t>(skin)]);
        // Odd skin indices wear the vehicle: with three skins the changes run 1, 2, 0, so it is
        // put on at 1 and taken off at 2.
        if (vehicle && skin % 2 == 1) {
            g->SetVehicle(vehicle);
            if (CharacterModelVXT* m = g->Model()) m->ActiveVehicle(true);
        } else if (g->HasVehicle()) {
            g->RemoveVehicle();
        }
    }

    c->UpdateMovement();
    c->Check();
    // Looked up again because the skin change above may have replaced the model that `animator`
    // came from.
    if (CharacterAnimatorVXT* a = g->Model() ? g->Model()->Animator() : nullptr)
        a->ChangeState(c->isGrounded ? AnimationState::Locomotion : AnimationState::Falling);
}

}  // namespace game
