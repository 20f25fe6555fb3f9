/*
 * Emits bursts of particles into a vector and moves, shrinks or grows, fades and removes them once
 * per frame in a routine. Play and OnEnable both start that routine through SimulateWhileAlive,
 * and it ends by itself once the vector is empty. The random scatter comes from one generator
 * state shared by all systems.
 */
#include "engine/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// splitmix64: tiny, seedable, and good enough for scattering sparks.
std::uint64_t scatterState = 0x9E3779B97F4A7C15ull;

float NextUnit() {
    std::uint64_t z = (scatterState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

} // namespace

void ParticleSystem::Seed(std::uint64_t seed) {
    scatterState = seed;
}

void ParticleSystem::Awake() {
    if (fields.playOnAwake) Play();
}

void ParticleSystem::Play() {
    const Vector3 origin = GetTransform().Position();
    for (int i = 0; i < fields.burstCount; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * NextUnit();
        const float speed = fields.startSpeed * (0.5f + 0.5f * NextUnit());
        _particles.push_back({origin,
                              {std::cos(angle) * speed, std::sin(angle) * speed, 0},
                              fields.startColor,
                              fields.startSize,
                              0,
                              fields.lifetime});
    }
    SimulateWhileAlive();
}

void ParticleSystem::OnEnable() {
    SimulateWhileAlive();
}

void ParticleSystem::SimulateWhileAlive() {
    // A running routine picks up new particles by itself; a second one would advance each particle
    // twice per frame.
    if (!_particles.empty() && !_simulating.IsRunning()) _simulating = StartRoutine(Simulate());
}

void ParticleSystem::Stop() {
    _particles.clear();
}

Routine ParticleSystem::Simulate() {
    while (!_particles.empty()) {
        co_await NextFrame{};
        const float dt = Time::DeltaTime();
        for (Particle& p : _particles) {
            p.age += dt;
            p.velocity = p.velocity + fields.gravity * dt;
            p.position = p.position + p.velocity * dt;
            // A lifetime of zero or less counts as fully aged, which avoids a division by zero.
            // With lifetime 0.5 and age 0.25, t is 0.5 and half the starting alpha is left.
            const float t = p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
            p.size = Lerp(fields.startSize, fields.endSize, t);
            p.color.a = fields.startColor.a * (1 - t);
        }
        std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    }
}

} // namespace Engine
