#include "app/SaveCommands.h"

#include "app/ContentCheck.h"
#include "app/GameIdentity.h"
#include "app/GameServices.h"
#include "engine/AtomicFile.h"
#include "engine/Preferences.h"
#include "state/AndroidGPS.h"
#include "state/CloudClientFactory.h"
#include "state/SaveDocument.h"
#include "state/SaveTransfer.h"
#include "state/SavedGame.h"

#include <chrono>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace Idle::App {
namespace {

using VeskoLibrary::GPS::AndroidGPS;

const std::string& Program = Identity().program;

// How long an import waits for the cloud copy to be written.
constexpr std::chrono::seconds CloudWait{10};

std::string LevelOf(const Game::Data::JsonSavedData& document) {
    return "level " + std::to_string(std::max(document.Level.CurrentLevel, 1));
}

// The cloud client for the one write of an import, answering through a queue this command runs.
// Only when a cloud folder is named or one exists in the data folder (a window has played there),
// and not offline: an import must not create a cloud the player never had.
class ImportCloud final {
public:
    ImportCloud(const std::filesystem::path& dataFolder, const GameOptions& game) {
        const auto folder = VeskoLibrary::GPS::CloudFolder(dataFolder, game.cloudDir);
        std::error_code ec;
        if (game.offline || (!game.cloudDir && !std::filesystem::is_directory(folder, ec))) return;
        _exists = true;
        AndroidGPS::Install(VeskoLibrary::GPS::CreateCloudClient(
            dataFolder, game.cloudDir, false,
            [this](std::function<void()> task) { _queue.push_back(std::move(task)); }));
        AndroidGPS::Init();
        AndroidGPS::Authorization(nullptr);
        RunQueue();
        // Opening the saved game gives the metadata that the write commits over.
        AndroidGPS::ReadSaveData(Game::SavedGame::SaveKey, [](auto, auto) {});
        RunQueue();
    }
    ~ImportCloud() { AndroidGPS::Install(nullptr); }
    ImportCloud(const ImportCloud&) = delete;
    ImportCloud& operator=(const ImportCloud&) = delete;

    [[nodiscard]] bool SignedIn() const { return AndroidGPS::IsAuthenticated(); }
    // Whether the player has a cloud here, which the import must reach.
    [[nodiscard]] bool Exists() const { return _exists; }

