/*
 * Writes the line that counts down to the next boss and swaps it for a hint when the player stays
 * at an unbeaten one. Each level change goes through Render, which sets the countdown and starts
 * HintLater only at the frontier boss. CountdownText works from its two numbers and the current
 * language, and CountKey picks the plural form.
 */
#include "ui/BossCountdown.h"

#include "battle/LevelInformation.h"
#include "services/Localization.h"
#include "ui/Reference.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

namespace {

// The key of "Boss in {0} level(s)" for n: English has a form for 1 and one for the rest, Russian
// three (1, 21: one; 2-4, 22-24: few; 5-20, 25-30: many); the tables hold all three.
std::string CountKey(int n) {
    const GameSpace::Localization* localization = GameSpace::Localization::Instance();
    if (!localization || localization->Language() != Engine::SystemLanguage::Russian)
        return n == 1 ? "Boss_InOne" : "Boss_InMany";
    const int tens = n % 100;
    const int units = n % 10;
    // For example, 21 takes the first form, but 11 falls through to the last; 22 takes the middle
    // form, but 12 does not.
    if (units == 1 && tens != 11) return "Boss_InOne";
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return "Boss_InFew";
    return "Boss_InMany";
}

} // namespace

std::string BossCountdown::CountdownText(int level, int highestReached) {
    constexpr int every = LevelInformation::BossEveryLevels;
    const bool bossAhead = highestReached % every == 0; // the frontier holds an unbeaten boss
    // If bosses stood 10 levels apart, level 7 with highest 12 would give (0 + 1) * 10 = 10, so 3
    // levels. Level 13 with highest 20 would give 20, so 7, and level 20 with highest 20 gives 0
    // and an empty text.
    const int nextBoss = bossAhead ? highestReached : (level / every + 1) * every;
    const int levels = nextBoss - level;
    if (levels <= 0) return "";
    std::string text = GameSpace::LocalizedText(CountKey(levels));
    // A text without the placeholder is shown unchanged.
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(levels));
    return text;
}

const GameLevel* BossCountdown::Level() const {
    return dynamic_cast<const GameLevel*>(fields.gameLevel.Get());
}

void BossCountdown::OnEnable() {
    // The field holds a plain Component, so one of another type gives null and the line is left
    // alone.
    auto* level = dynamic_cast<GameLevel*>(fields.gameLevel.Get());
    if (!level) return;
    _levelChange = level->OnChange.Connect(this, &BossCountdown::Render);
    Render(level->Value());
}

void BossCountdown::OnDisable() {
    _levelChange.Disconnect();
}

void BossCountdown::Render(SecureInt level) {
    const GameLevel* numbers = Level();
    if (!numbers) return;
    // Without this, leaving the boss after 10 seconds and returning at 15 would let the old wait
    // end at 30 and show the hint too early.
    if (_hint.IsSet()) StopRoutine(_hint);
    _hint = {};
    const int viewed = level;
    const int highest = numbers->MaxLevelPassed();
    Require(fields.label).SetText(CountdownText(viewed, highest));
    if (viewed == highest && highest % LevelInformation::BossEveryLevels == 0) _hint = StartRoutine(HintLater(viewed));
}

Engine::Routine BossCountdown::HintLater(int level) {
    co_await Engine::WaitSeconds{HintSeconds};
    const GameLevel* numbers = Level();
    // Still before the same boss: it has stood for the whole wait.
    if (numbers && static_cast<int>(numbers->Value()) == level && static_cast<int>(numbers->MaxLevelPassed()) == level)
        Require(fields.label).SetText(GameSpace::LocalizedText("Boss_Hint"));
}

void BossCountdown::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.gameLevel);
    map.Remap(fields.label);
}

} // namespace Idle::Game::UI
