/*
 * Builds basic shapes and gives access to a renderer's first material. Each call fills a new mesh
 * and hands it out as const. The triangles built here use material index 0, the slot that
 * GetMaterial and SetMaterial work on.
 */
#include "engine/Mesh.h"

#include <cmath>
#include <numbers>

namespace Engine {

std::shared_ptr<const Mesh> Mesh::Cube() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cube";
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the sides in x, y and z: corner 5 is (0.5, -0.5, 0.5).
        mesh->vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    }
    const std::uint32_t faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                       {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : faces) {
        mesh->triangles.push_back({f[0], f[1], f[2], 0});
        mesh->triangles.push_back({f[0], f[2], f[3], 0});
    }
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Polygon(int corners) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Polygon";
    mesh->vertices.push_back({0, 0, 0});
    for (int i = 0; i < corners; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
        mesh->vertices.push_back({0.5f * std::cos(angle), 0.5f * std::sin(angle), 0});
    }
    for (int i = 0; i < corners; ++i) {
        // Vertex 0 is the centre, so the rim starts at 1 and wraps: with 4 corners, i = 3 gives 1.
        const auto next = static_cast<std::uint32_t>((i + 1) % corners + 1);
        mesh->triangles.push_back({0, static_cast<std::uint32_t>(i + 1), next, 0});
    }
    return mesh;
}

const std::shared_ptr<const Material>& MeshRenderer::GetMaterial() const {
    // Static, so the returned reference stays valid after the call when the list is empty.
    static const std::shared_ptr<const Material> none;
    return fields.materials.empty() ? none : fields.materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<const Material> material) {
    if (fields.materials.empty()) {
        fields.materials.push_back(std::move(material));
    } else {
        fields.materials.front() = std::move(material);
    }
}

} // namespace Engine
