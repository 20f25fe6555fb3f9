#include "ui/CurrencyDisplay.h"

#include "ui/Reference.h"

namespace Idle::Game::UI {

void CurrencyDisplay::Init(Currency& currency) {
    _currency = &currency;
    Render(currency.Value());
    // The handler reaches the display through a handle: a display that is never created gets no
    // OnDestroy, and its leftover handler must then do nothing rather than touch freed memory.
    const Engine::Handle<CurrencyDisplay> self(this);
    const Engine::HandlerId id = currency.OnChange.Add([self](SecureInt value) {
        if (CurrencyDisplay* display = self.Get()) display->Render(value);
    });
    _subscriptions.emplace_back(&currency, id);
}

void CurrencyDisplay::Render(SecureInt value) {
    VeskoLibrary::UI::Require(fields._tmpValue).SetText(value.ToString());
}

void CurrencyDisplay::OnDestroy() {
    for (const auto& [currency, id] : _subscriptions) currency->OnChange.Remove(id);
    _subscriptions.clear();
    _currency = nullptr;
}

void CurrencyDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._tmpValue);
}

} // namespace Idle::Game::UI
