#pragma once

#include "battle/DamageDealer.h"
#include "engine/Transform.h"
#include "state/GameInfo.h"
#include "ui/SlidingWindow.h"
#include "ui/TurretsOnField.h"
#include "upgrades/ItemArmament.h"
#include "upgrades/Multiplier.h"

#include <vector>

namespace Idle::Game::UI {

// The turret window: one row per turret data asset, in ascending turret type, handed to the passive
// damage before they are filled. Turrets unlock in order: the first is always offered, and every
// turret bought at least once offers the next.
class ArmamentWindow final : public SlidingWindow {
public:
    struct Fields : WindowFields {
        Engine::Handle<Multiplier> _multiplier;                 // handed to every row
        Engine::Handle<DamageDealer> _damageDealer;             // the passive damage total
        Engine::Handle<ItemArmament> _templateItemArmament;     // cloned into one row per turret
        Engine::Handle<Engine::Transform> _parentItemsArmament; // the rows' parent
        Engine::Handle<TurretsOnField> _turretsOnField;         // shows the bought turrets (optional)
    };
    Fields fields;

    ArmamentWindow() : SlidingWindow(fields) {}

    // Builds, fills and shows the rows from the game state, and hands the turrets to the field;
    // called once, first among the windows.
    void Init(Idle::Game::GameInfo& gameInfo);

    // The rows in turret order.
    [[nodiscard]] const std::vector<Engine::Handle<ItemArmament>>& Rows() const { return _rows; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    // Marks the shown row whose next purchase adds the most damage per coin.
    void MarkBestOffer();

    std::vector<Engine::Handle<ItemArmament>> _rows;
    std::vector<Engine::ScopedConnection> _offerChanges;
    Engine::ScopedConnection _boostChange; // the turrets' boost, for the rows' gains
};

} // namespace Idle::Game::UI
