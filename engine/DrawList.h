#pragma once

#include "engine/Backend.h"
#include "engine/Math.h"

#include <vector>

namespace Engine {

class Image;
class MeshRenderer;
class ParticleSystem;
class TextLabel;

// A mesh to draw with its object's world placement.
struct MeshDraw {
    const MeshRenderer* renderer = nullptr;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// An interface graphic to draw: exactly one of image and text is set.
struct WidgetDraw {
    const Image* image = nullptr;
    const TextLabel* text = nullptr;
    Rect rect;               // on screen, pixels, origin lower left
    Color color;             // the graphic's colour with the canvas groups' alpha applied
    float pixelsPerUnit = 1; // canvas scale, for font sizes
};

// What a renderer draws in one frame, in drawing order: the world (meshes by sorting order,
// then particles) seen by the camera, then the interface (canvases by sorting order, each in
// hierarchy order). Inactive, disabled and fully transparent things are left out.
struct DrawList {
    const Camera* camera = nullptr;
    std::vector<MeshDraw> meshes;
    std::vector<const ParticleSystem*> particles;
    std::vector<WidgetDraw> widgets;
};

// Walks the loaded scenes of a render request and lists what to draw.
DrawList BuildDrawList(const RenderScene& scene);

} // namespace Engine
