#pragma once

#include "engine/Backend.h"
#include "engine/ScriptPlayer.h"
#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// How the window backend runs.
struct SdlBackendSettings {
    NoteSink notes; // where notes go (no sound device, an unreadable picture); none: dropped
    bool keepLastFrame =
        false; // read every frame back, so that ReadPixels works after the run (--screenshot)
    std::filesystem::path pictureCache; // where drawn pictures are kept between runs; empty: nowhere
};

// The backend with a window, through SDL2: rendering with SDL's renderer (SDL_RenderGeometry for
// meshes and particles, SDL_ttf for text, SDL_image for PNG and SVG sprites), mouse, touch and
// keyboard input, SDL_mixer sound, frame pacing on the steady clock, and screenshots.
//
// The game keeps the aspect of the size it asked for: in a window of another shape it is drawn
// in the largest centred rectangle of that aspect and the camera's background fills the rest;
// Screen has the size of that rectangle. Input scripts play as in headless runs (game time runs
// in real time; tap points are pixels of the size asked for, scaled to the window's), and their
// screenshot lines write PNG files. In the background (another window has the focus) the game
// runs at BackgroundFrameRate at most. SIGINT and SIGTERM ask to quit. A window that would not
// fit on the desktop opens smaller, in the same aspect.
class SdlBackend final : public Backend {
public:
    // Frames a second while the window is in the background (another window has the focus).
    static constexpr int BackgroundFrameRate = 30;

    explicit SdlBackend(SdlBackendSettings settings = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Why no window can be opened here, found without trying: neither a display (DISPLAY,
    // WAYLAND_DISPLAY) nor an SDL video driver (SDL_VIDEODRIVER) is named; empty when one may be.
    [[nodiscard]] static std::string MissingDisplay();
    // Writes pixels as a PNG file; false with a message on failure.
    static bool SavePng(const PixelImage& image, const std::filesystem::path& file, std::string& error);

    // Plays this script from the next frame on.
    void SetScript(InputScript script) { _player.SetScript(std::move(script)); }
    // Whether the script (if any) has run all its commands.
    [[nodiscard]] bool ScriptFinished() const { return _player.Finished(); }

    bool Open(const WindowSettings& settings, std::string& error) override;
    void Close() override;
    void PollEvents(BackendEvents& events) override;
    void Render(const RenderScene& scene) override;
    void Present() override;
    // The frame kept from the last Render with keepLastFrame; otherwise what has been drawn since
    // the last Present.
    bool ReadPixels(PixelImage& image) override;
    double WaitForNextFrame(int targetFrameRate, int vSyncCount) override;
    // SDL's clipboard (the desktop's, once the window is open).
    bool SetClipboardText(const std::string& text) override;
    [[nodiscard]] std::optional<std::string> ClipboardText() override;
    void PlayClip(ObjectId source, const std::string& clip, bool loop, float volume) override;
    void PlayOneShot(ObjectId source, const std::string& clip, float volume) override;
    void StopSource(ObjectId source) override;
    void SetAudioPaused(bool paused) override { _audio.SetPaused(paused); }
    // SDL_ttf's measures once the window is open; the metric model before.
    TextMeasure& TextMetrics() override;

    // The SDL renderer's name ("software", "opengl"), empty before Open.
    [[nodiscard]] std::string RendererName() const;
    // Whether sound plays through a device.
    // (The device is opened once the first frame is shown, or at the first sound if that comes
    // sooner: finding none can take a tenth of a second, which the first frame need not wait for.)
    [[nodiscard]] bool HasSound() {
        OpenAudio();
        return _audio.IsOpen();
    }
    // The sound output, for a look at what plays.
    [[nodiscard]] const SdlAudio& Audio() const { return _audio; }
    // Where the game's screen lies in the window.
    [[nodiscard]] const WindowLayout& Layout() const { return _input.Layout(); }
    // The window (nullptr before Open), for tests that resize it or send it events.
    [[nodiscard]] SDL_Window* Window() const { return _window; }
    // The drawing side (nullptr before Open), for its caches.
    [[nodiscard]] SdlRenderer* Drawer() const { return _drawer.get(); }

private:
    bool OpenWindow(const WindowSettings& settings, std::string& error);
    void SetIcon(const std::string& icon);
    void UpdateLayout();
    bool Capture(PixelImage& image);
    void TakeScreenshots();
    [[nodiscard]] double DisplayPeriod() const;
    void Note(const std::string& note) const {
        if (_settings.notes) _settings.notes(note);
    }

    SdlBackendSettings _settings;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderer> _drawer;
    DrawList _drawList; // reused from frame to frame
    void OpenAudio() {
        if (_audioTried || !_sdlStarted) return;
        _audioTried = true;
        _audio.Open();
    }

    SdlAudio _audio;
    SdlInput _input;
    ScriptPlayer _player;
    FramePacer _pacer;
    std::vector<ScriptCommand> _screenshots;
    PixelImage _lastFrame;
    int _aspectWidth = 540;
    int _aspectHeight = 960;
    int _vSync = -1;            // as last set on the renderer
    bool _displayPaces = false; // presenting waits for the display
    bool _sdlStarted = false;
    bool _audioTried = false; // whether the audio device was asked for
    bool _presented = false;  // whether a frame was shown
};

} // namespace Engine
