#include "ui/SaveNoticeDisplay.h"

#include "engine/Time.h"
#include "services/Localization.h"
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
            text.append(text.empty() ? "" : "\n").append(LineText(i));
        label->SetText(WithLasting(text));
        _hideAt = now + fields.showSeconds;
    } else if (now >= _hideAt && label->Text() != WithLasting({})) {
        label->SetText(WithLasting({}));
    }
}

// A line in the current language when it has a key, else as reported.
std::string SaveNoticeDisplay::LineText(std::size_t index) {
    const auto& keys = SaveNotices::ScreenLineKeys();
    if (index >= keys.size() || keys[index].key.empty()) return SaveNotices::ScreenLines()[index];
    std::string text = GameSpace::LocalizedText(keys[index].key);
    if (const auto slot = text.find("{0}"); slot != std::string::npos) text.replace(slot, 3, keys[index].argument);
    return text;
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
