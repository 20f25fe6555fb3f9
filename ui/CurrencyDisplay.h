#pragma once

#include "core/SecureInt.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "state/Currency.h"

#include <utility>
#include <vector>

namespace Idle::Game::UI {

// Shows a masked balance (the gems) as plain decimal text. It follows the balance from Init until
// it is destroyed, whether enabled or not.
class CurrencyDisplay final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::TextLabel> _tmpValue; // the label that shows the balance
    };
    Fields fields;

    // Shows the balance at once and follows its changes; each call adds one more subscription.
    void Init(Currency& currency);
    // Shows value as plain decimal text.
    void Render(SecureInt value);

    // Removes every subscription that Init made (the currencies must still live).
    void OnDestroy() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Currency* _currency = nullptr;
    std::vector<std::pair<Currency*, Engine::HandlerId>> _subscriptions;
};

} // namespace Idle::Game::UI
