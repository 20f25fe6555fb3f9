/*
 * Asks a stored test whether a badge should show and switches the badge object only when the
 * answer differs; without a test it is hidden.
 */
#include "ui/AffordableBadge.h"

namespace Idle::Game::UI {

void AffordableBadge::SetTest(std::function<bool()> affordable) {
    _affordable = std::move(affordable);
    Refresh();
}

void AffordableBadge::Refresh() {
    Engine::GameObject* badge = fields.badge.Get();
    if (!badge) return;
    const bool shown = _affordable && _affordable();
    if (badge->ActiveSelf() != shown) badge->SetActive(shown);
}

} // namespace Idle::Game::UI
