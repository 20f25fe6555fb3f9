/*
 * Runs the game without a window or sound device: events come from a script player, time from two
 * virtual clocks, and audio calls are merely recorded. PollEvents feeds the script's events to the
 * game, and WaitForNextFrame moves both clocks without sleeping. Audio calls go through
 * RecordAudio, which keeps total counts next to a bounded list of recent calls.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include <algorithm>

namespace Engine {

HeadlessBackend::HeadlessBackend(double frameDuration, DateTime start, TimeSpan utcOffset)
    : _frameDuration(frameDuration), _clock(start, utcOffset) {}

void HeadlessBackend::SetScript(InputScript script) {
    _player.SetScript(std::move(script));
}

bool HeadlessBackend::Open(const WindowSettings& settings, std::string& error) {
    if (settings.width <= 0 || settings.height <= 0) {
        error = "screen size must be positive";
        return false;
    }
    return true;
}

void HeadlessBackend::PollEvents(BackendEvents& events) {
    std::vector<ScriptCommand> screenshots;
    _player.Poll(events, screenshots);
    // Checked after the poll, so the script plays on even when nobody listens to the notes.
    if (!_notes) return;
    for (const ScriptCommand& shot : screenshots) {
        _notes(_player.FileName() + ":" + std::to_string(shot.line) + ": screenshot " + shot.name +
               " skipped: a headless run has no pixels");
    }
}

void HeadlessBackend::Render(const RenderScene& scene) {
    (void)scene;
    ++_rendered;
}

bool HeadlessBackend::ReadPixels(PixelImage& image) {
    image = {};
    return false;
}

double HeadlessBackend::WaitForNextFrame(int targetFrameRate, int vSyncCount) {
    _targetFrameRate = targetFrameRate;
    _vSyncCount = vSyncCount;
    // Set from the frame count rather than adding a rounded step, so the clock does not drift.
    ++_framesWaited;
    // Held at the last representable moment rather than wrapping: no run lasts 20,000 years. Moved
    // by the step, not set, so that a wall clock a test set stays where it was put.
    const TimeSpan elapsed =
        std::min(TimeSpan::FromSeconds(static_cast<double>(_framesWaited) * _frameDuration), MaxElapsed);
    // Advances by the difference to the previous total. With frames of 0.25 seconds, the third
    // call computes 0.75 and moves both clocks by 0.25 past the stored 0.5.
    _clock.Advance(elapsed - _elapsed);
    _monotonic.Advance(elapsed - _elapsed);
    _elapsed = elapsed;
    return _frameDuration;
}

void HeadlessBackend::PlayClip(ObjectId source, const std::string& clip, bool loop, float volume) {
    RecordAudio({AudioCall::Kind::Play, source, clip, loop, volume});
}

void HeadlessBackend::PlayOneShot(ObjectId source, const std::string& clip, float volume) {
    RecordAudio({AudioCall::Kind::OneShot, source, clip, false, volume});
}

void HeadlessBackend::StopSource(ObjectId source) {
    RecordAudio({AudioCall::Kind::Stop, source, "", false, 1});
}

void HeadlessBackend::RecordAudio(AudioCall call) {
    ++_audioCalls;
    // The kind's value is the index: Play 0, OneShot 1, Stop 2. A new kind needs a larger array.
    ++_audioCallsOf[static_cast<std::size_t>(call.kind)];
    // Dropping the oldest call before adding keeps the list within its limit.
    if (_audio.size() == RecentAudioCallsKept) _audio.pop_front();
    _audio.push_back(std::move(call));
}

std::vector<AudioCall> HeadlessBackend::AudioCallsSince(std::uint64_t count) const {
    // Guards the unsigned subtraction: a count above the total gives 0 and an empty result. After
    // 300 calls with 256 kept, a count of 290 returns the last 10, while a count of 10 asks for
    // 290 and gets the 256 that remain.
    const std::uint64_t newer = _audioCalls > count ? _audioCalls - count : 0;
    const auto kept = static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(newer, _audio.size()));
    return {_audio.end() - kept, _audio.end()};
}

} // namespace Engine
