/*
 * Moves an object in two separate ways: MoveTo chains a tween and a delayed call, while BeCollect
 * runs the IEMove coroutine, which steps the position once a frame until it is near the target.
 * Each keeps its handles in members, so a new call can cancel the one before it, and a cancelled
 * one never calls its finish.
 */
#include "world_objects/pickup/JumpObjectVXT.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "world_objects/ground/GroundEffects.h"

ZOV_REGISTER_COMPONENT(JumpObjectVXT, "JumpObjectVXT")
    .Field("collectSound", &JumpObjectVXT::collectSound)
    .Field("startSpeed", &JumpObjectVXT::startSpeed)
    .Field("maxSpeed", &JumpObjectVXT::maxSpeed)
    .Field("acceleration", &JumpObjectVXT::acceleration)
    .Field("jumpForce", &JumpObjectVXT::jumpForce)
    .Field("gravity", &JumpObjectVXT::gravity)
    .Field("recycleEffect", &JumpObjectVXT::recycleEffect);

void JumpObjectVXT::Stop() {
    move_.Kill();
    wait_.Kill();
    flight_.Stop();
}

void JumpObjectVXT::MoveTo(const platform::Vector3& point, float time, float delay,
                           std::function<void()> finish) {
    move_.Kill();
    // The older move may already have arrived and be in its wait; left alive, that wait would call
    // the old finish during the new move.
    wait_.Kill();
    move_ = platform::Tween::Move(transform(), point, time)
                .SetEase(platform::Ease::Linear)
                .SetLink(gameObject())
                .OnComplete([this, delay, finish = std::move(finish)] {
                    wait_ = platform::Tween::DelayedCall(
                                delay,
                                [finish] {
                                    if (finish) finish();
                                },
                                true)
                                .SetLink(gameObject());
                });
}

void JumpObjectVXT::BeCollect(platform::Transform* target, std::function<void()> finish) {
    // Two flights at once would both write the position every frame.
    flight_.Stop();
    flight_ = StartCoroutine(IEMove(platform::Handle<platform::Transform>(target), std::move(finish)));
}

platform::Routine JumpObjectVXT::IEMove(platform::Handle<platform::Transform> target,
                                        std::function<void()> finish) {
    // These locals live in the coroutine, so each flight starts with a fresh hop and speed.
    bool jumpComplete = false;
    float v = jumpForce;
    float s = startSpeed;
    for (;;) {
        const platform::Transform* goal = target.Get();
        if (!goal) co_return;  // the collector went: nothing to land on
        const platform::Vector3 at = transform()->position();
        const platform::Vector3 to = goal->position();
        if (platform::Vector3::Distance(at, to) <= kArriveDistance) break;
        const float dt = platform::Time::deltaTime();
        platform::Vector3 next = platform::Vector3::MoveTowards(at, to, s * dt);
        if (!jumpComplete) {
            // During the hop only x and z come from MoveTowards, while y follows the vertical
            // speed. Once the object is falling and below the target's height, MoveTowards takes
            // over y as well. Without the v < 0 test, a start below the target could end the hop
            // on its first frame.
            next.y = at.y + v * dt;
            if (v < 0.0f && next.y < to.y) jumpComplete = true;
        }
        // Both speeds change after the step that used them: with jumpForce 5, gravity 10 and a dt
        // of 0.1, the first frame rises 0.5 and the second 0.4.
        v -= gravity * dt;
        s = std::min(s + acceleration * dt, maxSpeed);
        transform()->SetPosition(next);
        co_await platform::NextFrame();
    }
    GroundEffects::PlaySound(collectSound);
    GroundEffects::SpawnEffect(recycleEffect, transform()->position());
    if (finish) finish();
}
