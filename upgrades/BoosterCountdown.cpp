/*
 * Swaps a booster button for a countdown and back. Follow must come first, because it stores the
 * parts that the other calls require. Grant then starts a booster and its countdown, and the
 * timer's end event brings the button back.
 */
#include "upgrades/BoosterCountdown.h"

#include "services/Audio.h"
#include "ui/Reference.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void BoosterCountdown::Follow(const Parts& parts, std::function<void()> onPress, std::function<void()> onEnd) {
    _parts = parts;
    _press = Require(_parts.button).OnClick.Connect(std::move(onPress));
    Timer& timer = Require(_parts.timer);
    _tick = timer.OnTickTimer.Connect([this](const std::string& value) {
        if (Engine::TextLabel* label = _parts.time.Get()) label->SetText(value);
    });
    // The button returns before onEnd runs, so a countdown that onEnd starts is not replaced by
    // it.
    _end = timer.OnEndTime.Connect([this, onEnd = std::move(onEnd)] {
        ShowButton();
        onEnd();
    });
}

void BoosterCountdown::ShowCountdown(Engine::MonotonicTime end) {
    Require(_parts.switcher).TrySwitch(false, false);
    Require(_parts.timer).StartTimer(end);
}

void BoosterCountdown::ShowButton() {
    Require(_parts.switcher).TrySwitch(true, false);
}

void BoosterCountdown::Grant(GameInfoBoosters& boosters, BoosterType type, Engine::TimeSpan duration,
                             const BoosterSaveData*& running) {
    // One end time serves both the booster and the countdown, so the two agree.
    const Engine::MonotonicTime end = Engine::MonotonicClock::Current().Now() + duration;
    running = &boosters.Add(BoosterSaveData(type, end));
    GameSpace::Sounds::Play(TypeSound::Booster);
    ShowCountdown(end);
}

} // namespace Idle::Game::UI
