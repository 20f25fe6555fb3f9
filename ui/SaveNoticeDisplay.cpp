#include "ui/SaveNoticeDisplay.h"

#include "engine/Time.h"
#include "state/SaveNotices.h"

#include <algorithm>
#include <string>

namespace Idle::Game::UI {

void SaveNoticeDisplay::Update() {
    Engine::TextLabel* label = fields._tmpValue.Get();
    if (!label) return;
    const double now = Engine::Time::GameTime();
    const unsigned generation = SaveNotices::Generation();
    if (!_shownAny || generation != _shownGeneration) {
        _shownAny = true;
        _shownGeneration = generation;
        const auto& lines = SaveNotices::ScreenLines();
        std::string text;
        const auto shown = static_cast<std::size_t>(std::max(fields.maxLines, 0));
        for (std::size_t i = lines.size() > shown ? lines.size() - shown : 0; i < lines.size(); ++i)
            text.append(text.empty() ? "" : "\n").append(lines[i]);
        label->SetText(text);
        _hideAt = now + fields.showSeconds;
    } else if (now >= _hideAt && !label->Text().empty()) {
        label->SetText({});
    }
}

void SaveNoticeDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._tmpValue);
}

} // namespace Idle::Game::UI
