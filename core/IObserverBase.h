#pragma once

#include "engine/Event.h"

namespace VeskoLibrary {

// A value that displays can follow: subscribe to OnChange (Add/Remove, by id or by owner and member
// function) and read Value(). Implementations raise OnChange with the new value after every change.
template <class T>
class IObserverBase {
public:
    // Raised with the new value whenever it changes.
    Engine::Event<T> OnChange;

    // The current value.
    [[nodiscard]] virtual T Value() const = 0;

    virtual ~IObserverBase() = default;

protected:
    IObserverBase() = default;
};

} // namespace VeskoLibrary
