/*
 * Generates asteroid and mine meshes from a few shape numbers. Both start from a subdivided
 * icosahedron whose unit directions are kept apart from the finished positions, so crater tests
 * and face centres keep working on the plain sphere. An asteroid takes its bumps, craters and
 * jitter from a single Scatter stream, so adding or moving a draw changes everything drawn after
 * it. A mine uses no randomness and gets a separate spike on each original corner. Each face
 * stores the material index chosen for it while the mesh is built.
 */
#include "content/EnemyMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace Idle::Content {
namespace {

using Engine::Triangle;
using Engine::Vector3;

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A zero vector becomes straight up, which avoids a division by zero.
Vector3 Normalised(Vector3 v) {
    const float length = v.Length();
    return length > 0 ? v * (1 / length) : Vector3{0, 1, 0};
}

// splitmix64 over a seed: the rocks must look the same at every start.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : _state(seed) {}
    float Unit() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // Keeps the top 24 bits, which a float holds exactly, so the result runs from 0 to just
        // below 1 and never rounds up to 1.
        return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    }
    float Between(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // An even spread over height and angle is also even over the sphere, since bands of equal
    // height have equal area. Two random angles would crowd the poles instead.
    Vector3 Direction() {
        const float z = Between(-1, 1);
        const float angle = Between(0, 2 * std::numbers::pi_v<float>);
        const float ring = std::sqrt(1 - z * z);
        return {ring * std::cos(angle), ring * std::sin(angle), z};
    }

private:
    std::uint64_t _state;
};

// A unit icosphere: vertices on the sphere, triangles wound outward.
struct Sphere {
    std::vector<Vector3> vertices;
    std::vector<std::array<std::uint32_t, 3>> faces;
};

