#pragma once

#include "battle/LevelInformation.h"
#include "battle/TapOnField.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <array>
#include <string_view>

namespace Idle::Game {

// Space and Enter tap the enemy on the field at its centre, as a press there would: once when the
// key goes down and again at every repeat of the held key, so never faster than the key repeats.
class KeyboardTap final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<TapOnField> tapOnField;             // takes the tap
        Engine::Handle<LevelInformation> levelInformation; // knows the enemy shown
    };
    Fields fields;

    // The keys that tap, by their engine names.
    static constexpr std::array<std::string_view, 3> TapKeys{"space", "return", "keypad enter"};

    void Update() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    [[nodiscard]] static bool TapKeyPressed();
};

} // namespace Idle::Game
