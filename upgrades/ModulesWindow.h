#pragma once

#include "engine/Transform.h"
#include "state/GameInfo.h"
#include "ui/SlidingWindow.h"
#include "upgrades/ItemModule.h"
#include "upgrades/ModulesDisplay.h"

#include <vector>

namespace Idle::Game::UI {

// The module window: one row per turret data asset, shown once its turret has been bought, and the
// counter of modules in use against the module space.
class ModulesWindow final : public SlidingWindow {
public:
    struct Fields : WindowFields {
        Engine::Handle<ModulesDisplay> _modulesDisplay;
        Engine::Handle<ItemModule> _templateItemModule;
        Engine::Handle<Engine::Transform> _parentItems;
        Engine::Handle<Engine::GameObject> _noTurret; // "Buy a turret to fit modules" while no row shows
    };
    Fields fields;

    ModulesWindow() : SlidingWindow(fields) {}

    void Init(Idle::Game::GameInfo& gameInfo);

    // The rows in turret order.
    [[nodiscard]] const std::vector<Engine::Handle<ItemModule>>& Rows() const { return _rows; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ShowNoTurret();

    std::vector<Engine::Handle<ItemModule>> _rows;
    std::vector<Engine::ScopedConnection> _firstPurchases; // the turrets' records, for the message
};

} // namespace Idle::Game::UI
