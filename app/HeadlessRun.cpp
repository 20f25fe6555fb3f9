#include "app/HeadlessRun.h"

#include "app/GameServices.h"
#include "app/RunReport.h"
#include "content/Scenes.h"
#include "core/Random.h"
#include "engine/Application.h"
#include "engine/QuitSignals.h"
#include "engine/Resources.h"
#include "engine/WallClock.h"
#include "engine/backend/headless/HeadlessBackend.h"

#include <memory>
#include <optional>
#include <random>

namespace Idle::App {
namespace {

// The virtual clock starts at the real local time, so that saved time stamps look sensible.
std::unique_ptr<Engine::HeadlessBackend> MakeBackend(double step) {
    const Engine::SystemWallClock system;
    const Engine::DateTime now = system.Now();
    const Engine::TimeSpan offset(now.Ticks() - system.ToFileTime(now));
    return std::make_unique<Engine::HeadlessBackend>(step, now, offset);
}

std::uint64_t SeedOf(const Engine::RunOptions& options) {
    if (options.seed) return *options.seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// Plays frames until the run ends, then quits: the report is taken from the scene as it stands,
// the quit notification saves, and the cloud writes that the save started are carried out. False
// when the report could not be written.
bool Play(Engine::Application& app, CloudConnection& cloud, Engine::RunLimits limits, const GameOptions& game,
          std::ostream& errors) {
    // A signal ends the run like the end of a script, so that quitting saves.
    Engine::QuitSignals::Install();
    limits.stop = [stop = std::move(limits.stop)] { return Engine::QuitSignals::Take() || (stop && stop()); };
    app.RunFrames(limits);
    bool reported = true;
    try {
        if (game.report) WriteRunReport(*game.report);
    } catch (const std::exception& e) {
        errors << "idle-asteroids: report: " << e.what() << "\n";
        reported = false;
    }
    app.Shutdown();
    if (!cloud.FinishWrites())
        errors << "idle-asteroids: the cloud save was still being written when the wait ended; the local "
                  "save is complete\n";
    return reported;
}

} // namespace

int RunHeadless(const Engine::RunOptions& options, const GameOptions& game, std::ostream& errors) {
    if (!options.frames && !options.seconds && !options.inputScript) {
        errors << "idle-asteroids: --headless needs --frames, --seconds or --input\n";
        return 2;
    }
    if (options.contentDir) Engine::Resources::SetRoot(*options.contentDir);
    std::optional<Engine::InputScript> script;
    try {
        if (options.inputScript) script = Engine::InputScript::Load(*options.inputScript);
    } catch (const Engine::ScriptError& e) {
        errors << "idle-asteroids: " << e.what() << "\n";
        return 2;
    }

    std::optional<GameServices> services;
    try {
        services.emplace(options.dataDir.value_or(Engine::DefaultDataFolder()), game, errors);
    } catch (const GameServicesError& e) {
        errors << "idle-asteroids: " << e.what() << "\n";
        return e.ExitCode();
    }

    auto backend = MakeBackend(options.step);
    Engine::HeadlessBackend& headless = *backend;
    if (script) headless.SetScript(std::move(*script));
    const std::uint64_t seed = SeedOf(options);
    // One seed drives every draw of the run, so a seeded run can be replayed exactly.
    Idle::Random::Seed(seed);
    Engine::ApplicationSettings settings{options.width, options.height, options.step, seed};
    int code = 0;
    try {
        Engine::Application app(std::move(backend), settings);
        CloudConnection cloud(app, services->DataFolder(), game);
        app.SetBuildList(Content::BuildList());
        std::string error;
        if (!app.Open(error)) throw std::runtime_error(error);
        Engine::RunLimits limits{options.frames, options.seconds, nullptr};
        // With only a script, the run lasts as long as the script.
        if (!options.frames && !options.seconds)
            limits.stop = [&headless] { return headless.ScriptFinished(); };
        if (!Play(app, cloud, std::move(limits), game, errors)) code = 1;
    } catch (const Engine::ScriptError& e) {
        errors << "idle-asteroids: " << e.what() << "\n";
        code = 2;
    } catch (const std::exception& e) {
        errors << "idle-asteroids: error: " << e.what() << "\n";
        code = 1;
    }
    if (!services->Close(errors) && code == 0) code = 1;
    return code;
}

} // namespace Idle::App
