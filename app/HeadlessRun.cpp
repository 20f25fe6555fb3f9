#include "app/HeadlessRun.h"

#include "content/Scenes.h"
#include "core/Random.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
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

} // namespace

int RunHeadless(const Engine::RunOptions& options, std::ostream& errors) {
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

    const auto dataFolder = options.dataDir.value_or(Engine::DefaultDataFolder());
    Engine::Preferences preferences(dataFolder / Engine::Preferences::FileName);
    if (!preferences.LastError().empty())
        errors << "idle-asteroids: preferences: " << preferences.LastError() << "\n";
    Engine::Preferences* previous = Engine::Preferences::Install(&preferences);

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
        app.SetBuildList(Content::BuildList());
        std::string error;
        if (!app.Open(error)) throw std::runtime_error(error);
        Engine::RunLimits limits{options.frames, options.seconds, nullptr};
        // With only a script, the run lasts as long as the script.
        if (!options.frames && !options.seconds)
            limits.stop = [&headless] { return headless.ScriptFinished(); };
        app.Run(limits);
    } catch (const Engine::ScriptError& e) {
        errors << "idle-asteroids: " << e.what() << "\n";
        code = 2;
    } catch (const std::exception& e) {
        errors << "idle-asteroids: error: " << e.what() << "\n";
        code = 1;
    }
    if (!preferences.Save()) {
        errors << "idle-asteroids: preferences not saved: " << preferences.LastError() << "\n";
        if (code == 0) code = 1;
    }
    Engine::Preferences::Install(previous);
    return code;
}

} // namespace Idle::App
