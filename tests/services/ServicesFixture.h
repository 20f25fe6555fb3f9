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

// For the life of the scope: a preferences store of its own, a content folder of its own (or the
// shipped one), and the services' quit flag down.
class ServiceEnvironment {
public:
    explicit ServiceEnvironment(bool ownContent = true) : _previousRoot(Engine::Resources::Root()) {
        Singleton<>::ResetQuittingForNewRun();
        std::filesystem::create_directories(_folder.Path() / "content");
        if (ownContent) Engine::Resources::SetRoot(_folder.Path() / "content");
        preferences = std::make_unique<Engine::Preferences>(_folder.Path() / "prefs.json");
        _previousPreferences = Engine::Preferences::Install(preferences.get());
    }
    ~ServiceEnvironment() {
        Engine::Preferences::Install(_previousPreferences);
        Engine::Resources::SetRoot(_previousRoot);
        Singleton<>::ResetQuittingForNewRun();
    }
    ServiceEnvironment(const ServiceEnvironment&) = delete;
    ServiceEnvironment& operator=(const ServiceEnvironment&) = delete;

    // Writes a text resource below the content folder.
    void WriteResource(const std::string& path, const std::string& text) const {
        const auto file = _folder.Path() / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::unique_ptr<Engine::Preferences> preferences;

private:
    TempFolder _folder;
    std::filesystem::path _previousRoot;
    Engine::Preferences* _previousPreferences = nullptr;
};

// A running application in a service environment.
class ServicesTest : public EngineTest {
protected:
    ~ServicesTest() override { app.reset(); } // the quit notification runs inside the environment

    void WriteResource(const std::string& path, const std::string& text) const {
        environment.WriteResource(path, text);
    }

    ServiceEnvironment environment;
    std::unique_ptr<Engine::Preferences>& preferences = environment.preferences;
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
