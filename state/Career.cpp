#include "state/Career.h"

#include "state/SaveDocument.h"
#include "state/SavedGame.h"

#include <algorithm>
#include <cmath>

namespace Idle::Game {

std::int64_t RelaunchRules::CoresFor(int highestLevel) const {
    if (highestLevel <= BaseLevel || LevelsPerStep <= 0) return 0;
    const double steps = static_cast<double>(highestLevel - BaseLevel) / LevelsPerStep;
    const double cores = std::floor(CoresScale * std::pow(steps, Exponent));
    // Bounded like the reader, so that the save of a relaunch always reads back.
    const auto limit = static_cast<double>(Data::SaveDocumentLimits::MaxCount);
    if (!(cores > 0)) return 0;
    return cores >= limit ? Data::SaveDocumentLimits::MaxCount : static_cast<std::int64_t>(cores);
}

Career::Career(const Data::JsonSavedData& document)
    : _cores(document.Cores), _relaunches(document.Relaunches), _runHighestLevel(document.RunHighestLevel),
      _achievements(document.Achievements) {}

int Career::RunHighestLevel(int currentLevel) const {
    return std::max(_runHighestLevel, currentLevel);
}

bool Career::HasAchievement(std::string_view id) const {
    return std::find(_achievements.begin(), _achievements.end(), id) != _achievements.end();
}

bool Career::Earn(const std::string& id) {
    if (HasAchievement(id)) return false;
    _achievements.push_back(id);
    OnAchievementEarned.Raise(id);
    return true;
}

double Career::DamageFactor(const RelaunchRules& rules) const {
    return 1.0 + rules.DamagePerCore * static_cast<double>(_cores) +
           rules.DamagePerAchievement * static_cast<double>(_achievements.size());
}

std::int64_t Career::CoresGained(const RelaunchRules& rules, int highestLevel) const {
    return std::max<std::int64_t>(0, rules.CoresFor(highestLevel) - _cores);
}

void Career::WriteInto(Data::JsonSavedData& document, int currentLevel) const {
    document.Cores = _cores;
    document.Relaunches = _relaunches;
    document.RunHighestLevel = RunHighestLevel(currentLevel);
    document.Achievements = _achievements;
}

Data::JsonSavedData RelaunchedDocument(const Data::JsonSavedData& current, const RelaunchRules& rules) {
    const int highest = std::max(current.RunHighestLevel, current.Level.CurrentLevel);
    const Data::JsonSavedData start = SavedGame::CreateStartSavedData();
    Data::JsonSavedData next = current;
    next.DateSaved = 0;
    next.Level = {0, 1}; // the level record would raise a start document's 0 to this
    next.Coins = start.Coins;
    next.Grols = start.Grols;
    next.Armament = start.Armament;
    next.Catalysts = start.Catalysts;
    next.Cores = std::max(current.Cores, rules.CoresFor(highest));
    next.Relaunches = std::min(current.Relaunches + 1, Data::SaveDocumentLimits::MaxRelaunches);
    next.RunHighestLevel = 1;
    next.Statistics.Run = {};
    next.Statistics.Run.HighestLevel = 1;
    return next;
}

} // namespace Idle::Game
