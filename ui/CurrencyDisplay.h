#pragma once

#include "core/SecureInt.h"
#include "state/Currency.h"
#include "ui/BalanceDisplay.h"

namespace Idle::Game::UI {

// Shows a masked balance (the gems) as plain decimal text. It follows the balance from Init until
// it is destroyed, whether enabled or not.
class CurrencyDisplay final : public BalanceDisplay<Currency, SecureInt> {};

} // namespace Idle::Game::UI
