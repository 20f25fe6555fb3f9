#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "services/ILocalizationItem.h"
#include "ui/Reference.h"

#include <vector>

namespace Idle::Game::UI {

// Shows a balance (an observable Value() with OnChange) in its text form. It follows the balance
// from Init until it is destroyed, whether enabled or not, and shows it again at a change of
// language or notation.
template <class Balance, class Value>
class BalanceDisplay : public Engine::Component, public ILocalizationItem {
public:
    struct Fields {
        Engine::Handle<Engine::TextLabel> _tmpValue; // the label that shows the balance
    };
    Fields fields;

    // Shows the balance at once and follows its changes; each call adds one more subscription.
    void Init(Balance& balance) {
        _balance = &balance;
        Render(balance.Value());
        // A display that is never created gets no OnDestroy: its connections still go with it.
        _subscriptions.push_back(balance.OnChange.Connect([this](Value value) { Render(value); }));
    }

    // Shows the text form of value.
    void Render(Value value) { VeskoLibrary::UI::Require(fields._tmpValue).SetText(value.ToString()); }

    // Shows the balance again (a change of language or notation).
    void ChangeLocalization() override {
        if (_balance) Render(_balance->Value());
    }
    // Catches up with a change of language or notation made while it was inactive.
    void OnEnable() override { ChangeLocalization(); }

    // Removes every subscription that Init made.
    void OnDestroy() override {
        _subscriptions.clear();
        _balance = nullptr;
    }

protected:
    void OnCloned(const Engine::CloneMap& map) override { map.Remap(fields._tmpValue); }

private:
    Balance* _balance = nullptr;
    std::vector<Engine::ScopedConnection> _subscriptions;
};

} // namespace Idle::Game::UI
