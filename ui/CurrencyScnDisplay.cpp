#include "ui/CurrencyScnDisplay.h"

#include "ui/Reference.h"

namespace Idle::Game::UI {

void CurrencyScnDisplay::Init(CurrencyScn& currencyScn) {
    _currencyScn = &currencyScn;
    Render(currencyScn.Value());
    // The handler reaches the display through a handle: a display that is never created gets no
    // OnDestroy, and its leftover handler must then do nothing rather than touch freed memory.
    const Engine::Handle<CurrencyScnDisplay> self(this);
    const Engine::HandlerId id = currencyScn.OnChange.Add([self](ScientificNotation value) {
        if (CurrencyScnDisplay* display = self.Get()) display->Render(value);
    });
    _subscriptions.emplace_back(&currencyScn, id);
}

void CurrencyScnDisplay::Render(ScientificNotation value) {
    VeskoLibrary::UI::Require(fields._tmpValue).SetText(value.ToString());
}

void CurrencyScnDisplay::OnDestroy() {
    for (const auto& [currency, id] : _subscriptions) currency->OnChange.Remove(id);
    _subscriptions.clear();
    _currencyScn = nullptr;
}

void CurrencyScnDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._tmpValue);
}

} // namespace Idle::Game::UI
