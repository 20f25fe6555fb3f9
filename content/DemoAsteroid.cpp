/*
 * Builds a rock mesh and the list of materials its faces point into. An icosahedron is split into
 * a finer unit sphere, each corner is scaled along its own direction by seeded noise, and each
 * face takes a material index from a second noise field. That index is a position in the vector
 * DemoAsteroidMaterials returns, so the thresholds and the order of that list must change
 * together. The corners stay at unit length throughout, and only the copies written to the mesh
 * are displaced.
 */
#include "content/DemoAsteroid.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace Idle::Content {
namespace {

using Engine::Vector3;

// Needs a vector of non-zero length, since the length is divided by unchecked. The icosahedron's
// corners and the midpoints of its edges meet that.
Vector3 Unit(Vector3 v) {
    return v * (1 / v.Length());
}

// Smooth value noise in 3D: hashed corner values of the unit lattice, blended with a smoothstep.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _seed(seed) {}

    [[nodiscard]] float At(Vector3 p) const {
        // Floor rounds down on both sides of zero, where a bare cast would round towards it: -0.3
        // falls in cell -1 with an offset of 0.7.
        const float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
        const auto ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
        const float tx = Smooth(p.x - fx), ty = Smooth(p.y - fy), tz = Smooth(p.z - fz);
        auto corner = [&](int dx, int dy, int dz) { return Hash(ix + dx, iy + dy, iz + dz); };
        auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
        const float x00 = lerp(corner(0, 0, 0), corner(1, 0, 0), tx);
        const float x10 = lerp(corner(0, 1, 0), corner(1, 1, 0), tx);
        const float x01 = lerp(corner(0, 0, 1), corner(1, 0, 1), tx);
        const float x11 = lerp(corner(0, 1, 1), corner(1, 1, 1), tx);
        return lerp(lerp(x00, x10, ty), lerp(x01, x11, ty), tz);
    }

private:
    // The slope is zero at 0 and at 1, so neighbouring cells join without a crease. For example,
    // 0.25 becomes 0.0625 * 2.5, about 0.156.
    static float Smooth(float t) { return t * t * (3 - 2 * t); }
    // A value in [-1, 1] for a lattice point.
    [[nodiscard]] float Hash(int x, int y, int z) const {
        // The casts to unsigned let negative coordinates and large products wrap in a defined way.
        std::uint32_t h = _seed ^ (static_cast<std::uint32_t>(x) * 0x8da6b343u) ^
                          (static_cast<std::uint32_t>(y) * 0xd8163841u) ^
                          (static_cast<std::uint32_t>(z) * 0xcb1ab31fu);
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h & 0xffffu) / 32767.5f - 1;
    }
    std::uint32_t _seed;
};

// The twelve corners and twenty faces of an icosahedron, faces counter-clockwise from outside.
void Icosahedron(std::vector<Vector3>& corners, std::vector<std::array<std::uint32_t, 3>>& faces) {
    // With the golden ratio all edges come out equally long, 2 before the corners are scaled to
    // unit length.
    const float t = (1 + std::sqrt(5.0f)) / 2;
    corners = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
               {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (Vector3& c : corners) c = Unit(c);
    faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
             {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
             {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
}

// Splits every face into four, putting the new corners on the unit sphere.
void Subdivide(std::vector<Vector3>& corners, std::vector<std::array<std::uint32_t, 3>>& faces) {
    // Neighbouring faces share an edge but walk it in opposite directions. The ordered key lets
    // the second face find the corner the first one made, so no duplicates arise.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    auto middle = [&](std::uint32_t a, std::uint32_t b) {
        const auto key = std::minmax(a, b);
        if (const auto it = middles.find(key); it != middles.end()) return it->second;
        corners.push_back(Unit((corners[a] + corners[b]) * 0.5f));
        const auto index = static_cast<std::uint32_t>(corners.size() - 1);
        middles.emplace(key, index);
        return index;
    };
    // Collected apart because the loop is still reading the old faces.
    std::vector<std::array<std::uint32_t, 3>> finer;
    for (const auto& [a, b, c] : faces) {
        const std::uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        finer.push_back({a, ab, ca});
        finer.push_back({b, bc, ab});
        finer.push_back({c, ca, bc});
        finer.push_back({ab, bc, ca});
    }
    faces = std::move(finer);
}

} // namespace

std::shared_ptr<const Engine::Mesh> MakeDemoAsteroid(std::uint32_t seed, int subdivisions) {
    std::vector<Vector3> corners;
    std::vector<std::array<std::uint32_t, 3>> faces;
    Icosahedron(corners, faces);
    // Two passes take 20 faces to 80 and then 320, and 12 corners to 42 and then 162. A count of
    // zero or less leaves the plain icosahedron.
    for (int i = 0; i < subdivisions; ++i) Subdivide(corners, faces);

    const Noise shape(seed);
    // A different seed keeps the material patches from following the lumps; the product may wrap.
    const Noise patches(seed * 2654435761u + 1);
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = "Demo Asteroid";
    for (const Vector3& c : corners) {
        // Broad lumps plus a little grit; the radius stays between about 0.36 and 0.6.
        const float lumps = shape.At(c * 1.7f) * 0.22f + shape.At(c * 4.1f + Vector3{7, 3, 1}) * 0.07f;
        mesh->vertices.push_back(c * (0.5f * (1 + lumps)));
    }
    for (const auto& [a, b, c] : faces) {
        // Taken on the undisplaced sphere, so the lumps do not distort the patches.
        const Vector3 centre = (corners[a] + corners[b] + corners[c]) * (1.0f / 3);
        const float patch = patches.At(centre * 2.6f);
        const std::uint32_t material = patch < -0.25f ? 1u : patch > 0.3f ? 2u : 0u;
        // The engine's meshes run clockwise seen from outside.
        mesh->triangles.push_back({a, c, b, material});
    }
    return mesh;
}

std::vector<std::shared_ptr<const Engine::Material>> DemoAsteroidMaterials() {
    using Engine::Material;
    return {std::make_shared<const Material>(Material{"Rock", {0.56f, 0.50f, 0.45f, 1}, ""}),
            std::make_shared<const Material>(Material{"Dark Rock", {0.38f, 0.34f, 0.33f, 1}, ""}),
            std::make_shared<const Material>(Material{"Dust", {0.70f, 0.62f, 0.50f, 1}, ""})};
}

} // namespace Idle::Content
