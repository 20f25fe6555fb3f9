#pragma once

#include "app/GameOptions.h"
#include "battle/AnalyticsLogFile.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "services/Localization.h"
#include "state/DataFolderLock.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace Idle::App {

// A service that cannot start; what() is the message for the person running the game.
class GameServicesError : public std::runtime_error {
public:
    GameServicesError(const std::string& message, int exitCode)
        : std::runtime_error(message), _exitCode(exitCode) {}

    // The process exit code: 2 for a flag's file or folder that cannot be used, 1 for broken content.
    [[nodiscard]] int ExitCode() const { return _exitCode; }

private:
    int _exitCode;
};

// What the game needs beside the engine for a run: the save cipher, the preferences store of the
// data folder, the analytics sink and the house ads' fill rate. Installed while this object lives; make it
// before the application and let it outlive the application.
class GameServices final {
public:
    // Locks the data folder against a second copy of the game, removes temporary files that a
    // killed run left there, configures the cipher from the content folder, opens and installs the
    // preferences store and, with --analytics-log, the analytics sink; the save storage's notices
    // go to errors. A damaged preferences file is noted on errors. Throws GameServicesError (exit
    // code 1 when another copy runs on the folder or prefs.json is not a regular file).
    // With readOnly (an export, which reads and never writes) the folder is neither locked nor
    // tidied and the store is never written, so a read-only folder, or one a running game holds,
    // can still be read.
    GameServices(const std::filesystem::path& dataFolder, const GameOptions& options, std::ostream& errors,
                 bool readOnly = false);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Writes the preferences store and checks the analytics log; false (with a message on errors)
    // when either lost something.
    bool Close(std::ostream& errors);

    [[nodiscard]] const std::filesystem::path& DataFolder() const { return _dataFolder; }

private:
    std::filesystem::path _dataFolder;
    std::unique_ptr<Game::DataFolderLock> _lock;
    std::unique_ptr<Engine::Preferences> _preferences;
    Engine::Preferences* _previousPreferences = nullptr;
    Idle::GameSpace::Localization::FaultHandler _previousLocalizationSink;
    std::optional<Analytics::AnalyticsLogFile> _analyticsLog;
    bool _readOnly = false;
    bool _closed = false;
};

// The cloud client of a run, answering through the application's posted actions. Make it after the
// application and let it go before the application: it uninstalls the client.
class CloudConnection final {
public:
    // How long the quit waits for cloud writes in real time: the local save is already on disk,
    // and a player who quits should not wait long for a held saved game.
    static constexpr std::chrono::milliseconds QuitWaitLimit{5000};

    // Installs the client of the data folder (or cloudDir), signed out, after removing temporary
    // files that writers now gone left in its folder; a headless run without cloudDir installs
    // none (its saves stay local). Throws GameServicesError.
    CloudConnection(Engine::Application& app, const std::filesystem::path& dataFolder,
                    const GameOptions& options, bool headless);
    ~CloudConnection();
    CloudConnection(const CloudConnection&) = delete;
    CloudConnection& operator=(const CloudConnection&) = delete;

    // After the quit notification, when no frames run any more: runs the posted actions while a
    // cloud write is under way, for at most QuitWaitLimit. False when a write was still unfinished.
    bool FinishWrites(std::chrono::milliseconds limit = QuitWaitLimit);

private:
    Engine::Application& _app;
};

} // namespace Idle::App
