#include "app/RunReport.h"

#include "battle/EnemyHealth.h"
#include "battle/GameLevel.h"
#include "battle/LevelInformation.h"
#include "core/Enums.h"
#include "engine/AtomicFile.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "game/GameSceneInitializer.h"

#include <cstdint>
#include <span>
#include <string>

namespace Idle::App {
namespace {

using nlohmann::ordered_json;

ordered_json BigNumber(Game::ScientificNotation value) {
    return {{"_mantissa", value.Mantissa()}, {"_order", value.Order()}};
}

template <class T>
T* FindFirst() {
    const auto found = Engine::FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

// The running boosters in list order, each with its whole seconds left (truncated).
ordered_json Boosters(const Game::GameInfoBoosters& boosters) {
    ordered_json list = ordered_json::array();
    const Engine::DateTime now = Engine::WallClock::Current().Now();
    for (const Game::BoosterSaveData& booster : boosters.ListBoosters()) {
        const auto left = static_cast<std::int64_t>((booster.EndTime() - now).TotalSeconds());
        list.push_back({{"type", std::string(Enums::NameOf(booster.Type()))}, {"secondsLeft", left}});
    }
    return list;
}

void AddState(ordered_json& report) {
    const auto* initializer = FindFirst<Game::GameSceneInitializer>();
    Game::GameInfo* state = initializer ? initializer->GameInfo() : nullptr;
    if (!state) return;
    report["coins"] = BigNumber(state->Coins().Value());
    report["grols"] = BigNumber(state->Grols().Value());
    report["gems"] = static_cast<int>(state->Gems().Value());
    report["maxModules"] = static_cast<int>(state->Armament().Modules.Max());
    report["savedLevel"] = static_cast<int>(state->Level().CurrentLevel());
    report["boosters"] = Boosters(state->Boosters());
}

void AddBattle(ordered_json& report) {
    if (const auto* level = FindFirst<Game::GameLevel>()) {
        report["level"] = static_cast<int>(level->Value());
        report["highestLevelReached"] = static_cast<int>(level->MaxLevelPassed());
    }
    const auto* flow = FindFirst<Game::LevelInformation>();
    if (flow && flow->EnemyData()) {
        report["enemy"] = std::string(Enums::NameOf(flow->EnemyData()->EnemyType));
        report["boss"] = flow->IsBoss();
    }
    if (const auto* health = FindFirst<Game::EnemyHealth>())
        report["enemyHealth"] = BigNumber(health->Value());
}

} // namespace

ordered_json RunReport() {
    ordered_json report;
    const Engine::Scene& scene = Engine::World::Current().ActiveScene();
    report["scene"] = scene.Name();
    report["gameTime"] = Engine::Time::GameTime();
    for (const char* key : {"level", "highestLevelReached", "savedLevel", "coins", "grols", "gems",
                            "maxModules", "boosters", "enemy", "boss", "enemyHealth"})
        report[key] = nullptr;
    AddState(report);
    AddBattle(report);
    return report;
}

void WriteRunReport(const std::filesystem::path& file) {
    const std::string text = RunReport().dump(2) + "\n";
    Engine::WriteOutputFile(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace Idle::App