    // Whether the cloud copy now reads as text, asked of the cloud itself: the write reports nothing.
    bool Holds(const std::string& text) {
        bool answered = false;
        bool same = false;
        AndroidGPS::ReadSaveData(Game::SavedGame::SaveKey, [&](auto status, auto data) {
            answered = true;
            same = status == VeskoLibrary::GPS::SavedGameRequestStatus::Success && data &&
                   std::string(data->begin(), data->end()) == text;
        });
        const auto deadline = std::chrono::steady_clock::now() + CloudWait;
        while (!answered && std::chrono::steady_clock::now() < deadline)
            if (!RunQueue()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return same;
    }

    // Runs the answers until the write is done; false when it was still going when the wait ended.
    bool FinishWrite() {
        const auto deadline = std::chrono::steady_clock::now() + CloudWait;
        while (AndroidGPS::IsWriting()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            if (!RunQueue()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    // Runs what is queued, and what that queues; false when nothing was.
    bool RunQueue() {
        bool ran = false;
        while (!_queue.empty()) {
            auto tasks = std::exchange(_queue, {});
            for (auto& task : tasks) task();
            ran = true;
        }
        return ran;
    }

    std::vector<std::function<void()>> _queue;
    bool _exists = false;
};

int Export(const std::filesystem::path& file, std::ostream& out, std::ostream& errors) {
    std::string text;
    Game::Data::JsonSavedData document;
    try {
        document = Game::SaveTransfer::ExportDocument();
        text = Game::Data::ToJsonText(document) + "\n";
    } catch (const Game::SaveTransferError& e) {
        errors << Program << ": nothing exported: " << e.what() << "\n";
        return 1;
    }
    if (file == "-") {
        out << text << std::flush;
        return 0;
    }
    try {
        Engine::WriteOutputFile(file, text);
    } catch (const std::system_error& e) {
        errors << Program << ": nothing exported: " << e.what() << "\n";
        return 1;
    }
    out << "The saved game (" << LevelOf(document) << ") was written to " << file.string() << "\n";
    return 0;
}

// The bytes of the file (or of standard input for "-"); none, after a message, when they cannot be
// read. Larger files than any document are cut at one byte more, which the check then refuses.
std::optional<std::string> ReadImport(const std::filesystem::path& file, std::ostream& errors) {
    const std::size_t limit = Game::SaveTransfer::MaxDocumentBytes + 1;
    if (file == "-") {
        std::string text;
        for (std::istreambuf_iterator<char> it(std::cin), end; it != end && text.size() < limit; ++it)
            text.push_back(*it);
        return text;
    }
    try {
        if (const auto bytes = Engine::ReadWholeFile(file, Game::SaveTransfer::MaxDocumentBytes))
            return std::string(bytes->begin(), bytes->end());
        errors << Program << ": " << file.string() << ": No such file or directory; nothing was changed\n";
    } catch (const std::length_error&) {
        return std::string(limit, ' ');
    } catch (const std::system_error& e) {
        errors << Program << ": " << e.what() << "; nothing was changed\n";
    }
    return std::nullopt;
}

int Import(const std::filesystem::path& file, const GameServices& services, const GameOptions& game,
           std::ostream& out, std::ostream& errors) {
    const auto text = ReadImport(file, errors);
    if (!text) return 2;
    Game::Data::JsonSavedData document;
    try {
        document = Game::SaveTransfer::CheckImport(*text);
    } catch (const Game::SaveTransferError& e) {
        errors << Program << ": " << file.string() << " " << e.what() << "; nothing was changed\n";
        return 1;
    }
    ImportCloud cloud(services.DataFolder(), game);
    std::filesystem::path kept;
    try {
        kept = Game::SaveTransfer::Import(document, cloud.SignedIn());
    } catch (const Game::SaveTransferError& e) {
        errors << Program << ": " << file.string() << " was not imported: " << e.what()
               << "; nothing was changed\n";
        return 1;
    }
    out << "The saved game in " << file.string() << " (" << LevelOf(document) << ") is now the game's";
    if (!kept.empty()) out << "; the game it replaced was kept in " << kept.string();
    out << "\n";
    if (!cloud.Exists()) return 0;
    if (cloud.SignedIn() && !cloud.FinishWrite())
        errors << Program
               << ": the cloud copy was still being written when the wait ended; the local "
                  "save is complete\n";
    // Else the older cloud copy of another game would win the next start and undo the import.
    if (!cloud.SignedIn() || !cloud.Holds(Game::SaveTransfer::ExportText())) {
        errors << Program << ": the cloud copy could not be written (the cloud is unavailable or held "
               << "by a running game), so the next start may choose it over the import; import again "
               << "when the game is closed\n";
        return 1;
    }
    return 0;
}

} // namespace

int RunSaveCommand(const Engine::RunOptions& options, const GameOptions& game, std::ostream& out,
                   std::ostream& errors) {
    if (const int refused = UseContentFolder(options, errors)) return refused;
    std::optional<GameServices> services;
    try {
        // An export only reads: it needs no lock, so it works beside a running game and on a
        // read-only folder.
        services.emplace(options.dataDir.value_or(Engine::DefaultDataFolder(Identity().dataFolder)), game,
                         errors, game.exportSave.has_value());
    } catch (const GameServicesError& e) {
        errors << Program << ": " << e.what() << "\n";
        return e.ExitCode();
    }
    const int code = game.exportSave ? Export(*game.exportSave, out, errors)
                                     : Import(*game.importSave, *services, game, out, errors);
    if (!services->Close(errors) && code == 0) return 1;
    return code;
}

} // namespace Idle::App
