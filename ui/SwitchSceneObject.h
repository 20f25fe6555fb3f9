#pragma once

#include "engine/GameObject.h"
#include "ui/SwitchTwoObject.h"

namespace VeskoLibrary::UI {

// Shows the state by which of two objects is active; exactly one is, from creation on.
class SwitchSceneObject final : public SwitchTwoObject {
public:
    struct Fields {
        bool _isFirst = true; // the state shown
        Engine::Handle<Engine::GameObject> _first;
        Engine::Handle<Engine::GameObject> _second;
    };
    Fields fields;

    // Activates both objects, then forces the authored state.
    void Awake() override;
    // Applies when forced or when isFirst differs from the state shown.
    bool TrySwitch(bool isFirst, bool isForcibly) override;
    [[nodiscard]] bool IsFirst() const override { return fields._isFirst; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace VeskoLibrary::UI
