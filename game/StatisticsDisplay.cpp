/*
 * Draws the statistics table, one column for the current run and one for all time. Each drawing
 * reads the counts from GameInfo and the cores to gain from the Relauncher, builds the cell texts,
 * then hands them to the labels by row index. The entries of fields.rows must therefore stand in
 * the order of the cells array.
 */
#include "game/StatisticsDisplay.h"

#include "game/CareerText.h"
#include "state/Statistics.h"

#include <string>

namespace Idle::Game {

void StatisticsDisplay::Render() {
    const GameSceneInitializer* initializer = fields.initializer.Get();
    const GameInfo* info = initializer ? initializer->GameInfo() : nullptr;
    // Fewer than ten rows draws nothing at all, which keeps the indexing below in range; rows
    // beyond the tenth are left alone.
    if (!info || fields.rows.size() < RowCount) return;
    const Data::JsonSavedCounts& run = info->Statistics().Run();
    const Data::JsonSavedCounts& total = info->Statistics().Total();
    const int current = info->Level().CurrentLevel();
    const Relauncher* relauncher = fields.relauncher.Get();
    std::string pending = "+";
    pending += CountText(relauncher ? relauncher->CoresGained() : ScientificNotation());
    // Highest level takes the larger of the recorded and the current level: 57 recorded and 60
    // current shows 60. Relaunches have no per-run figure, hence the dash.
    const std::string cells[RowCount][2] = {
        {DurationText(run.TimePlayed), DurationText(total.TimePlayed)},
        {CountText(static_cast<double>(run.Taps)), CountText(static_cast<double>(total.Taps))},
        {CountText(static_cast<double>(run.Kills)), CountText(static_cast<double>(total.Kills))},
        {CountText(static_cast<double>(run.BossesBeaten)), CountText(static_cast<double>(total.BossesBeaten))},
        {CountText(std::max(run.HighestLevel, current)), CountText(std::max(total.HighestLevel, current))},
        {FromJson(run.CoinsEarned).ToString(), FromJson(total.CoinsEarned).ToString()},
        {FromJson(run.GrolsEarned).ToString(), FromJson(total.GrolsEarned).ToString()},
        {CountText(static_cast<double>(run.VideosWatched)), CountText(static_cast<double>(total.VideosWatched))},
        {"\u2014", CountText(info->Career().Relaunches())},
        {pending, CountText(info->Career().Cores())},
    };
    for (std::size_t i = 0; i < RowCount; ++i) {
        if (Engine::TextLabel* label = fields.rows[i].run.Get()) label->SetText(cells[i][0]);
        if (Engine::TextLabel* label = fields.rows[i].total.Get()) label->SetText(cells[i][1]);
    }
}

void StatisticsDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.initializer);
    map.Remap(fields.relauncher);
    for (Row& row : fields.rows) {
        map.Remap(row.run);
        map.Remap(row.total);
    }
}

} // namespace Idle::Game
