#pragma once

#include "core/IObserverBase.h"
#include "core/SecureInt.h"
#include "engine/Component.h"

// The level numbers as the level flow exposes them: an observable level on a scene component,
// set by the test.
class FixedLevel final : public Engine::Component, public VeskoLibrary::IObserverBase<SecureInt> {
public:
    explicit FixedLevel(SecureInt value = {}) : _value(value) {}

    [[nodiscard]] SecureInt Value() const override { return _value; }
    void SetValue(SecureInt value) {
        _value = value;
        OnChange.Raise(value);
    }

private:
    SecureInt _value;
};
