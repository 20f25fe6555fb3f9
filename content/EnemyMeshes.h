#pragma once

#include "engine/Mesh.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Idle::Content {

// How a generated asteroid looks: a subdivided icosahedron pushed in and out at random.
struct AsteroidShape {
    float radius = 1;          // mean radius in world units
    int subdivisions = 1;      // each one splits every triangle into four
    float roughness = 0.2f;    // largest bump as a share of the radius
    int craters = 0;           // dents whose floors use material 1
    float craterSize = 0.35f;  // crater radius in radians on the unit sphere
    float craterDepth = 0.18f; // how far a crater's floor lies below the surface, as a share of the radius
    Engine::Vector3 stretch{1, 1, 1}; // scales along x, y and z, so that rocks are not all round
    std::uint32_t seed = 1;           // the same seed gives the same rock
};

// A low-poly asteroid. Material 0 is the rock (the look an enemy swaps), material 1 the darker
// craters and hollows.
[[nodiscard]] std::shared_ptr<const Engine::Mesh> MakeAsteroidMesh(const std::string& name,
                                                                   const AsteroidShape& shape);

// A spiked mine of a core radius with twelve spikes of a length. Material 0 is the hull (the look an
// enemy swaps), material 1 the red spikes, material 2 the dark belt round its middle.
[[nodiscard]] std::shared_ptr<const Engine::Mesh> MakeMineMesh(const std::string& name, float coreRadius,
                                                               float spikeLength);

} // namespace Idle::Content
