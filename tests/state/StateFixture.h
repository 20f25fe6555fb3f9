#pragma once

#include "engine/MonotonicClock.h"
#include "engine/Preferences.h"
#include "engine/WallClock.h"
#include "state/AesEncryption.h"
#include "state/AndroidGPS.h"
#include "state/FolderCloudClient.h"
#include "state/SaveNotices.h"
#include "state/SavedGame.h"
#include "state/SavedGameFolder.h"

#include "tests/state/Frames.h"
#include "tests/state/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// One install of the game on a fresh data folder: its preferences store, the content's cipher, a
// local clock two hours ahead of UTC, and no cloud client until the test signs in.
class StateFixture : public ::testing::Test {
protected:
    static constexpr const char* Key = Idle::Game::SavedGame::SaveKey;

    TempFolder temp;
    Engine::VirtualWallClock clock{Engine::DateTime::FromParts(2024, 3, 1, 12),
                                   Engine::TimeSpan::FromSeconds(7200)};
    Engine::ScopedWallClock clockScope{clock};
    Engine::VirtualMonotonicClock monotonic;
    Engine::ScopedMonotonicClock monotonicScope{monotonic};
    Frames frames;
    std::unique_ptr<Engine::Preferences> prefs;

    void SetUp() override {
        AesEncryption::Configure(ContentDir() / CipherSettings::RelativePath);
        prefs = std::make_unique<Engine::Preferences>(temp.Path() / Engine::Preferences::FileName);
        Engine::Preferences::Install(prefs.get());
        VeskoLibrary::GPS::AndroidGPS::Install(nullptr);
        Idle::Game::SavedGame::ResetHold();
        Idle::Game::SaveNotices::Clear();
    }

    // Starts over on an empty data folder, as a new install: no store entries, no cloud, no copies.
    void ResetInstall() {
        VeskoLibrary::GPS::AndroidGPS::Install(nullptr);
        frames.RunUntilIdle();
        for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
            std::filesystem::remove_all(entry.path());
        prefs = std::make_unique<Engine::Preferences>(temp.Path() / Engine::Preferences::FileName);
        Engine::Preferences::Install(prefs.get());
        Idle::Game::SavedGame::ResetHold();
        Idle::Game::SaveNotices::Clear();
    }

    void TearDown() override {
        Idle::Game::SavedGame::ResetHold();
        VeskoLibrary::GPS::AndroidGPS::Install(nullptr);
        Engine::Preferences::Install(nullptr);
    }

    std::filesystem::path CloudFolder() const { return temp.Path() / "cloud"; }

    // Installs a client on the cloud folder, initialises the wrapper and signs in, as the logo does.
    bool SignIn(VeskoLibrary::GPS::FolderCloudClientOptions options = {}) {
        if (options.folder.empty()) options.folder = CloudFolder();
        options.log = [](std::string_view) {};
        using VeskoLibrary::GPS::AndroidGPS;
        AndroidGPS::Install(
            std::make_unique<VeskoLibrary::GPS::FolderCloudClient>(std::move(options), frames.Poster()));
        AndroidGPS::Init();
        bool signedIn = false;
        AndroidGPS::Authorization([&](bool success) { signedIn = success; });
        frames.RunUntilIdle();
        return signedIn;
    }

    // Puts a saved game into the cloud folder as another device would have committed it.
    void StoreInCloud(const std::string& text, std::chrono::milliseconds played = {}) const {
        const VeskoLibrary::GPS::SavedGameFolder folder(CloudFolder());
        folder.Prepare();
        const auto lock = folder.TryLock(Key);
        ASSERT_TRUE(lock);
        auto current = folder.Load(*lock);
        const std::uint64_t version = current ? current->metadata.version + 1 : 1;
        VeskoLibrary::GPS::StoredGame game{{Key, "from another device", played, {}, version}, {}};
        game.bytes.assign(text.begin(), text.end());
        folder.Store(*lock, game, current ? std::optional(current->metadata.version) : std::nullopt);
    }

    // The cloud saved game's bytes as text, or none when it has none.
    std::optional<VeskoLibrary::GPS::StoredGame> CloudGame() const {
        const VeskoLibrary::GPS::SavedGameFolder folder(CloudFolder());
        const auto lock = folder.TryLock(Key);
        if (!lock) return std::nullopt;
        return folder.Load(*lock);
    }

    static std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

    // The deciphered local entry as the file on disk holds it (a fresh store reads the file).
    std::optional<std::string> LocalTextOnDisk() const {
        prefs->WaitForBackgroundSave();
        const Engine::Preferences onDisk(prefs->File());
        if (!onDisk.HasKey(Key)) return std::nullopt;
        return AesEncryption::Decrypt(onDisk.GetString(Key));
    }

    // Files of a folder below the data folder, sorted by name.
    std::vector<std::filesystem::path> FilesIn(const std::string& name) const {
        std::vector<std::filesystem::path> files;
        const auto folder = temp.Path() / name;
        if (!std::filesystem::exists(folder)) return files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    std::int64_t Now() const { return clock.ToFileTime(clock.Now()); }

    // Lets time pass on both clocks, as it passes for a running game.
    void Pass(Engine::TimeSpan span) {
        clock.Advance(span);
        monotonic.Advance(span);
    }
};
