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
    bool clipped = false;    // whether only the part inside clip is drawn
    Rect clip;               // on screen, pixels: the shared part of the masks above the graphic
};

// What a renderer draws in one frame, in drawing order: the world (meshes by sorting order,
// then particles) seen by the camera, then the interface (canvases by sorting order, each in
// hierarchy order). Inactive, disabled and fully transparent things are left out, and so are
// graphics whose rectangle lies wholly outside their clip.
struct DrawList {
    const Camera* camera = nullptr;
    std::vector<MeshDraw> meshes;
    std::vector<const ParticleSystem*> particles;
    std::vector<WidgetDraw> widgets;
};

// Walks the loaded scenes of a render request and lists what to draw.
DrawList BuildDrawList(const RenderScene& scene);
// The same into an existing list, whose storage is reused from frame to frame.
void BuildDrawList(const RenderScene& scene, DrawList& list);

} // namespace Engine
