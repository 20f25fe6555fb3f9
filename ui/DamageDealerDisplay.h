#pragma once

#include "battle/DamageDealer.h"
#include "core/ScientificNotation.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "ui/FollowingDisplay.h"

namespace Idle::Game::UI {

// Shows the turrets' boosted damage per second; follows it exactly while enabled (shows GrossValue
// at enable, then follows OnChange).
class DamageDealerDisplay final : public FollowingDisplay<DamageDealer, DamageDealer, ScientificNotation> {
public:
    struct Fields {
        Engine::Handle<DamageDealer> _damageDealer;  // the passive damage shown
        Engine::Handle<Engine::TextLabel> _tmpValue; // the label that shows it
    };
    Fields fields;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    [[nodiscard]] Engine::Handle<DamageDealer> SourceReference() const override {
        return fields._damageDealer;
    }
    [[nodiscard]] ScientificNotation CurrentValue(const DamageDealer& source) const override {
        return source.GrossValue();
    }

private:
    // Shows the text form of the value an event carried.
    void Render(ScientificNotation value) override;
};

} // namespace Idle::Game::UI
