#pragma once

#include "tests/e2e/GameProcess.h"

#include "engine/Preferences.h"
#include "state/AesEncryption.h"
#include "state/SaveDocument.h"
#include "state/SavedGame.h"
#include "tests/state/TestFiles.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Taps the middle of the field count times, 0.1 s apart, once the game scene is up.
inline std::string Taps(int count) {
    std::string script = "wait 2\n"; // the logo gives way to the game
    for (int i = 0; i < count; ++i) script += "tap 270 480\nwait 0.1\n";
    return script;
}

// Runs of the real executable, headless, seeded, each on data folders of its own.
class Play : public ::testing::Test {
protected:
    // Runs the game with a script on a data folder; the exit code.
    int Run(const std::filesystem::path& data, const std::string& script,
            std::vector<std::string> more = {}) {
        more.insert(more.begin(), {"--seed", std::to_string(seed)});
        const auto input = temp.Write("run" + std::to_string(++_runs) + ".input", script + "quit\n");
        std::vector<std::string> arguments{"--headless",   "--data-dir", data.string(),        "--input",
                                           input.string(), "--report",   ReportFile().string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const int code = GameProcess::Run(arguments, ErrorFile());
        EXPECT_EQ(code, 0) << ReadText(ErrorFile());
        return code;
    }

    std::filesystem::path Folder(const std::string& name) const {
        const auto folder = temp.Path() / name;
        std::filesystem::create_directories(folder);
        return folder;
    }
    std::filesystem::path ReportFile() const { return temp.Path() / "report.json"; }
    std::filesystem::path ErrorFile() const { return temp.Path() / "errors.txt"; }
    nlohmann::json Report() const { return nlohmann::json::parse(ReadText(ReportFile())); }

    // The local save of a data folder, read through the game's own store and cipher.
    static std::optional<Idle::Game::Data::JsonSavedData> LocalSave(const std::filesystem::path& data) {
        AesEncryption::Configure(ContentDir() / CipherSettings::RelativePath);
        const Engine::Preferences store(data / Engine::Preferences::FileName);
        if (!store.HasKey(Idle::Game::SavedGame::SaveKey)) return std::nullopt;
        const auto text = AesEncryption::Decrypt(store.GetString(Idle::Game::SavedGame::SaveKey));
        if (!text) return std::nullopt;
        return Idle::Game::Data::FromJsonText<Idle::Game::Data::JsonSavedData>(*text);
    }

    // Stores a game at a level as the local save of a data folder, as an earlier run would have.
    static void StoreLocalGame(const std::filesystem::path& data, int level) {
        AesEncryption::Configure(ContentDir() / CipherSettings::RelativePath);
        Engine::Preferences store(data / Engine::Preferences::FileName);
        Engine::Preferences* previous = Engine::Preferences::Install(&store);
        auto document = Idle::Game::SavedGame::CreateStartSavedData();
        document.Level = {level - 1, level};
        const bool saved = Idle::Game::SavedGame().Save(document, false);
        Engine::Preferences::Install(previous);
        ASSERT_TRUE(saved);
    }

    // The cloud saved game's document in a cloud folder, or none.
    static std::optional<Idle::Game::Data::JsonSavedData> CloudSave(const std::filesystem::path& cloud) {
        if (!std::filesystem::exists(cloud)) return std::nullopt;
        for (const auto& entry : std::filesystem::directory_iterator(cloud)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("GeneralSavedGame.") && name.ends_with(".data"))
                return Idle::Game::Data::FromJsonText<Idle::Game::Data::JsonSavedData>(
                    ReadText(entry.path()));
        }
        return std::nullopt;
    }

    TempFolder temp;
    int seed = 17;

private:
    int _runs = 0;
};
