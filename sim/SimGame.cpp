/*
 * Drives the game on a virtual clock by writing waits, taps and clicks as input scripts and
 * stepping frames until each script is done. Tap, Wait and Click all end in Play, the one place
 * where _time advances; Press raises a button's click directly and takes no game time. The
 * constructor installs process-wide state such as the preferences and the random seed, so games
 * must run one after another.
 */
#include "sim/SimGame.h"

#include "content/Scenes.h"
#include "core/Random.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputScript.h"
#include "engine/Resources.h"
#include "services/Singleton.h"
#include "state/AesEncryption.h"
#include "state/AndroidGPS.h"
#include "state/CipherSettings.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Idle::Sim {

SimGame::SimGame(double step, std::uint64_t seed, const std::filesystem::path& folder) : _step(step) {
    Singleton<>::ResetQuittingForNewRun(); // the game before this one, in the same process, quit
    AesEncryption::Configure(Engine::Resources::Root() / CipherSettings::RelativePath);
    _preferences = std::make_unique<Engine::Preferences>(folder / Engine::Preferences::FileName);
    Engine::Preferences::Install(_preferences.get());
    VeskoLibrary::GPS::AndroidGPS::Install(nullptr); // offline: the local save alone
    Idle::Random::Seed(seed);
    auto backend =
        std::make_unique<Engine::HeadlessBackend>(step, Engine::DateTime::FromParts(2024, 3, 1, 12));
    // Kept before the move: the application owns the backend from then on, and this pointer is
    // good only as long as _app lives.
    _backend = backend.get();
    Engine::ApplicationSettings settings;
    settings.firstFrameDuration = step;
    _app = std::make_unique<Engine::Application>(std::move(backend), settings);
    _app->SetBuildList(Content::BuildList());
    std::string error;
    if (!_app->Open(error)) throw std::runtime_error(error);
    // Through the logo screen: at most a minute of game time.
    while (_time < 60 && Engine::World::Current().FindObjectsOfType<Game::GameSceneInitializer>().empty())
        Wait(step);
    (void)Find<Game::GameSceneInitializer>();
}

SimGame::~SimGame() {
    // The application goes first, while its preferences are still installed; only then are they
    // uninstalled and freed.
    _app->Shutdown();
    _app.reset();
    Engine::Preferences::Install(nullptr);
    _preferences.reset();
}

void SimGame::Play(const std::string& script) {
    _backend->SetScript(Engine::InputScript::Parse(script, "simulation"));
    while (!_backend->ScriptFinished()) {
        _app->Frame();
        _time += _step;
    }
}

void SimGame::Tap(double seconds, double tapsPerSecond) {
    _tapsOwed += seconds * std::max(0.0, tapsPerSecond);
    // The small addend keeps rounding from losing a tap when the sum is a hair below a whole
    // number. Four calls of 0.25 s at 1 tap per second tap once, in the fourth.
    const int taps = static_cast<int>(std::floor(_tapsOwed + 1e-9));
    _tapsOwed = std::max(0.0, _tapsOwed - taps);
    if (taps == 0) return Wait(seconds);
    // A tap lasts two frames (down, then up); the wait fills the rest of its share of time.
    const double gap = std::max(0.0, seconds / taps - 2 * _step);
    std::ostringstream script;
    // For 5 taps in 1 s with 0.05 s frames each tap has 0.2 s: two frames take 0.1 s and the wait
    // the other 0.1 s.
    for (int i = 0; i < taps; ++i) script << "tap 270 480\nwait " << gap << "\n";
    Play(script.str());
}

void SimGame::Wait(double seconds) {
    // At least one frame, so that time always moves on.
    Play("wait " + std::to_string(std::max(seconds, _step)) + "\n");
}

void SimGame::Click(const std::string& name) {
    Play("click " + name + "\n");
}

bool SimGame::Press(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Find(name);
    Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
    if (!button || !button->IsPressable()) return false;
    button->Click();
    return true;
}

double SimGame::Time() const {
    return _time;
}

} // namespace Idle::Sim
