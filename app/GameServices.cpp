#include "app/GameServices.h"

#include "state/SavedGame.h"

#include "app/GameIdentity.h"
#include "battle/AnalyticsSerivce.h"
#include "engine/AtomicFile.h"
#include "engine/Resources.h"
#include "services/HouseAdsSettings.h"
#include "services/Localization.h"
#include "state/AesEncryption.h"
#include "state/AndroidGPS.h"
#include "state/CloudClientFactory.h"
#include "state/SaveNotices.h"
#include "state/SavedGame.h"

#include <thread>

namespace Idle::App {

using VeskoLibrary::GPS::AndroidGPS;

namespace {

void ConfigureCipher() {
    try {
        AesEncryption::Configure(Engine::Resources::Root() / CipherSettings::RelativePath);
    } catch (const CipherSettingsError& e) {
        throw GameServicesError(e.what(), 1);
    }
}

} // namespace

// Temporary files of writes that a killed process left behind. The folders below the data folder
// are this process's alone while it holds the data folder's lock.
void RemoveStaleTemporaries(const std::filesystem::path& dataFolder) {
    for (const auto& folder : {dataFolder, dataFolder / "backups", dataFolder / "damaged"})
        Engine::RemoveStaleTemporaries(folder, false);
}

std::unique_ptr<Game::DataFolderLock> LockDataFolder(const std::filesystem::path& dataFolder) {
    try {
        return std::make_unique<Game::DataFolderLock>(dataFolder);
    } catch (const Game::DataFolderLockError& e) {
        throw GameServicesError(e.what(), 1);
    }
}

GameServices::GameServices(const std::filesystem::path& dataFolder, const GameOptions& options,
                           std::ostream& errors, bool readOnly)
    : _dataFolder(dataFolder), _lock(readOnly ? nullptr : LockDataFolder(dataFolder)), _readOnly(readOnly) {
    ConfigureCipher();
    if (!readOnly) RemoveStaleTemporaries(dataFolder);
    try {
        _preferences = std::make_unique<Engine::Preferences>(dataFolder / Engine::Preferences::FileName);
        // A folder removed under the game is made again by the next save: the lock must come with it.
        _preferences->SetSaveGuard([lock = _lock.get()] {
            return lock ? lock->Reassert() : std::string("the data folder is only being read");
        });
    } catch (const Engine::PreferencesError& e) {
        throw GameServicesError(std::string("preferences: ") + e.what(), 1);
    }
    if (!_preferences->LastError().empty())
        errors << Identity().program << ": preferences: " << _preferences->LastError() << "\n";
    if (options.analyticsLog) {
        try {
            _analyticsLog.emplace(*options.analyticsLog);
        } catch (const std::runtime_error& e) {
            throw GameServicesError(e.what(), 2);
        }
        AnalyticsSerivce::SetSink(_analyticsLog->Sink());
    }
    _previousPreferences = Engine::Preferences::Install(_preferences.get());
    Game::SaveNotices::SetSink(
        [&errors](const std::string& notice) { errors << Identity().program << ": " << notice << "\n"; });
    _previousLocalizationSink = GameSpace::Localization::SetFaultSink(
        [&errors](const std::string& fault) { errors << Identity().program << ": " << fault << "\n"; });
    VeskoLibrary::Ads::HouseAdsSettings::OverrideFillRate(options.adsFillRate);
}

GameServices::~GameServices() {
    VeskoLibrary::Ads::HouseAdsSettings::OverrideFillRate(std::nullopt);
    Game::SaveNotices::SetSink(nullptr);
    GameSpace::Localization::SetFaultSink(std::move(_previousLocalizationSink));
    if (_analyticsLog) AnalyticsSerivce::SetSink(nullptr);
    Engine::Preferences::Install(_previousPreferences);
}

bool GameServices::Close(std::ostream& errors) {
    if (_closed) return true;
    _closed = true;
    bool kept = true;
    if (!_readOnly && !_preferences->Save()) {
        errors << Identity().program << ": preferences not saved: " << _preferences->LastError() << "\n";
        kept = false;
    }
    if (Game::SavedGame::SessionUnsaved()) {
        errors << Identity().program << ": saving is held and the last session could not be written to "
               << Game::SavedGame::HeldSessionFile().string() << " either: what was played since is lost\n";
        kept = false;
    }
    if (_analyticsLog && _analyticsLog->Failed()) {
        errors << Identity().program << ": analytics log " << _analyticsLog->File().string()
               << ": some events could not be written\n";
        kept = false;
    }
    return kept;
}

CloudConnection::CloudConnection(Engine::Application& app, const std::filesystem::path& dataFolder,
                                 const GameOptions& options, bool headless)
    : _app(app) {
    // A headless run's clock is virtual: its saves stay local unless a cloud folder is named.
    if (headless && !options.cloudDir) {
        AndroidGPS::Install(nullptr);
        return;
    }
    try {
        // Other installs may share the folder: only writers that are gone left theirs behind.
        Engine::RemoveStaleTemporaries(VeskoLibrary::GPS::CloudFolder(dataFolder, options.cloudDir), true);
        AndroidGPS::Install(VeskoLibrary::GPS::CreateCloudClient(
            dataFolder, options.cloudDir, options.offline,
            [&app](std::function<void()> task) { app.Post(std::move(task)); }));
    } catch (const std::invalid_argument& e) {
        throw GameServicesError(std::string("cloud: ") + e.what(), 2);
    }
}

CloudConnection::~CloudConnection() {
    AndroidGPS::Install(nullptr);
}

bool CloudConnection::FinishWrites(std::chrono::milliseconds limit) {
    // The cloud client answers through posted actions, and a write goes on over several of them
    // (commit, re-open, read); a saved game held by another process is retried until it frees.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (AndroidGPS::IsWriting()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        _app.RunPostedActions();
        if (AndroidGPS::IsWriting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace Idle::App
