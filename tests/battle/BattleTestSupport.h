#pragma once

#include "core/ScientificNotation.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/backend/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

// log10 of a big number, for comparing amounts far beyond double range.
inline double Log10Of(Idle::Game::ScientificNotation value) {
    return std::log10(value.Mantissa()) + value.Order();
}

// The value of a big number within double range.
inline double ToDouble(Idle::Game::ScientificNotation value) {
    return value.Mantissa() * std::pow(10.0, value.Order());
}

// A running headless application with 0.1 s frames, past its first frame (game time 0), so that each
// further frame moves game time on by 0.1 s.
class BattleTest : public ::testing::Test {
protected:
    BattleTest() {
        auto backend = std::make_unique<Engine::HeadlessBackend>(0.1);
        _backend = backend.get();
        Engine::ApplicationSettings settings;
        settings.firstFrameDuration = 0.1;
        app = std::make_unique<Engine::Application>(std::move(backend), settings);
        app->Frame();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame();
    }

    [[nodiscard]] Engine::HeadlessBackend& Backend() const { return *_backend; }

    std::unique_ptr<Engine::Application> app;

private:
    Engine::HeadlessBackend* _backend = nullptr;
};

// A content folder of its own for the resource loader, removed afterwards.
class ContentFolder {
public:
    ContentFolder() : _previous(Engine::Resources::Root()) {
        std::random_device seed;
        _path = std::filesystem::temp_directory_path() / ("idle-battle-test-" + std::to_string(seed()));
        std::filesystem::create_directories(_path);
        Engine::Resources::SetRoot(_path);
    }
    ~ContentFolder() {
        Engine::Resources::SetRoot(_previous);
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Writes a resource below the root.
    void Write(const std::string& path, const std::string& text) const {
        const auto file = _path / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    std::filesystem::path _path;
    std::filesystem::path _previous;
};

// The JSON of an enemy data asset with one coin drop.
inline std::string EnemyJson(const std::string& type, int weight, int minimumLevel, int healthCoef = 1) {
    return "{\"_weight\":" + std::to_string(weight) + ",\"EnemyType\":\"" + type +
           "\",\"HealthCoef\":" + std::to_string(healthCoef) +
           ",\"MinimumLevel\":" + std::to_string(minimumLevel) + ",\"NameEnemyKeyLoc\":\"Enemy_" + type +
           "\",\"ListDrop\":[{\"_weight\":1,\"DropGroupType\":\"First\",\"RewardType\":\"Coins\",\"Amount\":"
           "2}]}";
}
