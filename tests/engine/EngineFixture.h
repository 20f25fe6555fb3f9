/*
 * Gives engine tests a headless application that they step by hand, and a component whose
 * life-cycle calls can be compared as one string. A probe added through the fixture writes to the
 * fixture's log. A test runs some frames, then takes the log, which empties it, so the next take
 * covers only what happened in between.
 */
#pragma once

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/backend/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Records life-cycle calls as "tag.Call" lines.
struct CallLog {
    std::vector<std::string> lines;

    void Add(const std::string& line) { lines.push_back(line); }
    // The lines since the last Take, joined by spaces.
    std::string Take() {
        std::string joined;
        // The space goes in front of a line only when something precedes it: "p.Awake" and
        // "p.Start" give "p.Awake p.Start", and an empty log gives an empty string.
        for (const auto& l : lines) joined += (joined.empty() ? "" : " ") + l;
        lines.clear();
        return joined;
    }
};

// A component that writes every life-cycle call it gets to a log.
class Probe : public Engine::Component {
public:
    struct Fields {
        std::string tag;
        CallLog* log = nullptr;
        // Turned off where the number of frames should not show up in the expected text.
        bool logUpdates = true;
    };
    Fields fields;

    Probe() = default;
    explicit Probe(Fields f) : fields(std::move(f)) {}

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        if (fields.logUpdates) Write("Update");
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Write("Quit"); }

private:
    void Write(const std::string& call) {
        if (fields.log) fields.log->Add(fields.tag + "." + call);
    }
};

// A running headless application with 0.1 s frames.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        auto backend = std::make_unique<Engine::HeadlessBackend>(0.1);
        // Kept before the move below gives the backend to the application, which owns it from then
        // on.
        _backend = backend.get();
        Engine::ApplicationSettings settings;
        settings.firstFrameDuration = 0.1;
        app = std::make_unique<Engine::Application>(std::move(backend), settings);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame();
    }

    // Adds a probe writing to log under tag.
    Probe& AddProbe(Engine::GameObject& object, const std::string& tag) {
        return object.AddComponent<Probe>(Probe::Fields{tag, &log, true});
    }

    [[nodiscard]] Engine::HeadlessBackend& Backend() const { return *_backend; }

    // Declared before app and so destroyed after it: probes that the application still holds point
    // to this log.
    CallLog log;
    std::unique_ptr<Engine::Application> app;

private:
    Engine::HeadlessBackend* _backend = nullptr;
};
