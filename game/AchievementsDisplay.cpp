/*
 * Fills the achievements window from two sources: the career says what is earned, and the watch
 * supplies the goals and present counts. Rows are matched to achievements by id, so their order
 * need not agree with the list. Until the start-up has made both sources, Render leaves the window
 * as it is.
 */
#include "game/AchievementsDisplay.h"

#include "game/CareerText.h"

#include <algorithm>
#include <cmath>

namespace Idle::Game {

void AchievementsDisplay::Render() {
    const GameSceneInitializer* initializer = fields.initializer.Get();
    const GameInfo* info = initializer ? initializer->GameInfo() : nullptr;
    const AchievementWatch* watch = initializer ? initializer->Achievements() : nullptr;
    if (!info || !watch) return;
    const Career& career = info->Career();
    if (Engine::TextLabel* summary = fields.summary.Get()) {
        // Rounded because CountText cuts fractions off: in doubles 0.29 * 100 is
        // 28.999999999999996, which would show as 28.
        const double percent = std::round(initializer->Rules().DamagePerAchievement * 100 *
                                          static_cast<double>(career.Achievements().size()));
        summary->SetText(Localized("Achievements_Summary", {CountText(static_cast<double>(career.Achievements().size())),
                                                            CountText(static_cast<double>(watch->Achievements().size())),
                                                            CountText(percent)}));
    }
    for (const Row& row : fields.rows) {
        const auto data = std::find_if(watch->Achievements().begin(), watch->Achievements().end(),
                                       [&](const AchievementData& a) { return a.Id == row.id; });
        // A row whose id is not in the list keeps the look it was built with.
        if (data == watch->Achievements().end()) continue;
        const bool earned = career.HasAchievement(row.id);
        if (Engine::TextLabel* progress = row.progress.Get()) {
            // Capped at the goal, so a count of 137 toward 100 reads "100 / 100".
            const double now = std::min(watch->Progress(data->Counter), data->Goal);
            progress->SetText(earned ? "\u2713" : CountText(now) + " / " + CountText(data->Goal));
        }
        if (Engine::Image* background = row.background.Get())
            background->fields.sprite = earned ? fields.earned : fields.open;
    }
}

// Points the clone's handles, those inside every row included, at the cloned objects; a new handle
// in Fields or Row needs its line here.
void AchievementsDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.initializer);
    map.Remap(fields.summary);
    for (Row& row : fields.rows) {
        map.Remap(row.progress);
        map.Remap(row.background);
    }
}

} // namespace Idle::Game
