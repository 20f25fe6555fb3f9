#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

// One live particle, in world space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 0;
    float age = 0;
    float lifetime = 0;
};

// A burst of particles from the object's position: Play emits `burstCount` particles in random
// directions, each living `lifetime` seconds, moving and fading out; the system plays until the
// last one has died. Simulated once per frame while any live (in a routine, so an idle system costs
// nothing) so that a renderer can draw them.
class ParticleSystem final : public Component {
public:
    struct Fields {
        int burstCount = 12;
        float lifetime = 0.5f;  // seconds
        float startSpeed = 2;   // world units per second
        float startSize = 0.2f; // world units
        float endSize = 0;      // size at the end of a particle's life
        Color startColor{1, 1, 1, 1};
        Vector3 gravity{0, 0, 0};
        bool playOnAwake = false;
    };
    Fields fields;

    // Emits a new burst (particles of an earlier one keep going).
    void Play();
    // Removes every particle at once.
    void Stop();
    // Whether particles are alive.
    [[nodiscard]] bool IsPlaying() const { return !_particles.empty(); }
    // The live particles.
    [[nodiscard]] const std::vector<Particle>& Particles() const { return _particles; }

    void Awake() override;
    // Goes on simulating particles that were alive when it was turned off (or burst on Awake).
    void OnEnable() override;

    // Seeds the scatter of all particle systems (run options' --seed).
    static void Seed(std::uint64_t seed);

private:
    void SimulateWhileAlive();
    Routine Simulate();

    std::vector<Particle> _particles;
    RoutineHandle _simulating;
};

} // namespace Engine
