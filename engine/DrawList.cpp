#include "engine/DrawList.h"

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

struct Walk {
    DrawList& list;
    std::vector<std::pair<int, WidgetDraw>>& widgets; // with their canvas's sorting order
    std::vector<std::pair<int, MeshDraw>>& meshes;

    void Visit(const GameObject& object, const Canvas* canvas, std::optional<Rect> clip) {
        if (!object.IsAlive() || !object.ActiveInHierarchy()) return;
        if (const Canvas* own = object.GetComponent<Canvas>(); own && own->IsActiveAndEnabled()) canvas = own;
        if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled())
            clip = clip ? Intersect(*clip, mask->ClipRect()) : mask->ClipRect();
        for (const auto& part : object.Components()) {
            if (part->IsAlive() && part->IsActiveAndEnabled()) Add(*part, canvas, clip);
        }
        for (const Transform* child : object.GetTransform().Children())
            Visit(child->GetGameObject(), canvas, clip);
    }

    void Add(const Component& part, const Canvas* canvas, const std::optional<Rect>& clip) {
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(&part)) {
            if (!renderer->fields.mesh) return;
            const Transform& t = part.GetTransform();
            meshes.emplace_back(renderer->fields.sortingOrder,
                                MeshDraw{renderer, t.Position(), t.Rotation(), t.LossyScale()});
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&part)) {
            if (particles->IsPlaying()) list.particles.push_back(particles);
        } else if (const auto* graphic = dynamic_cast<const Graphic*>(&part)) {
            AddWidget(*graphic, canvas, clip);
        }
    }

    void AddWidget(const Graphic& graphic, const Canvas* canvas, const std::optional<Rect>& clip) {
        const RectTransform* rect = graphic.GetGameObject().GetRectTransform();
        if (!canvas || !rect) return;
        Color color = graphic.GetColor();
        color.a *= EventSystem::GroupAlpha(graphic.GetGameObject());
        if (color.a <= 0) return;
        const Rect place = rect->WorldRect();
        // A row scrolled out of its viewport costs nothing to draw.
        if (clip && Intersect(place, *clip).IsEmpty()) return;
        WidgetDraw draw{dynamic_cast<const Image*>(&graphic),
                        dynamic_cast<const TextLabel*>(&graphic),
                        place,
                        color,
                        rect->PixelsPerUnit(),
                        clip.has_value(),
                        clip.value_or(Rect{})};
        widgets.emplace_back(canvas->fields.sortingOrder, draw);
    }
};

} // namespace

DrawList BuildDrawList(const RenderScene& scene) {
    DrawList list;
    BuildDrawList(scene, list);
    return list;
}

void BuildDrawList(const RenderScene& scene, DrawList& list) {
    // Kept between frames so that a steady scene draws without allocating.
    thread_local std::vector<std::pair<int, WidgetDraw>> widgets;
    thread_local std::vector<std::pair<int, MeshDraw>> meshes;
    widgets.clear();
    meshes.clear();
    list.camera = scene.camera;
    list.meshes.clear();
    list.particles.clear();
    list.widgets.clear();
    Walk walk{list, widgets, meshes};
    for (const Scene* s : scene.scenes) {
        for (const GameObject* root : s->Roots()) walk.Visit(*root, nullptr, std::nullopt);
    }
    // Stable by sorting order; std::stable_sort would allocate a buffer every frame.
    auto byOrder = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(meshes.begin(), meshes.end(), byOrder))
        std::stable_sort(meshes.begin(), meshes.end(), byOrder);
    if (!std::is_sorted(widgets.begin(), widgets.end(), byOrder))
        std::stable_sort(widgets.begin(), widgets.end(), byOrder);
    for (auto& [order, draw] : meshes) list.meshes.push_back(draw);
    for (auto& [order, draw] : widgets) list.widgets.push_back(draw);
}

} // namespace Engine
