/*
 * Puts the latest save notices on a label for a limited game time, followed by a lasting line when
 * there is one. A change event, or a new generation found in OnEnable, leads to ShowNew, which
 * writes the text, sets _hideAt and starts the routine that takes the passing lines away. OnEnable
 * and ChangeLocalization compare the game time with _hideAt to tell whether those lines are still
 * due.
 */
#include "ui/SaveNoticeDisplay.h"

#include "engine/Time.h"
#include "services/Localization.h"
#include "state/SaveNotices.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Idle::Game::UI {

std::string SaveNoticeDisplay::ScreenText(int maxLines) {
    const auto& lines = SaveNotices::ScreenLines();
    const auto shown = static_cast<std::size_t>(std::max(maxLines, 0));
    std::string text;
    // Skips the oldest lines: 5 lines with room for 3 start at index 2. A negative maxLines counts
    // as 0 and gives an empty text.
    for (std::size_t i = lines.size() > shown ? lines.size() - shown : 0; i < lines.size(); ++i) {
        const SaveNotices::ScreenLine& line = lines[i];
        const std::vector<std::string_view> arguments(line.arguments.begin(), line.arguments.end());
        text.append(text.empty() ? "" : "\n")
            .append(GameSpace::FormatText(GameSpace::LocalizedText(line.key), arguments));
    }
    return text;
}

void SaveNoticeDisplay::OnEnable() {
    _changes = SaveNotices::OnChanged().Connect(this, &SaveNoticeDisplay::ShowNew);
    // A different generation means that notices came while this was off; they get a full showing
    // time.
    if (!_shownAny || SaveNotices::Generation() != _shownGeneration) {
        ShowNew();
    } else if (Engine::Time::GameTime() >= _hideAt) {
        if (Engine::TextLabel* label = fields._tmpValue.Get()) label->SetText(WithLasting({}));
    } else {
        // The same notices are still due, so HideLater waits only for what is left until _hideAt.
        _hiding = StartRoutine(HideLater());
    }
}

void SaveNoticeDisplay::OnDisable() {
    _changes.Disconnect();
}

void SaveNoticeDisplay::ShowNew() {
    Engine::TextLabel* label = fields._tmpValue.Get();
    // Returns before anything is marked as shown, so the next OnEnable tries again.
    if (!label) return;
    _shownAny = true;
    _shownGeneration = SaveNotices::Generation();
    label->SetText(WithLasting(ScreenText(PassingLines())));
    _hideAt = Engine::Time::GameTime() + fields.showSeconds;
    // The wait for the earlier notice would otherwise end first and clear the new lines too soon.
    StopRoutine(_hiding);
    _hiding = StartRoutine(HideLater());
}

Engine::Routine SaveNoticeDisplay::HideLater() {
    co_await Engine::WaitSeconds{_hideAt - Engine::Time::GameTime()};
    if (Engine::TextLabel* label = fields._tmpValue.Get()) label->SetText(WithLasting({}));
}

void SaveNoticeDisplay::ChangeLocalization() {
    Engine::TextLabel* label = fields._tmpValue.Get();
    if (!label || !_shownAny) return;
    const bool passing = Engine::Time::GameTime() < _hideAt;
    label->SetText(WithLasting(passing ? ScreenText(PassingLines()) : std::string()));
}

// The lasting line takes one of the lines the label has room for.
int SaveNoticeDisplay::PassingLines() const {
    // With maxLines 3 and a lasting key, 2 passing lines remain; maxLines 0 gives -1, which
    // ScreenText treats as 0.
    return fields.maxLines - (SaveNotices::LastingKey().empty() ? 0 : 1);
}

// A lasting state (saving held) stays on screen after the passing notices go, in the current language.
std::string SaveNoticeDisplay::WithLasting(const std::string& text) {
    const std::string& key = SaveNotices::LastingKey();
    if (key.empty()) return text;
    const std::string lasting = GameSpace::LocalizedText(key);
    return text.empty() ? lasting : text + "\n" + lasting;
}

void SaveNoticeDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._tmpValue);
}

} // namespace Idle::Game::UI
