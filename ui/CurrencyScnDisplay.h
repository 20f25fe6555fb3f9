#pragma once

#include "core/ScientificNotation.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "state/CurrencyScn.h"

#include <utility>
#include <vector>

namespace Idle::Game::UI {

// Shows a big-number balance (coins, grols) in its text form. It follows the balance from Init until
// it is destroyed, whether enabled or not.
class CurrencyScnDisplay final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::TextLabel> _tmpValue; // the label that shows the balance
    };
    Fields fields;

    // Shows the balance at once and follows its changes; each call adds one more subscription.
    void Init(CurrencyScn& currencyScn);
    // Shows the text form of value.
    void Render(ScientificNotation value);

    // Removes every subscription that Init made (the currencies must still live).
    void OnDestroy() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    CurrencyScn* _currencyScn = nullptr;
    std::vector<std::pair<CurrencyScn*, Engine::HandlerId>> _subscriptions;
};

} // namespace Idle::Game::UI
