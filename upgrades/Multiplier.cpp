/*
 * Keeps a position in a fixed cycle of quantities and raises an event whenever a quantity is set,
 * by button or by index.
 */
#include "upgrades/Multiplier.h"

namespace Idle::Game::UI {

void Multiplier::Awake() {
    if (Engine::Button* button = fields._nextMultiplierButton.Get())
        _click = button->OnClick.Connect([this] { NextMultiplier(); });
}

void Multiplier::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._nextMultiplierButton);
}

void Multiplier::NextMultiplier() {
    ++_indexMultiplier;
    // From Max at index 6 the step gives 7, which wraps to 0 and the quantity 1.
    if (_indexMultiplier >= _multilierArray.size()) _indexMultiplier = 0;
    SetValue(_multilierArray[_indexMultiplier]);
}

void Multiplier::Choose(std::size_t index) {
    if (index >= _multilierArray.size()) return;
    _indexMultiplier = index;
    SetValue(_multilierArray[index]);
}

void Multiplier::SetValue(int value) {
    // Stored before the event, so a listener that reads Value() gets the new quantity.
    _value = value;
    OnChange.Raise(value);
}

} // namespace Idle::Game::UI
