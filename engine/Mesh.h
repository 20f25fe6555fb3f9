#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A surface look: a name and a colour (a renderer may add a texture by path).
struct Material {
    std::string name;
    Color color;
    std::string texture; // resource path; empty for a plain colour
};

// A triangle of a mesh: three vertex indices and the index of the renderer's material to use.
// Seen from outside, a, b, c run clockwise: the outward normal is (c - a) x (b - a). Renderers
// cull the triangles that face away from the camera.
struct Triangle {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
    std::uint32_t material = 0;
};

// Geometry in the object's local space; shared read-only between renderers.
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Triangle> triangles;

    // A cube of edge 1 centred on the origin, all faces of material 0.
    static std::shared_ptr<const Mesh> Cube();
    // A regular polygon of radius 0.5 in the x-y plane with this many corners.
    static std::shared_ptr<const Mesh> Polygon(int corners);
};

// Draws a mesh with the object's world transform and a list of materials.
class MeshRenderer final : public Component {
public:
    struct Fields {
        std::shared_ptr<const Mesh> mesh;
        std::vector<std::shared_ptr<const Material>> materials;
        int sortingOrder = 0;
    };
    Fields fields;

    [[nodiscard]] const std::shared_ptr<const Material>& GetMaterial() const;
    // Replaces the first material (adds one when there is none).
    void SetMaterial(std::shared_ptr<const Material> material);
};

} // namespace Engine
