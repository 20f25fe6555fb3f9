/*
 * Shows the outcome of a save on a label that a delayed tween fades out. Awake makes the label
 * transparent; each Show picks the text key and colour for its result and starts the fade anew.
 */
#include "ui/SaveResultDisplay.h"

#include "engine/Tween.h"
#include "ui/Extension.h"
#include "ui/Reference.h"

namespace Idle::Game::UI {

using VeskoLibrary::UI::Require;

void SaveResultDisplay::Awake() {
    if (Engine::TextLabel* label = fields._tmpValue.Get())
        VeskoLibrary::Common::Extension::SetAlpha(*label, 0);
}

void SaveResultDisplay::Show(SaveResult result) {
    Engine::TextLabel& label = Require(fields._tmpValue);
    const char* key = result == SaveResult::Saved           ? SavedKey
                      : result == SaveResult::SavedOnDevice ? SavedOnDeviceKey
                                                            : FailedKey;
    Require(fields._localization).SetKeyLocalization(key);
    // A fade left from an earlier result would otherwise go on and hide the new one.
    Engine::Tweens::KillAll(label);
    // The colour brings its own alpha, 1 by default, which makes the label visible again after
    // Awake or a fade.
    label.SetColor(result == SaveResult::Failed ? fields.failedColor : fields.savedColor);
    Engine::Tweens::FadeAlpha(label, 0, fields.fadeSeconds).SetDelay(fields.showSeconds);
}

void SaveResultDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._tmpValue);
    map.Remap(fields._localization);
}

} // namespace Idle::Game::UI
