/*
 * Shows the combined coin multiplier by polling the boosters, not by listening for changes. Render
 * works out the time left, TextFor makes the text, and an empty text hides the label.
 */
#include "upgrades/CoinMultiplierDisplay.h"

#include "engine/GameObject.h"
#include "engine/MonotonicClock.h"
#include "services/Localization.h"
#include "upgrades/RowText.h"
#include "upgrades/Timer.h"

namespace Idle::Game::UI {

std::string CoinMultiplierDisplay::TextFor(int multiplier, int secondsLeft) {
    if (multiplier <= 1) return "";
    const std::string text = LocalizedWith("Hud_CoinMultiplier", std::to_string(multiplier));
    return secondsLeft < 0 ? text : Joined({text, " · ", Timer::ToString(secondsLeft)});
}

void CoinMultiplierDisplay::Init(const GameInfoBoosters& boosters) {
    _boosters = &boosters;
    // Drawn here as well, so the label is right even while this component is not yet enabled.
    Render();
    if (IsActiveAndEnabled()) StartRoutine(Follow());
}

void CoinMultiplierDisplay::OnEnable() {
    if (_boosters) StartRoutine(Follow());
}

Engine::Routine CoinMultiplierDisplay::Follow() {
    for (;;) {
        Render();
        co_await Engine::WaitSeconds{0.5};
    }
}

void CoinMultiplierDisplay::Render() {
    Engine::TextLabel* label = fields.label.Get();
    if (!label || !_boosters) return;
    int secondsLeft = -1;
    // With several boosters no single end time fits the combined multiplier, so -1 stays and
    // TextFor omits the time.
    if (_boosters->ListBoosters().size() == 1) {
        const double left =
            (_boosters->ListBoosters().front().EndTime() - Engine::MonotonicClock::Current().Now()).TotalSeconds();
        // The cast drops the fraction, so 59.9 shows as 59, and the cap keeps the value within
        // int's range.
        secondsLeft = left > 0 ? static_cast<int>(std::min(left, 3.6e8)) : 0;
    }
    const std::string text = TextFor(_boosters->Multiplier(), secondsLeft);
    Engine::GameObject& object = label->GetGameObject();
    if (object.ActiveSelf() != !text.empty()) object.SetActive(!text.empty());
    if (!text.empty()) label->SetText(text);
}

} // namespace Idle::Game::UI
