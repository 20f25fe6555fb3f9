#pragma once

#include "engine/Mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Idle::Content {

// A low-poly rock for the demo: an icosphere of radius about 0.5 whose corners are pushed in
// and out by smooth noise, its faces in three rock materials (0 plain, 1 dark, 2 dusty) spread
// in patches. The same seed gives the same rock.
std::shared_ptr<const Engine::Mesh> MakeDemoAsteroid(std::uint32_t seed, int subdivisions = 2);

// The rock materials the demo asteroid's faces use, by material index.
std::vector<std::shared_ptr<const Engine::Material>> DemoAsteroidMaterials();

} // namespace Idle::Content
