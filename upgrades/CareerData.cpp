/*
 * Loads the relaunch rules and the achievements, each from a JSON asset of its own. Both loaders
 * get the parsed text from Asset, read it through DataAssetFields and check the values as they go.
 * A value out of range ends the load through Fail, so a caller never receives half-checked data.
 */
#include "upgrades/CareerData.h"

#include "battle/DataAsset.h"
#include "engine/Resources.h"

#include <set>

namespace Idle::Game::Data {
namespace {

nlohmann::json Asset(const std::string& path) {
    const auto text = Engine::Resources::LoadText(path);
    if (!text) throw DataAssetError(path, "", "the file cannot be read");
    return ParseDataAsset(*text, path);
}

// Compares the name exactly, case included: "Kills" is found, "kills" ends in Fail. A new counter
// needs an entry in this table before an asset can name it.
AchievementCounter CounterNamed(const DataAssetFields& fields, const std::string& name) {
    static const std::pair<const char*, AchievementCounter> Names[] = {
        {"Kills", AchievementCounter::Kills},
        {"Taps", AchievementCounter::Taps},
        {"BossLevel", AchievementCounter::BossLevel},
        {"TurretsBought", AchievementCounter::TurretsBought},
        {"ModulesFitted", AchievementCounter::ModulesFitted},
        {"CatalystLevel", AchievementCounter::CatalystLevel},
        {"Relaunches", AchievementCounter::Relaunches},
        {"Cores", AchievementCounter::Cores},
        {"VideosWatched", AchievementCounter::VideosWatched},
        {"HoursPlayed", AchievementCounter::HoursPlayed},
        {"OfflineHours", AchievementCounter::OfflineHours},
    };
    for (const auto& [text, counter] : Names)
        if (name == text) return counter;
    fields.Fail("Counter", "no counter is named \"" + name + "\"");
}

} // namespace

RelaunchRules LoadRelaunchRules(const std::string& path) {
    const nlohmann::json asset = Asset(path); // the fields refer to it
    const DataAssetFields fields(asset, path);
    RelaunchRules rules;
    rules.UnlockLevel = fields.Int("UnlockLevel");
    rules.BaseLevel = fields.Int("BaseLevel");
    rules.LevelsPerStep = fields.Int("LevelsPerStep");
    if (rules.LevelsPerStep <= 0) fields.Fail("LevelsPerStep", "must be more than 0");
    rules.CoresScale = fields.Double("CoresScale");
    rules.Exponent = fields.Double("Exponent");
    rules.GrowthFromLevel = fields.Int("GrowthFromLevel");
    rules.GrowthPerStep = fields.Double("GrowthPerStep");
    // Exactly 1 is accepted, 0.9 is not.
    if (rules.GrowthPerStep < 1) fields.Fail("GrowthPerStep", "must be 1 or more");
    rules.DamagePerCore = fields.Double("DamagePerCore");
    rules.DamagePerAchievement = fields.Double("DamagePerAchievement");
    // These four share one lower bound, so they are read again by name, which lets the error name
    // the field at fault. Zero is allowed.
    for (const char* name : {"CoresScale", "Exponent", "DamagePerCore", "DamagePerAchievement"})
        if (fields.Double(name) < 0) fields.Fail(name, "must be 0 or more");
    fields.Finish();
    return rules;
}

AchievementList LoadAchievements(const std::string& path) {
    const nlohmann::json asset = Asset(path);
    const DataAssetFields root(asset, path);
    // Declared outside the callback, which runs for each entry, so that an id is checked against
    // those of the entries before it.
    std::set<std::string> ids;
    AchievementList achievements = root.List("ListAchievements", [&](const DataAssetFields& fields) {
        AchievementData data;
        data.Id = fields.String("Id");
        // The insert's second result is false when the id is already in the set: with the ids a,
        // b, a the third entry fails.
        if (data.Id.empty() || !ids.insert(data.Id).second) fields.Fail("Id", "must be unique and not empty");
        data.NameKeyLoc = fields.String("NameKeyLoc");
        data.Counter = CounterNamed(fields, fields.String("Counter"));
        data.Goal = fields.Double("Goal");
        // Negated on purpose: a NaN fails this test, whereas a plain Goal <= 0 would let it pass.
        if (!(data.Goal > 0)) fields.Fail("Goal", "must be more than 0");
        return data;
    });
    root.Finish();
    return achievements;
}

} // namespace Idle::Game::Data
