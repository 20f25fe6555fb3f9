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
    for (std::size_t i = lines.size() > shown ? lines.size() - shown : 0; i < lines.size(); ++i) {
        const SaveNotices::ScreenLine& line = lines[i];
        const std::vector<std::string_view> arguments(line.arguments.begin(), line.arguments.end());
        text.append(text.empty() ? "" : "\n")
            .append(GameSpace::FormatText(GameSpace::LocalizedText(line.key), arguments));
    }
    return text;
}

void SaveNoticeDisplay::Update() {
    Engine::TextLabel* label = fields._tmpValue.Get();
    if (!label) return;
    const double now = Engine::Time::GameTime();
    const unsigned generation = SaveNotices::Generation();
    if (!_shownAny || generation != _shownGeneration) {
        _shownAny = true;
        _shownGeneration = generation;
        label->SetText(WithLasting(ScreenText(PassingLines())));
        _hideAt = now + fields.showSeconds;
    } else if (now >= _hideAt && label->Text() != WithLasting({})) {
        label->SetText(WithLasting({}));
    }
}

void SaveNoticeDisplay::ChangeLocalization() {
    Engine::TextLabel* label = fields._tmpValue.Get();
    if (!label || !_shownAny) return;
    const bool passing = Engine::Time::GameTime() < _hideAt;
    label->SetText(WithLasting(passing ? ScreenText(PassingLines()) : std::string()));
}

// The lasting line takes one of the lines the label has room for.
int SaveNoticeDisplay::PassingLines() const {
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
