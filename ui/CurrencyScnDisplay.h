#pragma once

#include "core/ScientificNotation.h"
#include "state/CurrencyScn.h"
#include "ui/BalanceDisplay.h"

namespace Idle::Game::UI {

// Shows a big-number balance (coins, grols) in its text form. It follows the balance from Init until
// it is destroyed, whether enabled or not.
class CurrencyScnDisplay final : public BalanceDisplay<CurrencyScn, ScientificNotation> {};

} // namespace Idle::Game::UI
