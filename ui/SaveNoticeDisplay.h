#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "services/ILocalizationItem.h"

#include <string>

#include <cstddef>
#include <string>

namespace Idle::Game::UI {

// Shows the save storage's notices (SaveNotices::ScreenLines), the latest last, for a while after
// each new one: the player learns that a copy was kept aside or that saving is held. The lines are
// in the current language and follow a change of it while shown.
class SaveNoticeDisplay final : public Engine::Component, public ILocalizationItem {
public:
    struct Fields {
        Engine::Handle<Engine::TextLabel> _tmpValue; // the label that shows them
        double showSeconds = 20;                     // game time a notice stays on screen
        int maxLines = 3;                            // the latest lines shown
    };
    Fields fields;

    // Shows what came while it was off, and follows new notices.
    void OnEnable() override;
    void OnDisable() override;
    // Shows the lines on screen again in the current language.
    void ChangeLocalization() override;

    // The latest `maxLines` screen lines in the current language, one a line, the latest last.
    [[nodiscard]] static std::string ScreenText(int maxLines);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    static std::string WithLasting(const std::string& text);
    [[nodiscard]] int PassingLines() const;
    void ShowNew();
    // Clears the passing lines once their time is up.
    Engine::Routine HideLater();

    Engine::ScopedConnection _changes;
    Engine::RoutineHandle _hiding;

    bool _shownAny = false;
    unsigned _shownGeneration = 0;
    double _hideAt = 0;
};

} // namespace Idle::Game::UI
