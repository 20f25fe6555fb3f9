#pragma once

#include "battle/TapDamageDealer.h"
#include "core/ScientificNotation.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "ui/FollowingDisplay.h"

namespace Idle::Game::UI {

// Shows the damage of one tap; follows it exactly while enabled (shows Value at enable, then
// follows OnChange).
class TapDamageDealerDisplay final
    : public FollowingDisplay<TapDamageDealer, TapDamageDealer, ScientificNotation> {
public:
    struct Fields {
        Engine::Handle<TapDamageDealer> _damageDealer; // the tap damage shown
        Engine::Handle<Engine::TextLabel> _tmpValue;   // the label that shows it
    };
    Fields fields;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    [[nodiscard]] Engine::Handle<TapDamageDealer> SourceReference() const override {
        return fields._damageDealer;
    }
    [[nodiscard]] ScientificNotation CurrentValue(const TapDamageDealer& source) const override {
        return source.Value();
    }

private:
    // Shows the text form of the value an event carried.
    void Render(ScientificNotation value) override;
};

} // namespace Idle::Game::UI
