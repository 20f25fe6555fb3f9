#include "engine/DrawList.h"

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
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
    // The alphas of the canvas groups from the root down to the object being visited.
    std::vector<float>& groupAlphas;

    void Visit(const GameObject& object, const Canvas* canvas, std::optional<Rect> clip,
               const RectTransform::Placement* parentPlace) {
        if (!object.IsAlive() || !object.ActiveInHierarchy()) return;
        if (const Canvas* own = object.GetComponent<Canvas>(); own && own->IsActiveAndEnabled()) canvas = own;
        if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled())
            clip = clip ? Intersect(*clip, mask->ClipRect()) : mask->ClipRect();
        const CanvasGroup* group = object.GetComponent<CanvasGroup>();
        const bool grouped = group && group->IsActiveAndEnabled();
        if (grouped) groupAlphas.push_back(group->fields.alpha);
        // Placed once here from the parent's placement, not by climbing to the canvas per graphic.
        std::optional<RectTransform::Placement> place;
        if (const RectTransform* rect = object.GetRectTransform()) place = rect->PlaceWithin(parentPlace);
        for (const auto& part : object.Components()) {
            if (part->IsAlive() && part->IsActiveAndEnabled()) Add(*part, canvas, clip, place);
        }
        for (const Transform* child : object.GetTransform().Children())
            Visit(child->GetGameObject(), canvas, clip, place ? &*place : nullptr);
        if (grouped) groupAlphas.pop_back();
    }

    void Add(const Component& part, const Canvas* canvas, const std::optional<Rect>& clip,
             const std::optional<RectTransform::Placement>& place) {
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(&part)) {
            if (!renderer->fields.mesh) return;
            const Transform& t = part.GetTransform();
            meshes.emplace_back(renderer->fields.sortingOrder,
                                MeshDraw{renderer, t.Position(), t.Rotation(), t.LossyScale()});
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&part)) {
            if (particles->IsPlaying()) list.particles.push_back(particles);
        } else if (const auto* graphic = dynamic_cast<const Graphic*>(&part)) {
            if (canvas && place) AddWidget(*graphic, *canvas, clip, *place);
        }
    }

    // The same product as EventSystem::GroupAlpha, taken from the object up to the root so that
    // the result is the same to the last bit.
    [[nodiscard]] float GroupAlpha() const {
        float alpha = 1;
        for (auto a = groupAlphas.rbegin(); a != groupAlphas.rend(); ++a) alpha *= *a;
        return alpha;
    }

    void AddWidget(const Graphic& graphic, const Canvas& canvas, const std::optional<Rect>& clip,
                   const RectTransform::Placement& place) {
        Color color = graphic.GetColor();
        color.a *= GroupAlpha();
        if (color.a <= 0) return;
        // A row scrolled out of its viewport costs nothing to draw.
        if (clip && Intersect(place.rect, *clip).IsEmpty()) return;
        WidgetDraw draw{dynamic_cast<const Image*>(&graphic),
                        dynamic_cast<const TextLabel*>(&graphic),
                        place.rect,
                        color,
                        place.scale.x,
                        clip.has_value(),
                        clip.value_or(Rect{})};
        widgets.emplace_back(canvas.fields.sortingOrder, draw);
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
    thread_local std::vector<float> groupAlphas;
    widgets.clear();
    meshes.clear();
    list.camera = scene.camera;
    list.meshes.clear();
    list.particles.clear();
    list.widgets.clear();
    groupAlphas.clear();
    Walk walk{list, widgets, meshes, groupAlphas};
    for (const Scene* s : scene.scenes) {
        for (const GameObject* root : s->Roots()) walk.Visit(*root, nullptr, std::nullopt, nullptr);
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
