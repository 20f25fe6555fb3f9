#pragma once

#include "engine/Object.h"
#include "engine/TextLayout.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class Scene;

// Where a backend sends notes for the person running the game (a missing sound device, a
// skipped screenshot): one line each, without a trailing newline.
using NoteSink = std::function<void(const std::string& note)>;

// What the application asks of the window when it opens.
struct WindowSettings {
    std::string title;   // the title bar's text
    std::string appName; // the program's name where the desktop lists it (the sound mixer)
    int width = 540;
    int height = 960;
    std::string icon; // resource path of the window icon (PNG or SVG); empty for none
};

// What the application hands the backend to draw: the loaded scenes (walk their roots for
// images, text labels, canvas groups, mesh renderers and particle systems on active objects)
// and the main camera for the world.
struct RenderScene {
    std::vector<Scene*> scenes;
    const Camera* camera = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t frame = 0;
};

// Requests that arrive with the input of a frame.
struct BackendEvents {
    bool quit = false;              // the window was closed or the script said quit
    std::vector<bool> pauseChanges; // true: sent to the background; false: back again
};

// Pixels read back from the last rendered frame, RGBA, rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The seam between the engine and a platform: a window (or none), input, drawing, pacing and
// sound. The headless backend and the SDL backend implement it; the game cannot tell them apart
// except by what reaches the screen.
class Backend {
public:
    virtual ~Backend() = default;

    // Opens the window (a headless backend opens nothing); false with a message on failure.
    virtual bool Open(const WindowSettings& settings, std::string& error) = 0;
    // Closes the window and releases the platform.
    virtual void Close() = 0;

    // Feeds this frame's input into Input (after Input::BeginFrame) and reports requests.
    virtual void PollEvents(BackendEvents& events) = 0;
    // Draws the scene into the back buffer.
    virtual void Render(const RenderScene& scene) = 0;
    // Shows the drawn frame.
    virtual void Present() = 0;
    // Reads back the last drawn frame; false when the backend has no pixels (headless).
    virtual bool ReadPixels(PixelImage& image) = 0;

    // Waits until the next frame is due and returns the seconds since the previous frame began.
    // targetFrameRate <= 0 runs as fast as possible; vSyncCount > 0 waits for the display instead.
    virtual double WaitForNextFrame(int targetFrameRate, int vSyncCount) = 0;

    // The wall clock the game should read while this backend runs, or nullptr for the system's.
    virtual class WallClock* Clock() { return nullptr; }
    // The monotonic clock the game should read while this backend runs, or nullptr for the system's.
    virtual class MonotonicClock* Monotonic() { return nullptr; }

    // How this backend measures text (by default the font-free metric model).
    virtual TextMeasure& TextMetrics() {
        static MetricTextMeasure metric;
        return metric;
    }

    // Puts text on the system clipboard (UTF-8); false when the platform refuses it.
    virtual bool SetClipboardText(const std::string& text) = 0;
    // The clipboard's text (empty when it holds none); none when it cannot be read.
    [[nodiscard]] virtual std::optional<std::string> ClipboardText() = 0;

    // Plays a clip on an audio source, looping or once, replacing what that source played.
    virtual void PlayClip(ObjectId source, const std::string& clip, bool loop, float volume) = 0;
    // Plays a clip once on a source, over whatever it plays.
    virtual void PlayOneShot(ObjectId source, const std::string& clip, float volume) = 0;
    // Stops what a source plays (its one-shots may finish).
    virtual void StopSource(ObjectId source) = 0;
    // Pauses every sound (true) or lets it go on where it stopped (false); one-shots started
    // while paused are dropped.
    virtual void SetAudioPaused(bool paused) { (void)paused; }
};

} // namespace Engine
