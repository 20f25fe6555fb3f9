/*
 * Turns a mesh into a flat list of screen triangles on the CPU. Vertices are moved to world space
 * once, then each triangle is culled, given one brightness and projected, and the remaining faces
 * are sorted by depth before their corners are copied out. SDL's vertices carry no depth, so this
 * order alone puts near faces over far ones.
 */
#include "engine/backend/sdl/MeshProjection.h"

#include "engine/Camera.h"
#include "engine/Mesh.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A zero vector stays zero instead of causing a division by zero; a triangle collapsed to a line
// thus gets normal.z = 0 and is skipped by Mesh.
Vector3 Normalised(Vector3 v) {
    const float length = v.Length();
    return length > 0 ? v * (1 / length) : Vector3{};
}

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

SDL_Color Shade(const Color& color, float light) {
    return {ToByte(color.r * light), ToByte(color.g * light), ToByte(color.b * light), ToByte(color.a)};
}

// An index past the end takes the last material; an empty list or an empty slot gives light grey.
const Color& MaterialColour(const MeshRenderer& renderer, std::uint32_t index) {
    static const Color plain{0.8f, 0.8f, 0.8f, 1};
    const auto& materials = renderer.fields.materials;
    if (materials.empty()) return plain;
    const auto& material = materials[std::min<std::size_t>(index, materials.size() - 1)];
    return material ? material->color : plain;
}

} // namespace

WorldView WorldView::Of(const Camera& camera, int width, int height) {
    WorldView view;
    view.eye = camera.GetTransform().Position();
    view.width = static_cast<float>(width);
    view.height = static_cast<float>(height);
    const float size = camera.fields.orthographicSize;
    // The size is half the visible height: 360 pixels at size 5 make 36 pixels a unit. A size of 0
    // or less puts every point at the screen's centre.
    view.pixelsPerUnit = size > 0 ? view.height / (2 * size) : 0;
    return view;
}

SDL_FPoint WorldView::ToPixels(Vector3 world) const {
    return {(world.x - eye.x) * pixelsPerUnit + width / 2, height / 2 - (world.y - eye.y) * pixelsPerUnit};
}

float Lambert(Vector3 normal) {
    static const Vector3 towards = Normalised(LightTowards);
    // A dot product of 0.5 gives 0.32 + 0.68 x 0.5 = 0.66.
    return AmbientLight + (1 - AmbientLight) * std::max(0.0f, Dot(normal, towards));
}

bool WorldPainter::Mesh(const MeshDraw& draw, const WorldView& view) {
    _vertices.clear();
    _faces.clear();
    const auto& mesh = *draw.renderer->fields.mesh;
    _world.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        _world[i] = draw.position + draw.rotation.Rotate(mesh.vertices[i].Scale(draw.scale));
    }
    // A mirroring scale turns the winding over.
    const float outward = draw.scale.x * draw.scale.y * draw.scale.z < 0 ? -1.0f : 1.0f;
    bool translucent = false;
    for (const Triangle& t : mesh.triangles) {
        // Positions are read without a bounds check, so a triangle naming a missing vertex is
        // dropped first.
        if (t.a >= _world.size() || t.b >= _world.size() || t.c >= _world.size()) continue;
        const Vector3 a = _world[t.a], b = _world[t.b], c = _world[t.c];
        // With c taken before b, the corners (0,0), (1,0), (0,1) give z = -1 and face the camera.
        const Vector3 normal = Normalised(Cross(c - a, b - a)) * outward;
        if (normal.z >= 0) continue; // faces away: the camera looks along +z
        const Color& colour = MaterialColour(*draw.renderer, t.material);
        translucent = translucent || colour.a < 1;
        const SDL_Color shaded = Shade(colour, Lambert(normal));
        // The sum of the three depths sorts just as their mean would.
        _faces.push_back({a.z + b.z + c.z,
                          {{view.ToPixels(a), shaded, {0, 0}},
                           {view.ToPixels(b), shaded, {0, 0}},
                           {view.ToPixels(c), shaded, {0, 0}}}});
    }
    std::sort(_faces.begin(), _faces.end(), [](const Face& x, const Face& y) { return x.depth > y.depth; });
    for (const Face& face : _faces) _vertices.insert(_vertices.end(), face.corners, face.corners + 3);
    return translucent;
}

} // namespace Engine
