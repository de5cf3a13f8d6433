/*
 * Spawns, moves and retires particles. Update() feeds the frame time to Simulate(), which ages the
 * living particles first and then turns elapsed time into whole new ones through Emit() and
 * Spawn(). Play(), Stop() and Start() only switch the flags and counters that Simulate() reads.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform {

void ParticleSystem::Start() {
    // A system played from code before its first frame keeps that state.
    if (playOnAwake && !started_) Play();
    started_ = true;
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    started_ = true;
    // A second Play() while emitting does not restart the cycle; one made after emission has
    // ended, with particles still alive, does.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    pending_ = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    started_ = true;
    playing_ = false;
    emitting_ = false;
    pending_ = 0.0f;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Particles beyond maxParticles are dropped, not owed to a later step.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    Particle p;
    p.position = gameObject() ? transform()->position() : Vector3::Zero();
    p.velocity = Random::OnUnitSphere() * startSpeed;
    p.lifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    const Vector3 gravity = Vector3{0.0f, -9.81f, 0.0f} * gravityModifier;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already affects the move of the same step.
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!playing_) return;
    if (emitting_) {
        // Emit only for the part of the step inside the cycle; a looping system wraps into the next one.
        float emitTime = dt;
        // With duration 1, time_ 0.95 and dt 0.1, only 0.05 seconds emit.
        if (!loop && time_ + dt > duration) emitTime = std::max(0.0f, duration - time_);
        pending_ += rateOverTime * emitTime;
        // The fraction carries over: 10 per second for 0.25 seconds gives 2.5, so 2 spawn and 0.5
        // waits.
        const int whole = static_cast<int>(std::floor(pending_));
        pending_ -= static_cast<float>(whole);
        Emit(whole);
        time_ += dt;
        if (time_ >= duration) {
            if (loop && duration > 0.0f)
                time_ = std::fmod(time_, duration);
            else
                emitting_ = false;
        }
    }
    // Playing outlasts emission until the last particle has died.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace platform
