/*
 * Picks the content folder of a run and makes it the resource root. A named folder must pass
 * WhyNotAContentFolder, while the installed one only has to exist. The root is set before the
 * enemy check, whose failure message reads it back.
 */
#include "app/ContentCheck.h"

#include "app/GameIdentity.h"
#include "battle/DataAsset.h"
#include "battle/EnemyContentCheck.h"
#include "engine/Resources.h"
#include "state/CipherSettings.h"

#include <filesystem>
#include <system_error>

namespace Idle::App {
namespace {

const std::string& Program = Identity().program;

// What a content folder holds at the least: the cipher settings and the data assets.
std::string WhyNotAContentFolder(const std::filesystem::path& folder) {
    // The error_code overloads make a path that cannot be examined count as absent instead of
    // throwing.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return "there is no such folder";
    if (!std::filesystem::is_regular_file(folder / CipherSettings::RelativePath, ec))
        return std::string("it has no ") + CipherSettings::RelativePath;
    if (!std::filesystem::is_directory(folder / "Data", ec)) return "it has no Data/ folder";
    return "";
}

} // namespace

int UseContentFolder(const Engine::RunOptions& options, std::ostream& errors) {
    if (options.contentDir) {
        // The reason doubles as the verdict: an empty string means the folder passed.
        if (const std::string why = WhyNotAContentFolder(*options.contentDir); !why.empty()) {
            errors << Program << ": --content-dir " << options.contentDir->string()
                   << " is not a content folder (" << why << ")\n";
            return 2;
        }
        Engine::Resources::SetRoot(*options.contentDir);
    } else {
        const std::filesystem::path installed = Engine::Resources::InstalledRoot(ContentFromExecutable());
        std::error_code ec;
        // An empty path gets the same message and exit code as a folder that is gone.
        if (installed.empty() || !std::filesystem::is_directory(installed, ec)) {
            errors << Program << ": the game's content folder " << installed
                   << " is missing; reinstall the game or name the folder with --content-dir\n";
            return 1;
        }
        Engine::Resources::SetRoot(installed);
    }
    try {
        // Only DataAssetError becomes exit code 1 here; another exception type would pass through
        // to the caller.
        Game::Data::CheckEnemyContent();
    } catch (const Game::Data::DataAssetError& e) {
        errors << Program << ": content " << Engine::Resources::Root().string() << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace Idle::App
