#pragma once

#include "engine/Event.h"

#include <utility>

namespace VeskoLibrary::Common {

// A value with a change event: every assignment stores the value, then raises OnChange with it,
// also when the new value equals the old one.
template <class T>
class EventValue {
public:
    // Raised after every assignment of the value.
    Engine::Event<T> OnChange;

    // Holds `value`; nothing is raised, as no handler can be attached yet.
    explicit EventValue(T value = T{}) : _value(std::move(value)) {}

    // The held value.
    [[nodiscard]] const T& Value() const { return _value; }
    // Stores `value`, then raises OnChange with it if any handler is attached.
    void SetValue(T value) {
        _value = std::move(value);
        if (OnChange.HasListeners()) OnChange.Raise(_value);
    }

private:
    T _value;
};

} // namespace VeskoLibrary::Common
