#pragma once

#include "engine/Component.h"
#include "engine/Transform.h"

namespace VeskoLibrary::Common {

// A scene component that keeps its own transform once looked up.
class CachedComponent : public Engine::Component {
public:
    // The component's transform (looked up and kept on first use).
    [[nodiscard]] Engine::Transform& transform();

protected:
    CachedComponent() = default;
    // The creation step: keeps the transform. Derived classes that extend it run it first.
    void Awake() override;

private:
    Engine::Transform* _cachedTransform = nullptr;
};

} // namespace VeskoLibrary::Common
