#include "engine/backend/sdl/SdlBackend.h"

#include "engine/AtomicFile.h"
#include "engine/DrawList.h"
#include "engine/QuitSignals.h"
#include "engine/Screen.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

// An SDL stream that writes into memory, so that a picture is encoded whole before its file is
// opened: the file is then written by the one opener that never blocks on a FIFO.
struct MemoryPicture {
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
};

MemoryPicture& PictureOf(SDL_RWops* stream) {
    return *static_cast<MemoryPicture*>(stream->hidden.unknown.data1);
}

Sint64 PictureSize(SDL_RWops* stream) {
    return static_cast<Sint64>(PictureOf(stream).bytes.size());
}

Sint64 PictureSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    MemoryPicture& picture = PictureOf(stream);
    Sint64 base = static_cast<Sint64>(picture.bytes.size());
    if (whence == RW_SEEK_SET) base = 0;
    if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(picture.position);
    if (base + offset < 0) return SDL_SetError("seek before the start of a picture in memory");
    picture.position = static_cast<std::size_t>(base + offset);
    return base + offset;
}

std::size_t PictureWrite(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    MemoryPicture& picture = PictureOf(stream);
    const std::size_t length = size * count;
    if (picture.bytes.size() < picture.position + length) picture.bytes.resize(picture.position + length);
    if (length > 0) std::memcpy(picture.bytes.data() + picture.position, data, length);
    picture.position += length;
    return count;
}

std::size_t PictureRead(SDL_RWops*, void*, std::size_t, std::size_t) {
    SDL_SetError("a picture in memory is only written");
    return 0;
}

int PictureClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

// The PNG encoding of a surface; false (with SDL's reason) when it fails.
bool EncodePng(SDL_Surface* surface, MemoryPicture& picture, std::string& error) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        error = SDL_GetError();
        return false;
    }
    stream->size = PictureSize;
    stream->seek = PictureSeek;
    stream->read = PictureRead;
    stream->write = PictureWrite;
    stream->close = PictureClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &picture;
    if (IMG_SavePNG_RW(surface, stream, 1) == 0) return true;
    error = IMG_GetError();
    return false;
}

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Drivers without a screen of their own: their windows take any size and never wait for a display.
bool VirtualDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    return name == "dummy" || name == "offscreen";
}

// Why no window can be shown when SDL reached no display server.
std::string UnreachableDisplay() {
    const char* display = std::getenv("DISPLAY");
    const std::string where = display && *display ? std::string("DISPLAY=") + display : "WAYLAND_DISPLAY";
    return "there is no display to open the game window on (no display server answers at " + where + ")";
}

// Shrinks a window that would not fit on the desktop, keeping its aspect.
void FitToDesktop(int& width, int& height) {
    SDL_Rect usable;
    if (VirtualDriver() || SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    // Leave room for the window's frame and title bar.
    const double scale = std::min({1.0, 0.92 * usable.w / width, 0.92 * usable.h / height});
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

// The software renderer presenting straight to the window (X11 shared memory), unless the
// environment names a renderer: it draws what the tests check, needs no GPU driver, and keeps
// the game small (a GPU driver alone can take more memory than the whole game). Where the window
// system offers no such surface, SDL's own choice.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    if (!Named("SDL_RENDER_DRIVER") && !Named("SDL_FRAMEBUFFER_ACCELERATION")) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return software;
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
    return SDL_CreateRenderer(window, -1, 0);
}

} // namespace

SdlBackend::SdlBackend(SdlBackendSettings settings)
    : _settings(std::move(settings)), _audio(_settings.notes) {}

SdlBackend::~SdlBackend() {
    Close();
}

std::string SdlBackend::MissingDisplay() {
    if (Named("SDL_VIDEODRIVER") || Named("DISPLAY") || Named("WAYLAND_DISPLAY")) return "";
    return "there is no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are not set)";
}

