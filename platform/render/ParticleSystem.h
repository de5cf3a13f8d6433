#pragma once
// A small particle system: particles are emitted from the object's position with a random direction, live
// for startLifetime seconds of game time and move in world space (gravity pulls them down). Emission runs
// at rateOverTime particles per second while playing, for `duration` seconds, again and again when looping.
// Drawn as camera-facing quads (or points) in the particle colour.
//
// isPlaying is true from Play() until Stop(), or, without looping, until the duration has passed and the
// last particle has died. Emit(n) adds n particles at once whether playing or not. Randomness comes from
// the global generator, so a seeded run is repeatable.

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace platform {

class ParticleSystem final : public RegisteredComponent<ParticleSystem, Renderer> {
  public:
    ParticleSystem() : RegisteredComponent(Kind::Particles) {}
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
        Color color = Color::White();
    };
    enum class DrawMode { Quads, Points };

    float duration = 1.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.1f;
    Color startColor = Color::White();
    float gravityModifier = 0.0f;
    float rateOverTime = 10.0f;
    int maxParticles = 1000;
    DrawMode drawMode = DrawMode::Quads;

    void Play();
    // Stops emitting; the living particles stay and age out unless `clear` removes them.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Advances the simulation by dt seconds (the per-frame step calls it with the game delta).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void Spawn();
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool started_ = false;
    float time_ = 0.0f;
    float pending_ = 0.0f;  // fractional particles owed by the emission rate
};

}  // namespace platform
