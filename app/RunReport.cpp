/*
 * Takes a JSON snapshot of the loaded scene and writes it out as indented text. RunReport lays
 * down its keys in a fixed order, then AddState, AddBattle and AddTurrets look up scene components
 * by type and overwrite the values whose source they find. A component that is missing leaves its
 * keys null instead of failing the report. The game state is reached through the scene
 * initializer, while the battle and turret figures come from the live components.
 */
#include "app/RunReport.h"

#include "battle/DamageDealer.h"
#include "battle/EnemyHealth.h"
#include "battle/GameLevel.h"
#include "battle/LevelInformation.h"
#include "battle/TapDamageDealer.h"
#include "core/Enums.h"
#include "engine/AtomicFile.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/MonotonicClock.h"
#include "engine/World.h"
#include "game/GameSceneInitializer.h"
#include "upgrades/ArmamentWindow.h"

#include <cstdint>
#include <span>
#include <string>

namespace Idle::App {
namespace {

using nlohmann::ordered_json;

ordered_json BigNumber(Game::ScientificNotation value) {
    return {{"_mantissa", value.Mantissa()}, {"_order", value.Order()}};
}

// The first object listed wins when there are several of the type; with none the result is null,
// so callers test it before use.
template <class T>
T* FindFirst() {
    const auto found = Engine::FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

// The running boosters in list order, each with its whole seconds left (truncated).
ordered_json Boosters(const Game::GameInfoBoosters& boosters) {
    ordered_json list = ordered_json::array();
    // Read once before the loop, so that every booster is measured against the same instant.
    const Engine::MonotonicTime now = Engine::MonotonicClock::Current().Now();
    for (const Game::BoosterSaveData& booster : boosters.ListBoosters()) {
        // The cast cuts towards zero: 12.9 seconds left becomes 12, and an end 0.5 seconds in the
        // past becomes 0.
        const auto left = static_cast<std::int64_t>((booster.EndTime() - now).TotalSeconds());
        list.push_back({{"type", std::string(Enums::NameOf(booster.Type()))}, {"secondsLeft", left}});
    }
    return list;
}

void AddState(ordered_json& report) {
    const auto* initializer = FindFirst<Game::GameSceneInitializer>();
    // Either the initializer or its state may be absent; one null test then covers both cases.
    Game::GameInfo* state = initializer ? initializer->GameInfo() : nullptr;
    if (!state) return;
    report["coins"] = BigNumber(state->Coins().Value());
    report["grols"] = BigNumber(state->Grols().Value());
    report["gems"] = static_cast<int>(state->Gems().Value());
    report["maxModules"] = static_cast<int>(state->Armament().Modules.Max());
    // This is the level held in the state; AddBattle's "level" is read separately from the
    // GameLevel component.
    report["savedLevel"] = static_cast<int>(state->Level().CurrentLevel());
    report["boosters"] = Boosters(state->Boosters());
}

void AddBattle(ordered_json& report) {
    if (const auto* level = FindFirst<Game::GameLevel>()) {
        report["level"] = static_cast<int>(level->Value());
        report["highestLevelReached"] = static_cast<int>(level->MaxLevelPassed());
    }
    const auto* flow = FindFirst<Game::LevelInformation>();
    // Both keys are set together, so a null "boss" means there was no enemy to ask about, while
    // false means an ordinary enemy.
    if (flow && flow->EnemyData()) {
        report["enemy"] = std::string(Enums::NameOf(flow->EnemyData()->EnemyType));
        report["boss"] = flow->IsBoss();
    }
    if (const auto* health = FindFirst<Game::EnemyHealth>())
        report["enemyHealth"] = BigNumber(health->Value());
    // GrossValue already includes the boost and the permanent factor, so this is the damage per
    // second as dealt.
    if (const auto* turrets = FindFirst<Game::DamageDealer>()) report["dps"] = BigNumber(turrets->GrossValue());
    if (const auto* tap = FindFirst<Game::TapDamageDealer>()) report["tapDamage"] = BigNumber(tap->Value());
}

// Every turret bought or carrying modules, in turret order, with its damage per second.
void AddTurrets(ordered_json& report) {
    const auto* window = FindFirst<Game::UI::ArmamentWindow>();
    // Without the window "turrets" stays null; a window with no row worth listing gives an empty
    // array instead.
    if (!window) return;
    ordered_json turrets = ordered_json::array();
    for (const auto& handle : window->Rows()) {
        const Game::UI::ItemArmament* row = handle.Get();
        if (!row || !row->SavedData()) continue;
        const auto& record = *row->SavedData();
        // Upgrade number 0 with 2 modules is still listed; only a row with 0 of both is left out.
        if (record.UpgradeNumber() == 0 && record.CountModules() == 0) continue;
        turrets.push_back({{"type", std::string(Enums::NameOf(record.Type()))},
                           {"upgradeNumber", static_cast<int>(record.UpgradeNumber())},
                           {"countModules", static_cast<int>(record.CountModules())},
                           {"dps", BigNumber(row->Damage())}});
    }
    report["turrets"] = std::move(turrets);
}

} // namespace

ordered_json RunReport() {
    ordered_json report;
    const Engine::Scene& scene = Engine::World::Current().ActiveScene();
    report["scene"] = scene.Name();
    report["gameTime"] = Engine::Time::GameTime();
    // An ordered object keeps a key where it was first inserted, so these nulls fix the output
    // order, and "level" stays ahead of "coins" although AddState runs first.
    for (const char* key : {"level", "highestLevelReached", "savedLevel", "coins", "grols", "gems",
                            "maxModules", "boosters", "enemy", "boss", "enemyHealth", "dps", "tapDamage",
                            "turrets"})
        report[key] = nullptr;
    AddState(report);
    AddBattle(report);
    AddTurrets(report);
    return report;
}

void WriteRunReport(const std::filesystem::path& file) {
    // The whole text is built before the file is touched, so a failure while gathering the report
    // leaves the file as it was.
    const std::string text = RunReport().dump(2) + "\n";
    Engine::WriteOutputFile(file, text);
}

} // namespace Idle::App
