// What an absence pays, for seven days away at a high level with every booster running: the
// closed form costs the same for any absence (goal: well under 1 ms).
#include "battle/EnemySpawner.h"
#include "upgrades/OfflineEarnings.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Idle::Game;

void SevenDaysAway(benchmark::State& state) {
    const OfflineFarm farm{250'000, ScientificNotation(3.7, 4600),
                           Data::LoadEnemyDataFolder(EnemySpawner::_pathItemsEnemy)};
    Absence absence;
    absence.awaySeconds = 7 * 86'400;
    absence.countedSeconds = Absence::CapSeconds;
    absence.boosters = {{2, 600}, {2, 7200}, {3, 7200}, {4, 7200}, {5, 7200}, {10, 7200}};
    for (auto _ : state) {
        const OfflineEarnings earned = OfflineEarnings::Compute(farm, absence, OfflineShares{});
        benchmark::DoNotOptimize(earned);
    }
}
BENCHMARK(SevenDaysAway)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