bool SdlBackend::Open(const WindowSettings& settings, std::string& error) {
    if (settings.width <= 0 || settings.height <= 0) {
        error = "window size must be positive";
        return false;
    }
    QuitSignals::Install();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // ours, which outlive the window
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches arrive as touches only
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!settings.appName.empty()) SDL_SetHint(SDL_HINT_APP_NAME, settings.appName.c_str());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    _sdlStarted = true;
    // Without a driver asked for, SDL falls back to one that shows nothing when it reaches no display
    // server: the game would run invisibly until killed.
    if (!Named("SDL_VIDEODRIVER") && VirtualDriver()) {
        error = UnreachableDisplay();
        Close();
        return false;
    }
    if (TTF_Init() != 0) Note(std::string("text cannot be drawn: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    if (!OpenWindow(settings, error)) {
        Close();
        return false;
    }
    _drawer = std::make_unique<SdlRenderer>(_renderer, _settings.notes, PictureStore(_settings.pictureCache));
    SetIcon(settings.icon);
    _audioTried = false;
    _presented = false;
    SDL_StopTextInput(); // keys only; no input method popping up
    UpdateLayout();
    _pacer.Reset();
    return true;
}

bool SdlBackend::OpenWindow(const WindowSettings& settings, std::string& error) {
    _aspectWidth = settings.width;
    _aspectHeight = settings.height;
    _player.SetScriptScreen(settings.width, settings.height);
    int width = settings.width;
    int height = settings.height;
    FitToDesktop(width, height);
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        error = std::string("cannot open the game window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(_window, 90, 160);
    _renderer = CreateRenderer(_window);
    if (!_renderer) {
        error = std::string("cannot draw in the game window: ") + SDL_GetError();
        return false;
    }
    return true;
}

// The icon is drawn as the pictures are, so that the store keeps it for the next start.
void SdlBackend::SetIcon(const std::string& icon) {
    if (icon.empty()) return;
    TextureCache& pictures = _drawer->Pictures();
    const Picture size = pictures.NaturalSize(icon);
    SDL_Surface* surface = pictures.Pixels(icon, size.width, size.height);
    if (!surface) {
        Note("cannot use the window icon " + icon + " (see the note on the picture)");
        return;
    }
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void SdlBackend::Close() {
    _audio.Close();
    _drawer.reset(); // its textures go before the renderer
    if (_renderer) SDL_DestroyRenderer(_renderer);
    _renderer = nullptr;
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    if (!_sdlStarted) return;
    _sdlStarted = false;
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

void SdlBackend::UpdateLayout() {
    if (!_window || !_renderer) return;
    WindowLayout layout;
    SDL_GetWindowSize(_window, &layout.windowWidth, &layout.windowHeight);
    if (SDL_GetRendererOutputSize(_renderer, &layout.outputWidth, &layout.outputHeight) != 0) {
        layout.outputWidth = layout.windowWidth;
        layout.outputHeight = layout.windowHeight;
    }
    layout.area = FitAspect(layout.outputWidth, layout.outputHeight, _aspectWidth, _aspectHeight);
    if (layout.area.width <= 0 || layout.area.height <= 0) return; // minimised to nothing: keep the last
    _input.SetLayout(layout);
    if (Screen::Width() != layout.area.width || Screen::Height() != layout.area.height)
        Screen::SetSize(layout.area.width, layout.area.height);
}

void SdlBackend::PollEvents(BackendEvents& events) {
    if (!_window) return;
    if (_presented) OpenAudio(); // the first frame is out
    _input.BeginFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Some renderers lose their textures (all of them, or those drawn into) on a device reset.
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
            _drawer->ForgetTextures();
        _input.Handle(event, events);
    }
    UpdateLayout();
    if (QuitSignals::Take()) events.quit = true;
    _player.Poll(events, _screenshots);
}

void SdlBackend::Render(const RenderScene& scene) {
    if (!_drawer) return;
    const WindowLayout& layout = _input.Layout();
    BuildDrawList(scene, _drawList);
    _drawer->Draw(_drawList, layout.area, layout.outputWidth, layout.outputHeight);
    if (_settings.keepLastFrame && !Capture(_lastFrame)) _lastFrame = {};
    TakeScreenshots();
}

void SdlBackend::TakeScreenshots() {
    if (_screenshots.empty()) return;
    const std::vector<ScriptCommand> due = std::move(_screenshots);
    _screenshots.clear();
    PixelImage image;
    const bool read = _settings.keepLastFrame ? !_lastFrame.rgba.empty() : Capture(image);
    for (const ScriptCommand& shot : due) {
        std::string error = read ? "" : std::string("cannot read the frame back: ") + SDL_GetError();
        if (read && SavePng(_settings.keepLastFrame ? _lastFrame : image, shot.name, error)) continue;
        throw ScriptError(_player.FileName(), shot.line, "screenshot " + shot.name + ": " + error);
    }
}

void SdlBackend::Present() {
    if (_renderer) SDL_RenderPresent(_renderer);
    _presented = true;
}

bool SdlBackend::Capture(PixelImage& image) {
    if (!_renderer) return false;
    const WindowLayout& layout = _input.Layout();
    image.width = layout.outputWidth;
    image.height = layout.outputHeight;
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    return SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                                image.width * 4) == 0;
}

bool SdlBackend::SetClipboardText(const std::string& text) {
    if (!_sdlStarted) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::optional<std::string> SdlBackend::ClipboardText() {
    if (!_sdlStarted) return std::nullopt;
    char* text = SDL_GetClipboardText(); // empty, not null, when the clipboard has no text
    if (text == nullptr) return std::nullopt;
    std::string copy(text);
    SDL_free(text);
    return copy;
}

bool SdlBackend::ReadPixels(PixelImage& image) {
    if (_settings.keepLastFrame) {
        image = _lastFrame;
        return !image.rgba.empty();
    }
    if (Capture(image)) return true;
    image = {};
    return false;
}

bool SdlBackend::SavePng(const PixelImage& image, const std::filesystem::path& file, std::string& error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        error = "there is no frame to save";
        return false;
    }
    // SDL only reads the pixels here; the surface does not own them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    MemoryPicture picture;
    std::string reason;
    const bool encoded = EncodePng(surface, picture, reason);
    SDL_FreeSurface(surface);
    if (!encoded) {
        error = "cannot encode " + file.string() + ": " + reason;
        return false;
    }
    // A regular file is replaced whole; a FIFO or a device is written in place (one without a
    // reader is refused, never waited on).
    try {
        WriteOutputFile(file, picture.bytes);
    } catch (const std::system_error& failure) {
        error = failure.what();
        return false;
    }
    return true;
}

double SdlBackend::WaitForNextFrame(int targetFrameRate, int vSyncCount) {
    if (_renderer && vSyncCount != _vSync) {
        _vSync = vSyncCount;
        // The software renderer and the virtual drivers never wait for a display, whatever they answer.
        _displayPaces = vSyncCount > 0 && !VirtualDriver() && RendererName() != "software" &&
                        SDL_RenderSetVSync(_renderer, 1) == 0;
        if (vSyncCount <= 0) SDL_RenderSetVSync(_renderer, 0);
    }
    double period = 0;
    if (vSyncCount > 0) {
        // Where presenting already waited for the display, the schedule costs nothing more.
        period = _displayPaces ? 0 : vSyncCount * DisplayPeriod();
    } else if (targetFrameRate > 0) {
        period = 1.0 / targetFrameRate;
    }
    // A window in the background needs few frames, a minimised one fewer: the game is paused then.
    if (!_input.Focused()) period = std::max(period, 1.0 / BackgroundFrameRate);
    if (_input.Paused()) period = std::max(period, 0.1);
    // IDLE_UNCAPPED_FRAMES: no waiting at all, so that a benchmark sees the headroom above the cap.
    static const bool uncapped = Named("IDLE_UNCAPPED_FRAMES");
    if (uncapped) period = 0;
    return _pacer.Wait(period);
}

double SdlBackend::DisplayPeriod() const {
    SDL_DisplayMode mode;
    if (_window && SDL_GetWindowDisplayMode(_window, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}

void SdlBackend::PlayClip(ObjectId source, const std::string& clip, bool loop, float volume) {
    OpenAudio();
    _audio.Play(source, clip, loop, volume);
}

void SdlBackend::PlayOneShot(ObjectId source, const std::string& clip, float volume) {
    OpenAudio();
    (void)source; // effects share the free channels
    _audio.PlayOneShot(clip, volume);
}

void SdlBackend::StopSource(ObjectId source) {
    _audio.Stop(source);
}

std::string SdlBackend::RendererName() const {
    SDL_RendererInfo info;
    if (!_renderer || SDL_GetRendererInfo(_renderer, &info) != 0) return "";
    return info.name;
}

TextMeasure& SdlBackend::TextMetrics() {
    if (_drawer) return _drawer->Texts();
    return Backend::TextMetrics();
}

} // namespace Engine
