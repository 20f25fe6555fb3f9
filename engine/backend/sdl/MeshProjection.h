#pragma once

#include "engine/DrawList.h"
#include "engine/Math.h"

#include <SDL.h>

#include <vector>

namespace Engine {

class Camera;

// How the orthographic camera shows the world on the game's screen.
struct WorldView {
    Vector3 eye;             // the camera's position
    float pixelsPerUnit = 1; // screen pixels per world unit
    float width = 0;         // the screen in pixels
    float height = 0;

    // The view of a camera on a screen of this size in pixels.
    static WorldView Of(const Camera& camera, int width, int height);
    // A world point in SDL's screen pixels (origin upper left).
    [[nodiscard]] SDL_FPoint ToPixels(Vector3 world) const;
};

// The world's one light: the direction towards it (upper left, in front) and the share of
// light that reaches faces turned away from it.
inline constexpr Vector3 LightTowards{-0.48f, 0.58f, -0.66f};
inline constexpr float AmbientLight = 0.32f;

// Brightness of a face with this outward unit normal under the world's light (0 to 1).
[[nodiscard]] float Lambert(Vector3 normal);

// Turns meshes into SDL triangles, reusing its buffers from frame to frame.
class WorldPainter {
public:
    // Replaces the vertices with a mesh's triangles that face the camera, flat-shaded in their
    // materials' colours and ordered back to front (three vertices a triangle); returns
    // whether any of them is translucent.
    bool Mesh(const MeshDraw& draw, const WorldView& view);

    // The vertices made by the last call.
    [[nodiscard]] const std::vector<SDL_Vertex>& Vertices() const { return _vertices; }

private:
    struct Face {
        float depth;
        SDL_Vertex corners[3];
    };
    std::vector<Vector3> _world;
    std::vector<Face> _faces;
    std::vector<SDL_Vertex> _vertices;
};

} // namespace Engine
