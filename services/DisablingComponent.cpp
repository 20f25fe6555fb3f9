#include "services/DisablingComponent.h"

#include "engine/World.h"

#include <vector>

void DisablingComponent::OnApplicationQuit() {
    // Gathered first: a component's OnDisable may change the hierarchy that is being walked.
    std::vector<Engine::Handle<Engine::Component>> found;
    Engine::World::Current().ForEachActiveComponent(
        [&found](Engine::Component& c) { found.emplace_back(&c); });
    for (const auto& handle : found) {
        if (Engine::Component* component = handle.Get()) component->SetEnabled(false);
    }
}
