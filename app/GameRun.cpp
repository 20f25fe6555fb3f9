#include "app/GameRun.h"

#include "app/ContentCheck.h"
#include "app/GameIdentity.h"
#include "app/GameServices.h"
#include "app/RunReport.h"
#include "content/Scenes.h"
#include "core/Random.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/QuitSignals.h"
#include "engine/Resources.h"
#include "engine/WallClock.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "state/SaveSchedule.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace Idle::App {
namespace {

const std::string& Program = Identity().program;

// The backend of a run and how to tell that its script has ended.
struct ChosenBackend {
    std::unique_ptr<Engine::Backend> backend;
    std::function<bool()> scriptFinished;
};

// The virtual clock starts at the real local time, so that saved time stamps look sensible.
ChosenBackend MakeHeadless(const Engine::RunOptions& options, std::optional<Engine::InputScript> script,
                           const Engine::NoteSink& notes) {
    const Engine::SystemWallClock system;
    const Engine::DateTime now = system.Now();
    const Engine::TimeSpan offset(now.Ticks() - system.ToFileTime(now));
    auto backend = std::make_unique<Engine::HeadlessBackend>(options.step, now, offset);
    backend->SetNoteSink(notes);
    if (script) backend->SetScript(std::move(*script));
    Engine::HeadlessBackend* headless = backend.get();
    return {std::move(backend), [headless] { return headless->ScriptFinished(); }};
}

ChosenBackend MakeWindow(const Engine::RunOptions& options, std::optional<Engine::InputScript> script,
                         const Engine::NoteSink& notes) {
    auto backend = std::make_unique<Engine::SdlBackend>(
        Engine::SdlBackendSettings{notes, options.screenshot.has_value(), Engine::PictureStore::DefaultFolder()});
    if (script) backend->SetScript(std::move(*script));
    Engine::SdlBackend* window = backend.get();
    return {std::move(backend), [window] { return window->ScriptFinished(); }};
}

void ExplainNoWindow(const std::string& reason, std::ostream& errors) {
    errors << Program << ": " << reason << ".\n"
           << "  Play without a window:   " << Program << " --headless --seconds 60 (see --help)\n"
           << "  Or in a virtual display: xvfb-run -a -s '-screen 0 1080x1920x24' " << Program << "\n";
}

std::uint64_t SeedOf(const Engine::RunOptions& options) {
    if (options.seed) return *options.seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// Refuses what cannot run before anything starts; returns an exit code, or 0 to go on.
int CheckOptions(const Engine::RunOptions& options, std::ostream& errors) {
    if (options.headless && !options.frames && !options.seconds && !options.inputScript) {
        errors << Program << ": --headless needs --frames, --seconds or --input\n";
        return 2;
    }
    if (options.headless && options.screenshot) {
        errors << Program << ": --screenshot needs the window: a headless run has no pixels\n";
        return 2;
    }
    if (!options.headless) {
        if (const std::string missing = Engine::SdlBackend::MissingDisplay(); !missing.empty()) {
            ExplainNoWindow(missing, errors);
            return 1;
        }
    }
    return 0;
}

// Writes the last frame of a windowed run; false (with a message) when it cannot.
bool WriteScreenshot(Engine::Backend& backend, const std::filesystem::path& file, std::ostream& errors) {
    Engine::PixelImage image;
    std::string error = "there is no frame to save";
    if (backend.ReadPixels(image) && Engine::SdlBackend::SavePng(image, file, error)) return true;
    errors << Program << ": screenshot " << file.string() << ": " << error << "\n";
    return false;
}

// Plays frames until the run ends, then quits: the screenshot and the report are taken from the
// scene as it stands, the quit notification saves, and the cloud writes that the save started are
// carried out. Returns the exit code of what could not be written (0 when all was).
int Play(Engine::Application& app, CloudConnection& cloud, Engine::RunLimits limits,
         const Engine::RunOptions& options, const GameOptions& game, std::ostream& errors) {
    // A signal ends the run like the end of a script, so that quitting saves.
    Engine::QuitSignals::Install();
    limits.stop = [stop = std::move(limits.stop)] { return Engine::QuitSignals::Take() || (stop && stop()); };
    app.RunFrames(limits);
    int code = 0;
    if (options.screenshot && !WriteScreenshot(app.GetBackend(), *options.screenshot, errors)) code = 1;
    try {
        if (game.report) WriteRunReport(*game.report);
    } catch (const std::exception& e) {
        errors << Program << ": report: " << e.what() << "\n";
        code = 1;
    }
    app.Shutdown();
    if (!cloud.FinishWrites())
        errors << Program
               << ": the cloud save was still being written when the wait ended; the local "
                  "save is complete\n";
    return code;
}

} // namespace

int RunGame(const Engine::RunOptions& options, const GameOptions& game, std::ostream& errors) {
    if (const int refused = CheckOptions(options, errors)) return refused;
    if (const int refused = UseContentFolder(options, errors)) return refused;
    if (game.autosave) Game::SaveSchedule::SetRunInterval(*game.autosave);
    std::optional<Engine::InputScript> script;
    try {
        if (options.inputScript) script = Engine::InputScript::Load(*options.inputScript);
    } catch (const Engine::ScriptError& e) {
        errors << Program << ": " << e.what() << "\n";
        return 2;
    }

    std::optional<GameServices> services;
    try {
        const std::filesystem::path data =
            options.dataDir.value_or(Engine::DefaultDataFolder(Identity().dataFolder));
        services.emplace(data, game, errors);
    } catch (const GameServicesError& e) {
        errors << Program << ": " << e.what() << "\n";
        return e.ExitCode();
    }

    const Engine::NoteSink notes = [&errors](const std::string& note) {
        errors << Program << ": " << note << "\n";
    };
    ChosenBackend chosen = options.headless ? MakeHeadless(options, std::move(script), notes)
                                            : MakeWindow(options, std::move(script), notes);
    const std::uint64_t seed = SeedOf(options);
    // One seed drives every draw of the run, so a seeded run can be replayed exactly.
    Idle::Random::Seed(seed);
    Engine::ApplicationSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.firstFrameDuration = options.step;
    settings.seed = seed;
    settings.title = Identity().title + " " + Identity().version;
    settings.appName = Identity().title;
    settings.icon = "Sprites/AppIcon.svg";
    int code = 0;
    try {
        Engine::Application app(std::move(chosen.backend), settings);
        CloudConnection cloud(app, services->DataFolder(), game, options.headless);
        app.SetBuildList(Content::BuildList());
        std::string error;
        if (!app.Open(error)) {
            if (options.headless) throw std::runtime_error(error);
            ExplainNoWindow(error, errors);
            code = 1;
        } else {
            Engine::RunLimits limits{options.frames, options.seconds, nullptr};
            // With only a script, the run lasts as long as the script.
            if (options.inputScript && !options.frames && !options.seconds)
                limits.stop = chosen.scriptFinished;
            code = Play(app, cloud, std::move(limits), options, game, errors);
        }
    } catch (const Engine::ScriptError& e) {
        errors << Program << ": " << e.what() << "\n";
        code = 2;
    } catch (const std::exception& e) {
        errors << Program << ": error: " << e.what() << "\n";
        code = 1;
    }
    if (!services->Close(errors) && code == 0) code = 1;
    return code;
}

} // namespace Idle::App
