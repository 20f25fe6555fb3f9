#pragma once

#include "battle/EnemyHealth.h"
#include "battle/PoolContainer.h"
#include "battle/TapDamageDealer.h"
#include "battle/TapOnField.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "ui/FlyingLabels.h"

#include <cstdint>

namespace Idle::Game::UI {

// A floating number at every tap that the enemy takes: the damage dealt rises from the tapped point
// and fades. The numbers are pooled, and at most MaxAlive fly at once.
class DamageNumbers final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<TapOnField> tapOnField;
        Engine::Handle<TapDamageDealer> tapDamageDealer;           // the damage of one tap
        Engine::Handle<EnemyHealth> enemyHealth;                   // a tap it ignores shows no number
        Engine::Handle<VeskoLibrary::Pooling::PoolContainer> pool; // of FlyingLabel objects
        Engine::Handle<Engine::RectTransform> area;                // where the numbers fly
        Engine::Handle<Engine::RectTransform> ceiling; // the row of buttons under the top bar: kept clear
        float rise = 220;                                          // canvas units
        float seconds = 0.8f;
    };
    Fields fields;

    static constexpr std::size_t MaxAlive = 32;

    // How many numbers fly now.
    [[nodiscard]] std::size_t AliveCount() { return _labels.AliveCount(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Show(Engine::Vector2 worldPoint);
    void NoteKill();

    FlyingLabels _labels{MaxAlive};
    Engine::ScopedConnection _taps;
    Engine::ScopedConnection _kills;
    std::uint64_t _killFrame = UINT64_MAX; // the frame in which the enemy last died
    int _launches = 0;                     // spreads numbers of one spot sideways
};

} // namespace Idle::Game::UI
