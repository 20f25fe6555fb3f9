/*
 * Runs the start-up sequence as a chain of callbacks: fade in, sign in, check the saves, fade out,
 * load the game scene. Each step sets the stage and status text, then starts work whose completion
 * calls the next step, so a step that never answers holds the sequence there. The callbacks hold a
 * handle to the logo instead of a bare pointer and do nothing once it is gone.
 */
#include "ui/Logo.h"

#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "services/Localization.h"
#include "ui/FrameRateButton.h"
#include "state/AndroidGPS.h"
#include "state/SavedGame.h"
#include "ui/Extension.h"
#include "ui/Reference.h"

namespace Idle::Logo {

using VeskoLibrary::GPS::AndroidGPS;
using VeskoLibrary::UI::Require;

void Logo::Awake() {
    Engine::Application& app = Engine::Application::Current();
    app.SetVSyncCount(0);
    app.SetTargetFrameRate(Game::UI::ChosenFrameRate());
    Engine::Image& logo = Require(fields._logo);
    // Set before the tween, whose delay would otherwise leave the logo at its authored alpha for
    // the first half second.
    VeskoLibrary::Common::Extension::SetAlpha(logo, 0);
    ShowStatus(nullptr);
    // Answers come on later frames; a logo gone by then (the run quit) starts nothing.
    const Engine::Handle<Logo> self(this);
    // With the default fade time, sign-in begins after 0.5 + 1 = 1.5 seconds.
    Engine::Tweens::FadeAlpha(logo, 1, fields._timeFade)
        .SetEase(Engine::Ease::Linear)
        .SetDelay(FadeInDelay)
        .OnComplete([self] {
            if (Logo* screen = self.Get()) screen->SignIn();
        });
}

void Logo::SignIn() {
    _stage = Stage::SigningIn;
    ShowStatus("Logo_SigningIn");
    AndroidGPS::Init();
    const Engine::Handle<Logo> self(this);
    // The result is ignored on purpose: a failed sign-in must still lead to the save check, or the
    // game would never load.
    AndroidGPS::Authorization([self](bool) {
        if (Logo* screen = self.Get()) screen->CheckSaves();
    });
}

void Logo::CheckSaves() {
    _stage = Stage::CheckingSaves;
    ShowStatus("Logo_Loading");
    const Engine::Handle<Logo> self(this);
    Game::SavedGame().CheckSaved([self] {
        if (Logo* screen = self.Get()) screen->FadeLogo();
    });
}

void Logo::FadeLogo() {
    _stage = Stage::FadingOut;
    ShowStatus(nullptr);
    const Engine::Handle<Logo> self(this);
    Engine::Tweens::FadeAlpha(Require(fields._logo), 0, fields._timeFade)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self] {
            Logo* screen = self.Get();
            if (!screen) return;
            screen->_stage = Stage::LoadingGame;
            Engine::SceneManager::LoadSceneAsync(screen->fields.gameSceneIndex);
        });
}

void Logo::ShowStatus(const char* key) {
    // The status label is optional, unlike the logo image; a null key clears its text.
    if (Engine::TextLabel* status = fields._tmpStatus.Get())
        status->SetText(key ? GameSpace::LocalizedText(key) : std::string());
}

void Logo::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._logo);
    map.Remap(fields._tmpStatus);
}

} // namespace Idle::Logo
