/*
 * Computes what a relaunch pays and builds the document of the run that follows. Career copies its
 * part of a save document at construction and puts it back through WriteInto; a relaunch leaves
 * that object alone and yields a new document. CoresFor gives the total owned after a relaunch,
 * not an addition, so CoresGained and RelaunchedDocument both set it against the cores already
 * owned.
 */
#include "state/Career.h"

#include "state/SaveDocument.h"
#include "state/SavedGame.h"
#include "state/Statistics.h"

#include <algorithm>
#include <cmath>

namespace Idle::Game {

ScientificNotation RelaunchRules::CoresFor(int highestLevel) const {
    if (highestLevel <= BaseLevel || LevelsPerStep <= 0) return {};
    const auto steps = [&](int level) { return static_cast<double>(level - BaseLevel) / LevelsPerStep; };
    const bool grows = highestLevel > GrowthFromLevel && GrowthFromLevel > BaseLevel;
    const double growthSteps = grows ? static_cast<double>(highestLevel - GrowthFromLevel) / LevelsPerStep : 0;
    const double power = CoresScale * std::pow(steps(highestLevel), Exponent);
    // With GrowthFromLevel below BaseLevel and a fractional Exponent this is NaN, but it is used
    // only when grows is set, which rules that case out.
    const double atGrowth = CoresScale * std::pow(steps(GrowthFromLevel), Exponent);
    // With the default rules level 500 pays 10 * 3^2 = 90, and level 900 pays the larger of 10 *
    // 7^2 = 490 and 360 * 200 = 72000.
    const double cores = std::max(power, grows ? atGrowth * std::pow(GrowthPerStep, growthSteps) : 0.0);
    // Written as a negation so that NaN gives 0 as well.
    if (!(cores > 0)) return {};
    if (cores < 1e15) return std::floor(cores); // exact whole numbers while a double holds them
    // Beyond, counted as a power of ten, which no level can take past what the reader keeps.
    double log = std::log10(CoresScale) + Exponent * std::log10(steps(highestLevel));
    if (grows) log = std::max(log, std::log10(atGrowth) + growthSteps * std::log10(GrowthPerStep));
    log = std::min(log, static_cast<double>(Data::SaveDocumentLimits::MaxOrder));
    const double order = std::floor(log);
    // Splits the logarithm into mantissa and order: 20.3 becomes 10^0.3, about 2, with order 20.
    return {std::pow(10.0, log - order), static_cast<int>(order)};
}

Career::Career(const Data::JsonSavedData& document)
    : _cores(FromJson(document.Cores)), _relaunches(document.Relaunches), _runHighestLevel(document.RunHighestLevel),
      _achievements(document.Achievements) {}

int Career::RunHighestLevel(int currentLevel) const {
    return std::max(_runHighestLevel, currentLevel);
}

bool Career::HasAchievement(std::string_view id) const {
    return std::find(_achievements.begin(), _achievements.end(), id) != _achievements.end();
}

bool Career::Earn(const std::string& id) {
    if (HasAchievement(id)) return false;
    // Stored before the event, so a listener that calls HasAchievement already gets true.
    _achievements.push_back(id);
    OnAchievementEarned.Raise(id);
    return true;
}

ScientificNotation Career::DamageFactor(const RelaunchRules& rules) const {
    const double achievements = rules.DamagePerAchievement * static_cast<double>(_achievements.size());
    // With the default rules, 5 achievements and 20 cores give 1 + 0.05 + 2 = 3.05.
    return ScientificNotation(1.0 + achievements) + _cores * rules.DamagePerCore;
}

ScientificNotation Career::CoresGained(const RelaunchRules& rules, int highestLevel) const {
    return rules.CoresFor(highestLevel) - _cores; // a big-number difference stops at 0
}

void Career::WriteInto(Data::JsonSavedData& document, int currentLevel) const {
    document.Cores = ToJson(_cores);
    document.Relaunches = _relaunches;
    document.RunHighestLevel = RunHighestLevel(currentLevel);
    document.Achievements = _achievements;
}

Data::JsonSavedData RelaunchedDocument(const Data::JsonSavedData& current, const RelaunchRules& rules) {
    const int highest = std::max(current.RunHighestLevel, current.Level.CurrentLevel);
    const Data::JsonSavedData start = SavedGame::CreateStartSavedData();
    // Starts from a full copy, so a field added to the document survives a relaunch unless it is
    // reset below.
    Data::JsonSavedData next = current;
    next.DateSaved = 0;
    next.Level = {0, 1}; // the level record would raise a start document's 0 to this
    next.Coins = start.Coins;
    next.Grols = start.Grols;
    next.Armament = start.Armament;
    next.Catalysts = start.Catalysts;
    const ScientificNotation owned = FromJson(current.Cores);
    const ScientificNotation paid = rules.CoresFor(highest);
    // A run that would pay less than the cores already owned leaves them as they are, so
    // relaunching cannot lower them.
    next.Cores = ToJson(paid > owned ? paid : owned);
    next.Relaunches = std::min(current.Relaunches + 1, Data::SaveDocumentLimits::MaxRelaunches);
    next.RunHighestLevel = 1;
    next.Statistics.Run = {};
    next.Statistics.Run.HighestLevel = 1;
    return next;
}

} // namespace Idle::Game
