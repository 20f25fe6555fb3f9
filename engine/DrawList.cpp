#include "engine/DrawList.h"

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"

#include <algorithm>

namespace Engine {
namespace {

struct Walk {
    DrawList& list;
    std::vector<std::pair<int, WidgetDraw>> widgets; // with their canvas's sorting order
    std::vector<std::pair<int, MeshDraw>> meshes;

    void Visit(const GameObject& object, const Canvas* canvas) {
        if (!object.IsAlive() || !object.ActiveInHierarchy()) return;
        if (const Canvas* own = object.GetComponent<Canvas>(); own && own->IsActiveAndEnabled()) canvas = own;
        for (const auto& part : object.Components()) {
            if (part->IsAlive() && part->IsActiveAndEnabled()) Add(*part, canvas);
        }
        for (const Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject(), canvas);
    }

    void Add(const Component& part, const Canvas* canvas) {
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(&part)) {
            if (!renderer->fields.mesh) return;
            const Transform& t = part.GetTransform();
            meshes.emplace_back(renderer->fields.sortingOrder,
                                MeshDraw{renderer, t.Position(), t.Rotation(), t.LossyScale()});
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&part)) {
            if (particles->IsPlaying()) list.particles.push_back(particles);
        } else if (const auto* graphic = dynamic_cast<const Graphic*>(&part)) {
            AddWidget(*graphic, canvas);
        }
    }

    void AddWidget(const Graphic& graphic, const Canvas* canvas) {
        const RectTransform* rect = graphic.GetGameObject().GetRectTransform();
        if (!canvas || !rect) return;
        Color color = graphic.GetColor();
        color.a *= EventSystem::GroupAlpha(graphic.GetGameObject());
        if (color.a <= 0) return;
        WidgetDraw draw{dynamic_cast<const Image*>(&graphic), dynamic_cast<const TextLabel*>(&graphic),
                        rect->WorldRect(), color, rect->PixelsPerUnit()};
        widgets.emplace_back(canvas->fields.sortingOrder, draw);
    }
};

} // namespace

DrawList BuildDrawList(const RenderScene& scene) {
    DrawList list;
    list.camera = scene.camera;
    Walk walk{list, {}, {}};
    for (const Scene* s : scene.scenes) {
        for (const GameObject* root : s->Roots()) walk.Visit(*root, nullptr);
    }
    auto byOrder = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(walk.meshes.begin(), walk.meshes.end(), byOrder);
    std::stable_sort(walk.widgets.begin(), walk.widgets.end(), byOrder);
    for (auto& [order, draw] : walk.meshes) list.meshes.push_back(draw);
    for (auto& [order, draw] : walk.widgets) list.widgets.push_back(draw);
    return list;
}

} // namespace Engine
