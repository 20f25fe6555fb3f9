#pragma once

#include "battle/DamageDealer.h"
#include "battle/EnemyHealth.h"
#include "battle/PoolContainer.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "state/ArmamentSavedData.h"
#include "ui/FlyingLabels.h"

#include <cstdint>
#include <vector>

namespace Idle::Game::UI {

// Every bought turret on the field, in a ring around the enemy: at each passive damage tick that
// lands, each turret fires a short shot at the enemy and one number rises with the tick's total. A
// turret's look brightens with its modules. Purchases and modules are followed by their events and
// the clock by its ticks; between ticks nothing is looked at.
class TurretsOnField final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<DamageDealer> damageDealer; // its clock ticks; its damage per second is dealt
        Engine::Handle<EnemyHealth> enemyHealth;   // a tick it ignores shows nothing
        Engine::Handle<Engine::Image> turretTemplate; // cloned into one turret a record
        Engine::Handle<Engine::RectTransform> ring;   // zero-size, at the enemy's centre: turrets, shots
        Engine::Handle<VeskoLibrary::Pooling::PoolContainer> shotPool;   // FlyingLabel shots under ring
        Engine::Handle<VeskoLibrary::Pooling::PoolContainer> numberPool; // FlyingLabel numbers under area
        Engine::Handle<Engine::RectTransform> area;    // where the numbers fly
        Engine::Handle<Engine::RectTransform> ceiling; // the row of buttons under the top bar
        Engine::Vector2 radii{450, 290}; // half width and height: inside the field band from square to 9:20 windows
        int slots = 25;                                // places on the ring, one a turret
        float shotSeconds = 0.16f;
        float shotReach = 0.65f; // the share of the way to the enemy's centre that a shot flies
        float numberRise = 160;
        float numberSeconds = 0.9f;
    };
    Fields fields;

    // One turret: its record (which must outlive this component) and its icon.
    struct Turret {
        ArmamentSavedData& record;
        Engine::Sprite icon;
    };

    // Makes one turret for each record, in ring order, shown once it has been bought.
    void Init(const std::vector<Turret>& turrets);

    // The brightness (0 to 1) of a turret's look with a number of modules.
    [[nodiscard]] static float Brightness(int modules);
    // Where the slot of that index lies on a ring of that many slots, from the ring's centre:
    // equal lengths of the ellipse apart, the first at the top, going clockwise.
    [[nodiscard]] static std::vector<Engine::Vector2> Places(Engine::Vector2 radii, int slots);

    // The turrets made, in ring order.
    [[nodiscard]] const std::vector<Engine::Handle<Engine::Image>>& Turrets() const { return _turrets; }
    // Shots flying now.
    [[nodiscard]] std::size_t ShotsFlying() { return _shots.AliveCount(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Tick();
    void NoteKill();
    static void Brighten(Engine::Image& turret, int modules);

    std::vector<Engine::Handle<Engine::Image>> _turrets;
    std::vector<Engine::ScopedConnection> _records;
    FlyingLabels _shots{32};
    FlyingLabels _numbers{4};
    Engine::ScopedConnection _ticks;
    Engine::ScopedConnection _kills;
    std::uint64_t _killFrame = UINT64_MAX; // the frame in which the enemy last died
};

} // namespace Idle::Game::UI
