#pragma once

#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "services/Singleton.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

// A running application with its own preferences store and content folder, and the services' quit
// flag down.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() : _previousRoot(Engine::Resources::Root()) {
        Singleton<>::ResetQuittingForNewRun();
        std::filesystem::create_directories(content.Path() / "content");
        Engine::Resources::SetRoot(content.Path() / "content");
        preferences = std::make_unique<Engine::Preferences>(content.Path() / "prefs.json");
        _previousPreferences = Engine::Preferences::Install(preferences.get());
    }
    ~ServicesTest() override {
        app.reset();
        Engine::Preferences::Install(_previousPreferences);
        Engine::Resources::SetRoot(_previousRoot);
        Singleton<>::ResetQuittingForNewRun();
    }

    // Writes a text resource below the content folder.
    void WriteResource(const std::string& path, const std::string& text) const {
        const auto file = content.Path() / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    TempFolder content;
    std::unique_ptr<Engine::Preferences> preferences;

private:
    std::filesystem::path _previousRoot;
    Engine::Preferences* _previousPreferences = nullptr;
};

// Sets the locale variables for the life of the scope, as a device set to that language would.
class DeviceLocale {
public:
    explicit DeviceLocale(const char* locale) {
        if (const char* old = std::getenv("LC_ALL")) _old = old;
        setenv("LC_ALL", locale, 1);
    }
    ~DeviceLocale() {
        if (_old)
            setenv("LC_ALL", _old->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    DeviceLocale(const DeviceLocale&) = delete;
    DeviceLocale& operator=(const DeviceLocale&) = delete;

private:
    std::optional<std::string> _old;
};
