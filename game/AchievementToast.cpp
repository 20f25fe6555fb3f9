/*
 * Earned ids go from the career's event into _waiting, and a single ShowAll routine takes them out
 * again through NextText. _showing tells whether that routine runs, so an id earned meanwhile only
 * joins the queue. Start needs the game state to exist already and also queues what was earned
 * before it connected.
 */
#include "game/AchievementToast.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/CareerText.h"

#include <algorithm>

namespace Idle::Game {
namespace {

// The alpha of a note `elapsed` seconds into its showing.
float AlphaAt(float elapsed) {
    // Fades in and out are two straight ramps and the lower one wins: at 0.125 s they give 0.5 and
    // 9.5, so the alpha is 0.5; in the middle both exceed 1 and the clamp holds it there.
    const float in = elapsed / AchievementToast::FadeSeconds;
    const float out = (AchievementToast::ShowSeconds - elapsed) / AchievementToast::FadeSeconds;
    return std::clamp(std::min(in, out), 0.0f, 1.0f);
}

} // namespace

void AchievementToast::Start() {
    if (Engine::GameObject* panel = fields.panel.Get()) panel->SetActive(false);
    GameSceneInitializer* initializer = fields.initializer.Get();
    GameInfo* info = initializer ? initializer->GameInfo() : nullptr;
    if (!info) return;
    _earned = info->Career().OnAchievementEarned.Connect(this, &AchievementToast::Earned);
    // What the start-up earned, before this note could follow it.
    for (const std::string& id : initializer->EarnedAtStart()) Earned(id);
}

void AchievementToast::Earned(const std::string& id) {
    _waiting.push_back(id);
    if (_showing) return;
    // Set before the routine starts, because ShowAll clears it at its own end.
    _showing = true;
    StartRoutine(ShowAll());
}

// Takes its text out of _waiting, which must not be empty. With three waiting it removes only the
// first; with four it empties the queue into one note.
std::string AchievementToast::NextText() {
    if (_waiting.size() >= CrowdSize) {
        const auto count = static_cast<double>(_waiting.size());
        _waiting.clear();
        return Localized("Achievement_ToastMany", {CountText(count)});
    }
    const std::string id = _waiting.front();
    _waiting.erase(_waiting.begin());
    return Localized("Achievement_Toast", {Localized("Achievement_" + id)});
}

Engine::Routine AchievementToast::ShowAll() {
    while (!_waiting.empty() && fields.panel.Get() && fields.group.Get() && fields.label.Get()) {
        fields.label.Get()->SetText(NextText());
        fields.group.Get()->SetAlpha(0);
        fields.panel.Get()->SetActive(true);
        for (float elapsed = 0; elapsed < ShowSeconds; elapsed += Engine::Time::DeltaTime()) {
            // The handles are asked again after each wait, since the objects may have gone between
            // frames.
            if (Engine::CanvasGroup* group = fields.group.Get()) group->SetAlpha(AlphaAt(elapsed));
            co_await Engine::NextFrame{};
        }
        if (Engine::GameObject* panel = fields.panel.Get()) panel->SetActive(false);
    }
    _showing = false;
}

void AchievementToast::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields.initializer);
    map.Remap(fields.panel);
    map.Remap(fields.group);
    map.Remap(fields.label);
}

} // namespace Idle::Game
