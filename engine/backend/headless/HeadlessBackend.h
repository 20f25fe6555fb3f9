#pragma once

#include "engine/Backend.h"
#include "engine/MonotonicClock.h"
#include "engine/ScriptPlayer.h"
#include "engine/WallClock.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Engine {

// One audio call the game made, as the headless backend recorded it.
struct AudioCall {
    enum class Kind { Play, OneShot, Stop };
    Kind kind = Kind::Play;
    ObjectId source;
    std::string clip;
    bool loop = false;
    float volume = 1;
};

// The backend for tests, simulation and benchmarks: no window, input from a script, a virtual
// wall clock and a virtual monotonic clock that both advance by a fixed frame duration each frame
// (a test may set the wall clock or its time zone in between, as a player would), audio accepted
// silently (its calls counted, the recent ones kept, so that a long simulation does not grow), a
// clipboard of its own in memory. Frames run as fast as the machine allows. It has no pixels:
// screenshot commands of a script are skipped with a note.
class HeadlessBackend final : public Backend {
public:
    // A backend whose frames last `frameDuration` seconds and whose clock starts at `start`
    // (local time, UTC offset `utcOffset`).
    explicit HeadlessBackend(double frameDuration = 1.0 / 60,
                             DateTime start = DateTime::FromParts(2024, 1, 1), TimeSpan utcOffset = {});

    // Plays this script from the next frame on.
    void SetScript(InputScript script);
    // Whether the script (if any) has run all its commands.
    [[nodiscard]] bool ScriptFinished() const { return _player.Finished(); }
    // Where notes go (a skipped screenshot); without a sink they are dropped.
    void SetNoteSink(NoteSink sink) { _notes = std::move(sink); }

    // The virtual wall clock.
    [[nodiscard]] VirtualWallClock& GetClock() { return _clock; }
    // The virtual monotonic clock.
    [[nodiscard]] VirtualMonotonicClock& GetMonotonicClock() { return _monotonic; }
    // How many audio calls are kept: the most recent ones.
    static constexpr std::size_t RecentAudioCallsKept = 256;
    // The most recent audio calls (at most RecentAudioCallsKept), oldest first.
    [[nodiscard]] const std::deque<AudioCall>& AudioCalls() const { return _audio; }
    // How many audio calls were made so far, in all or of one kind.
    [[nodiscard]] std::uint64_t AudioCallCount() const { return _audioCalls; }
    [[nodiscard]] std::uint64_t AudioCallCount(AudioCall::Kind kind) const {
        return _audioCallsOf[static_cast<std::size_t>(kind)];
    }
    // The kept calls made after the first `count` calls (all of them after AudioCallCount() = count).
    [[nodiscard]] std::vector<AudioCall> AudioCallsSince(std::uint64_t count) const;
    // How many frames were rendered.
    [[nodiscard]] std::uint64_t RenderedFrames() const { return _rendered; }
    // The pacing the game asked for in the last frame.
    [[nodiscard]] int LastTargetFrameRate() const { return _targetFrameRate; }
    [[nodiscard]] int LastVSyncCount() const { return _vSyncCount; }
    [[nodiscard]] double FrameDuration() const { return _frameDuration; }

    bool Open(const WindowSettings& settings, std::string& error) override;
    void Close() override {}
    void PollEvents(BackendEvents& events) override;
    void Render(const RenderScene& scene) override;
    void Present() override {}
    bool ReadPixels(PixelImage& image) override;
    double WaitForNextFrame(int targetFrameRate, int vSyncCount) override;
    WallClock* Clock() override { return &_clock; }
    MonotonicClock* Monotonic() override { return &_monotonic; }
    bool SetClipboardText(const std::string& text) override {
        _clipboard = text;
        return true;
    }
    [[nodiscard]] std::optional<std::string> ClipboardText() override { return _clipboard; }
    void PlayClip(ObjectId source, const std::string& clip, bool loop, float volume) override;
    void PlayOneShot(ObjectId source, const std::string& clip, float volume) override;
    void StopSource(ObjectId source) override;
    void SetAudioPaused(bool paused) override { _audioPaused = paused; }
    // Whether sound is paused now.
    [[nodiscard]] bool AudioPaused() const { return _audioPaused; }

private:
    // The most the virtual clock moves past its start.
    static constexpr TimeSpan MaxElapsed{20'000LL * 365 * 86'400 * TimeSpan::TicksPerSecond};

    double _frameDuration;
    VirtualWallClock _clock;
    VirtualMonotonicClock _monotonic;
    TimeSpan _elapsed; // how far the frames have moved both clocks
    std::uint64_t _framesWaited = 0;
    ScriptPlayer _player;
    NoteSink _notes;
    void RecordAudio(AudioCall call);

    std::deque<AudioCall> _audio;
    std::uint64_t _audioCalls = 0;
    std::array<std::uint64_t, 3> _audioCallsOf{};
    std::string _clipboard;
    std::uint64_t _rendered = 0;
    int _targetFrameRate = 0;
    int _vSyncCount = 0;
    bool _audioPaused = false;
};

} // namespace Engine