Sphere Icosahedron() {
    const float t = (1 + std::sqrt(5.0f)) / 2;
    Sphere sphere;
    for (const Vector3 v : {Vector3{-1, t, 0}, Vector3{1, t, 0}, Vector3{-1, -t, 0}, Vector3{1, -t, 0},
                            Vector3{0, -1, t}, Vector3{0, 1, t}, Vector3{0, -1, -t}, Vector3{0, 1, -t},
                            Vector3{t, 0, -1}, Vector3{t, 0, 1}, Vector3{-t, 0, -1}, Vector3{-t, 0, 1}}) {
        sphere.vertices.push_back(Normalised(v));
    }
    sphere.faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                    {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                    {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    return sphere;
}

// Splits every triangle into four, sharing the new edge midpoints.
void Subdivide(Sphere& sphere) {
    // Both faces along an edge must get the same vertex. MakeAsteroidMesh draws jitter for each
    // vertex, so a duplicate would move on its own and open a crack.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
    const auto midpoint = [&](std::uint32_t a, std::uint32_t b) {
        const auto key = std::minmax(a, b);
        const auto found = midpoints.find(key);
        if (found != midpoints.end()) return found->second;
        const auto index = static_cast<std::uint32_t>(sphere.vertices.size());
        // New vertices go at the end, so the twelve original corners keep indices 0 to 11, which
        // MakeMineMesh relies on.
        sphere.vertices.push_back(Normalised((sphere.vertices[a] + sphere.vertices[b]) * 0.5f));
        midpoints.emplace(key, index);
        return index;
    };
    std::vector<std::array<std::uint32_t, 3>> faces;
    for (const auto& [a, b, c] : sphere.faces) {
        const std::uint32_t ab = midpoint(a, b);
        const std::uint32_t bc = midpoint(b, c);
        const std::uint32_t ca = midpoint(c, a);
        faces.push_back({a, ab, ca});
        faces.push_back({b, bc, ab});
        faces.push_back({c, ca, bc});
        faces.push_back({ab, bc, ca});
    }
    sphere.faces = std::move(faces);
}

Sphere MakeSphere(int subdivisions) {
    Sphere sphere = Icosahedron();
    for (int i = 0; i < subdivisions; ++i) Subdivide(sphere);
    return sphere;
}

struct Crater {
    Vector3 centre;
    float size; // radians
};

// How far inside a crater a direction lies: 1 at its centre, 0 at its rim and beyond.
float CraterDepth(const Crater& crater, Vector3 direction) {
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos would
    // return NaN.
    const float angle = std::acos(std::clamp(Dot(crater.centre, direction), -1.0f, 1.0f));
    // Coming before the division, this also deals with a crater of size zero.
    if (angle >= crater.size) return 0;
    const float t = angle / crater.size;
    // Falls off as a parabola: halfway to the rim the depth is still 1 - 0.25 = 0.75.
    return 1 - t * t;
}

} // namespace

std::shared_ptr<const Engine::Mesh> MakeAsteroidMesh(const std::string& name, const AsteroidShape& shape) {
    Scatter scatter(shape.seed);
    Sphere sphere = MakeSphere(shape.subdivisions);
    // A few broad bumps give the rock its lumpy outline; a little jitter per vertex breaks the facets.
    std::vector<std::pair<Vector3, float>> bumps;
    for (int i = 0; i < 6; ++i) bumps.emplace_back(scatter.Direction(), scatter.Between(-1, 1));
    // The craters are drawn before the jitter, so changing their number also changes the jitter of
    // every vertex.
    std::vector<Crater> craters;
    for (int i = 0; i < shape.craters; ++i)
        craters.push_back({scatter.Direction(), shape.craterSize * scatter.Between(0.6f, 1.2f)});
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = name;
    for (const Vector3 direction : sphere.vertices) {
        // A bump acts only on its own half of the sphere, and the cube makes it fade fast: 60
        // degrees from its centre 0.5 cubed leaves an eighth of the weight.
        float bump = 0;
        for (const auto& [centre, weight] : bumps)
            bump += weight * std::pow(std::max(0.0f, Dot(centre, direction)), 3.0f);
        // The deepest crater wins, so overlapping craters do not add up to a deeper hole.
        float dent = 0;
        for (const Crater& crater : craters) dent = std::max(dent, CraterDepth(crater, direction));
        const float jitter = scatter.Between(-0.25f, 0.25f);
        // With the default shape values, a bump of 0.5, a jitter of 0.1 and a dent of 0.75 give 1
        // + 0.2 * 0.6 - 0.18 * 0.75 = 0.985.
        const float scale = 1 + shape.roughness * (bump + jitter) - shape.craterDepth * dent;
        mesh->vertices.push_back((direction * (shape.radius * scale)).Scale(shape.stretch));
    }
    for (const auto& [a, b, c] : sphere.faces) {
        const Vector3 centre = Normalised(sphere.vertices[a] + sphere.vertices[b] + sphere.vertices[c]);
        // A depth above 0.2 means the face's centre lies within about 0.89 of the crater's radius,
        // which leaves the outermost rim in the rock material.
        bool inCrater = false;
        for (const Crater& crater : craters) inCrater = inCrater || CraterDepth(crater, centre) > 0.2f;
        // Without craters, the faces that the bumps push inward read as darker hollows.
        const float radius = (mesh->vertices[a] + mesh->vertices[b] + mesh->vertices[c]).Length() / 3;
        // At the default roughness of 0.2 the limit is 0.93 of the radius.
        const bool hollow = craters.empty() && radius < shape.radius * (1 - 0.35f * shape.roughness);
        mesh->triangles.push_back({a, b, c, inCrater || hollow ? 1u : 0u});
    }
    return mesh;
}

std::shared_ptr<const Engine::Mesh> MakeMineMesh(const std::string& name, float coreRadius,
                                                 float spikeLength) {
    const Sphere core = MakeSphere(1);
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = name;
    for (const Vector3 direction : core.vertices) mesh->vertices.push_back(direction * coreRadius);
    for (const auto& [a, b, c] : core.faces) {
        // The belt takes faces whose centre is less than 0.2 above or below the equator of the
        // unit sphere, about 11.5 degrees either way.
        const Vector3 centre = Normalised(core.vertices[a] + core.vertices[b] + core.vertices[c]);
        mesh->triangles.push_back({a, b, c, std::fabs(centre.y) < 0.2f ? 2u : 0u});
    }
    // A four-sided spike on each of the icosahedron's twelve corners (the first twelve vertices).
    for (std::uint32_t corner = 0; corner < 12; ++corner) {
        const Vector3 axis = core.vertices[corner];
        // The cross product shrinks to nothing when both vectors point the same way, so a nearly
        // vertical axis would use x as its reference. The icosahedron's corners reach only about
        // 0.85 in y.
        const Vector3 side =
            Normalised(Cross(axis, std::fabs(axis.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0}));
        // Already of unit length, since axis and side are perpendicular unit vectors.
        const Vector3 up = Cross(axis, side);
        const float base = coreRadius * 0.22f;
        // Each spike adds its own five vertices, four at the base and then the tip. The core has
        // 42, so the first spike starts at 42 with its tip at 46.
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        // The spike gets no base face, so its root is sunk a little below the corner.
        const Vector3 root = axis * (coreRadius * 0.92f);
        for (const Vector3 offset : {side, up, -side, -up}) mesh->vertices.push_back(root + offset * base);
        mesh->vertices.push_back(axis * (coreRadius + spikeLength));
        const std::uint32_t tip = first + 4;
        // The remainder closes the ring: the last side joins base vertex 3 to base vertex 0.
        for (std::uint32_t i = 0; i < 4; ++i)
            mesh->triangles.push_back({first + i, first + (i + 1) % 4, tip, 1});
    }
    return mesh;
}

} // namespace Idle::Content
