#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "state/Modules.h"

namespace Idle::Game::UI {

// Shows the modules in use against the module space, "3/25"; follows them while enabled.
class ModulesDisplay final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::TextLabel> _tmpValue;
    };
    Fields fields;

    void Init(Modules& modules);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Render(int used, int max);

    Modules* _modules = nullptr;
    Engine::ScopedConnection _change;
};

} // namespace Idle::Game::UI
