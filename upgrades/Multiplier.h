#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"

#include <array>
#include <cstddef>

namespace Idle::Game::UI {

// How many turret upgrades one press of a row's upgrade button buys. Its button steps through
// 1, 5, 10, 25, 50, 100, Max (as many as the balance allows) and back to 1; the quantity is not
// saved, so every scene starts at 1.
class Multiplier final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::Button> _nextMultiplierButton; // steps to the next quantity
    };
    Fields fields;

    // Raised with the new quantity every time it is set.
    Engine::Event<int> OnChange;

    // The quantity; Max for as many as the balance allows.
    [[nodiscard]] int Value() const { return _value; }
    static constexpr int Max = 0;
    // The number of quantities in the cycle.
    static constexpr std::size_t Count() { return _multilierArray.size(); }
    // Sets the quantity at index of the cycle (0 for 1, ..., 5 for 100), as the keys 1 to 6 do; the
    // button steps on from there. An index outside the cycle changes nothing.
    void Choose(std::size_t index);

    // Follows the button's clicks from creation until destruction.
    void Awake() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    static constexpr std::array<int, 7> _multilierArray{1, 5, 10, 25, 50, 100, Max};

    void NextMultiplier();
    void SetValue(int value);

    int _value = _multilierArray[0];
    std::size_t _indexMultiplier = 0;
    Engine::ScopedConnection _click;
};

} // namespace Idle::Game::UI
