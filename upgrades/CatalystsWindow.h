#pragma once

#include "state/GameInfo.h"
#include "ui/SlidingWindow.h"
#include "upgrades/ItemCatalyst.h"

#include <vector>

namespace Idle::Game::UI {

// The catalyst window: a fixed set of rows placed in the scene, one per catalyst that has an effect,
// each filled from its record and the data asset of its type.
class CatalystsWindow final : public SlidingWindow {
public:
    struct Fields : WindowFields {
        std::vector<Engine::Handle<ItemCatalyst>> _listCatalysts;
    };
    Fields fields;

    CatalystsWindow() : SlidingWindow(fields) {}

    // Fills every row and applies the saved boosts. A row whose type has no data asset is an
    // authoring fault: std::logic_error names the type.
    void Init(Idle::Game::GameInfo& gameInfo);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Idle::Game::UI
