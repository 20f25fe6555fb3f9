/*
 * Keeps the player's frame rate in the preferences and lets a button step through the listed
 * choices. A click runs Step, which reads the current rate, stores and applies the next one, then
 * redraws the label from the stored value. The free functions also work with no preferences
 * installed: reading then gives the first choice, and choosing only reaches the application.
 */
#include "ui/FrameRateButton.h"

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "services/Localization.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Idle::Game::UI {
namespace {

Engine::Preferences* Store() {
    try {
        return &Engine::Preferences::Current();
    } catch (const std::logic_error&) {
        return nullptr; // none installed (a preview, a test)
    }
}

} // namespace

int ChosenFrameRate() {
    const Engine::Preferences* store = Store();
    const int kept = store ? store->GetInt(FrameRateKey, FrameRateChoices[0]) : FrameRateChoices[0];
    // A kept 75 is not on the list and gives 300, so callers get a listed rate; Step depends on
    // that.
    const bool offered = std::find(FrameRateChoices.begin(), FrameRateChoices.end(), kept) != FrameRateChoices.end();
    return offered ? kept : FrameRateChoices[0];
}

void ChooseFrameRate(int framesPerSecond) {
    if (Engine::Preferences* store = Store()) store->SetInt(FrameRateKey, framesPerSecond);
    Engine::Application::Current().SetTargetFrameRate(framesPerSecond);
}

void FrameRateButton::Awake() {
    Engine::Button* button = GetGameObject().GetComponent<Engine::Button>();
    if (!button) throw std::runtime_error("Object reference does not point to an instance of an object");
    _click = button->OnClick.Connect([this] { Step(); });
}

void FrameRateButton::ChangeLocalization() {
    Engine::TextLabel* label = fields._tmpValue.Get();
    if (!label) return;
    std::string text = GameSpace::LocalizedText("FrameRate_Value");
    const std::size_t at = text.find("{0}");
    const std::string rate = std::to_string(ChosenFrameRate());
    // With 60 kept, "{0} fps" becomes "60 fps"; a text without the placeholder gets the rate in
    // front.
    if (at == std::string::npos) {
        text = rate + " " + text;
    } else {
        text.replace(at, 3, rate);
    }
    label->SetText(text);
}

void FrameRateButton::Step() {
    const auto current = std::find(FrameRateChoices.begin(), FrameRateChoices.end(), ChosenFrameRate());
    // current is never end() here, so current + 1 is valid; 30, the last choice, wraps round to
    // 300.
    const auto next = current + 1 == FrameRateChoices.end() ? FrameRateChoices.begin() : current + 1;
    ChooseFrameRate(*next);
    ChangeLocalization();
}

} // namespace Idle::Game::UI
