/*
 * Drives the SDL backend with real SDL events and checks what the game sees of them, along with
 * sound, scripts, frame pacing, the clipboard and quitting. A test opens the window, pushes events
 * into SDL's queue and runs a frame, which turns them into input; a component then records that
 * input frame by frame. Environment variables that choose SDL's drivers are set before opening,
 * because they are read when the devices start. Window coordinates count down from the top and the
 * game's count up from the bottom, so expected heights are mirrored in the 960-pixel window.
 */
#include "SdlFixture.h"

#include "../EngineFixture.h"
#include "../TempFolder.h"

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Clipboard.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/LayoutGroup.h"
#include "engine/QuitSignals.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/InputScript.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

using Engine::GameObject;

namespace {

// Records what the pointer and the escape key did in each frame.
class InputWatcher final : public Engine::Component {
public:
    // One entry per frame, empty when nothing happened, so an entry's place in the list is its
    // frame.
    std::vector<std::string> seen;
    // Parts are joined without a separator: a touch and the escape key in the same frame read
    // "down 270,720escape". Positions are cut to whole pixels, while to_string gives the wheel six
    // decimals.
    void Update() override {
        std::string frame;
        if (Engine::Input::GetPointerDown()) {
            const Engine::Vector2 p = Engine::Input::PointerPosition();
            frame +=
                "down " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        }
        if (Engine::Input::GetPointerUp()) frame += "up";
        if (Engine::Input::GetKeyDown("escape")) frame += "escape";
        if (const Engine::Vector2 w = Engine::Input::WheelDelta(); w != Engine::Vector2{})
            frame += "wheel " + std::to_string(w.x) + "," + std::to_string(w.y);
        seen.push_back(frame);
    }
};

// SDL_PushEvent copies the event into the queue, so a local one is enough. The fields not set here
// stay zero.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// Fills only the precise amounts and leaves the whole-number fields at 0, so the expected turns
// can only come from the precise ones.
void PushWheel(float x, float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseX = x;
    event.wheel.preciseY = y;
    event.wheel.direction = direction;
    SDL_PushEvent(&event);
}

// Window events carry the id of the window they are meant for, so it is taken from the real one.
void PushWindow(SDL_Window* window, SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&event);
}

// Sets an environment variable for one scope.
class EnvScope {
public:
    EnvScope(const char* name, const char* value) : _name(name) {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value, 1);
    }
    // Scopes on the same variable must end in the reverse order of their start, as local variables
    // do; each then puts back what it found.
    ~EnvScope() {
        if (_old) {
            setenv(_name.c_str(), _old->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    std::string _name;
    // Empty when the variable was not set at all, which is restored by removing it and not by
    // setting an empty text.
    std::optional<std::string> _old;
};

} // namespace

TEST_F(SdlTest, MouseTouchAndKeysBecomeTheFramesInputInScreenCoordinates) {
    Open();
    auto& watcher = GameObject::Create("Watcher").AddComponent<InputWatcher>();
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 900); // a quick click: both in one frame
    PushMouse(SDL_MOUSEBUTTONUP, 100, 900);
    // Down and up arrive together, but this frame shows only the press. The release waits for the
    // next one, so that a quick click is not lost.
    app->Frame();
    app->Frame(); // the release held over
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // Touch positions are fractions of the window: 0.5 * 540 = 270 across, and 0.25 * 960 = 240
    // from the top, which is 720 from the bottom.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    app->Frame();
    finger.type = SDL_FINGERUP;
    SDL_PushEvent(&finger);
    app->Frame();
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"down 100,60", "up", "down 270,720escape", "up"}));
}

// Turns of a frame add up; natural scrolling ("flipped") turns the other way; fractions of a
// notch (touchpads) stay.
TEST_F(SdlTest, TheMouseWheelTurnsInNotches) {
    Open();
    auto& watcher = GameObject::Create("Watcher").AddComponent<InputWatcher>();
    app->Frame();
    PushWheel(0, 2);
    // Adds up with the turn above: 0 - 0.5 across and 2 - 1 = 1 upwards, the flipped event
    // counting with its sign turned.
    PushWheel(0.5f, 1, SDL_MOUSEWHEEL_FLIPPED);
    app->Frame();
    PushWheel(0, -0.25f);
    app->Frame();
    // No event in this frame: the turn of the last one must not linger.
    app->Frame();
    EXPECT_EQ(watcher.seen,
              (std::vector<std::string>{"", "wheel -0.500000,1.000000", "wheel 0.000000,-0.250000", ""}));
}

// A finger that slides up a list drags it along and clicks nothing of what it began on.
TEST_F(SdlTest, ATouchDragScrollsAList) {
    Open();
    GameObject& canvas = GameObject::CreateUi("Canvas");
    canvas.AddComponent<Engine::Canvas>().fields.referenceResolution = {540, 960};
    GameObject& viewport = GameObject::CreateUi("Viewport", &canvas.GetTransform());
    viewport.AddComponent<Engine::RectMask>();
    viewport.AddComponent<Engine::Image>();
    GameObject& content = GameObject::CreateUi("Content", &viewport.GetTransform());
    content.GetRectTransform()->SetPivot({0.5f, 1});
    content.GetRectTransform()->SetAnchoredPosition({0, 50}); // the viewport's top edge
    content.AddComponent<Engine::VerticalLayoutGroup>();
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        GameObject& row = GameObject::CreateUi("Row", &content.GetTransform());
        row.AddComponent<Engine::Image>();
        // Every row is a button, so the finger lands on something that would count a click if the
        // drag were taken for a tap.
        row.AddComponent<Engine::Button>().OnClick.Add([&clicks] { ++clicks; });
    }
    auto& view = viewport.AddComponent<Engine::ScrollView>();
    view.fields.content = content.GetRectTransform();
    app->Frame();
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 1;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    SDL_PushEvent(&finger);
    app->Frame();
    // Touch y counts from the top, so falling values are a finger moving up. The first step is
    // only 9.6 pixels, the whole way 96.
    for (const float y : {0.49f, 0.45f, 0.4f}) {
        finger.type = SDL_FINGERMOTION;
        finger.tfinger.y = y;
        SDL_PushEvent(&finger);
        app->Frame();
    }
    finger.type = SDL_FINGERUP;
    SDL_PushEvent(&finger);
    app->Frame();
    // One more frame after the release, so that a late click or a leftover movement would show in
    // the checks.
    app->Frame();
    // The full way from the first touch counts; nothing is lost before the movement is recognised
    // as a drag.
    EXPECT_NEAR(view.Offset().y, 96, 0.01f); // a tenth of the 960-pixel window
    EXPECT_EQ(clicks, 0);
}

TEST_F(SdlTest, PressesOnTheBarsBesideTheGameAreIgnored) {
    Open();
    // Twice as wide as the game's shape: the 540-pixel picture sits in the middle with a bar of
    // 270 pixels on each side.
    SDL_SetWindowSize(Backend().Window(), 1080, 960);
    // Lets the new size take effect before any press is placed on it.
    app->Frame();
    auto& watcher = GameObject::Create("Watcher").AddComponent<InputWatcher>();
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 480);
    app->Frame();
    PushMouse(SDL_MOUSEBUTTONUP, 100, 480);
    // 280 - 270 = 10 across and 960 - 950 = 10 up. The release just before belongs to the ignored
    // press and must not show up as "up".
    PushMouse(SDL_MOUSEBUTTONDOWN, 280, 950);
    app->Frame();
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"", "down 10,10"}));
}

TEST_F(SdlTest, MinimisingPausesRestoringResumesAndClosingQuitsOnce) {
    Open();
    CallLog log;
    GameObject::Create("P").AddComponent<Probe>(Probe::Fields{"p", &log, false});
    app->Frame();
    PushWindow(Backend().Window(), SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(Backend().Window(), SDL_WINDOWEVENT_HIDDEN); // already paused: no second notification
    app->Frame();
    PushWindow(Backend().Window(), SDL_WINDOWEVENT_RESTORED);
    app->Frame();
    // Closing the window and the quit request both ask for the end, yet the component hears of it
    // once.
    PushWindow(Backend().Window(), SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The request is already in the queue, so Run comes back; without one it would go on for ever.
    app->Run();
    EXPECT_EQ(log.Take(), "p.Awake p.OnEnable p.Start p.Pause p.Resume p.Quit p.OnDisable p.OnDestroy");
}

TEST_F(SdlTest, SigtermAndSigintAskToQuitAndEndTheRunCleanly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        Open();
        CallLog log;
        GameObject::Create("P").AddComponent<Probe>(Probe::Fields{"p", &log, false});
        app->Frame();
        // Empties the log of the start-up calls, so that the check below sees the shutdown alone.
        log.Take();
        std::raise(signal); // the process goes on: the signal only asks the game to quit
        app->Run();
        EXPECT_EQ(log.Take(), "p.Quit p.OnDisable p.OnDestroy") << signal;
        // The log ends with this pass of the loop while the application belongs to the fixture, so
        // the application goes first and the next signal starts with a new one.
        app.reset();
    }
}

TEST_F(SdlTest, ScriptsPlayInTheWindowAndTheirScreenshotsArePngFiles) {
    TempFolder folder;
    const std::string shot = (folder.Path() / "shot.png").string();
    Open();
    // Script positions already count from the bottom, so the tap arrives as 10,20 without
    // mirroring. The third line cannot be written and is there to fail.
    Backend().SetScript(Engine::InputScript::Parse(
        "tap 10 20\nscreenshot " + shot + "\nscreenshot /nonexistent/folder/x.png\n", "window.txt"));
    auto& watcher = GameObject::Create("Watcher").AddComponent<InputWatcher>();
    for (int i = 0; i < 3; ++i) app->Frame(); // the tap, its release, the screenshot
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"down 10,20", "up", ""}));
    std::ifstream png(shot, std::ios::binary);
    const std::string head(std::istreambuf_iterator<char>(png), {});
    // Makes sure the bytes read below exist.
    ASSERT_GT(head.size(), 24u);
    EXPECT_EQ(head.substr(1, 3), "PNG");
    // A PNG starts with 8 signature bytes, then the header chunk's length and type, so the width
    // is at bytes 16 to 19, high byte first. 540 is 2 * 256 + 28 and fits in the last two.
    EXPECT_EQ(static_cast<unsigned char>(head[18]) * 256 + static_cast<unsigned char>(head[19]),
              540); // IHDR width
    try {
        // The fourth frame reaches the unwritable screenshot. The error comes out of Frame itself
        // and names the script, its line and the step.
        app->Frame();
        ADD_FAILURE() << "an unwritable screenshot went unnoticed";
    } catch (const Engine::ScriptError& e) {
        EXPECT_THAT(e.what(),
                    testing::StartsWith("window.txt:3: screenshot /nonexistent/folder/x.png: cannot write"));
    }
    // A step that failed still counts as played, so the script is over.
    EXPECT_TRUE(Backend().ScriptFinished());
}

TEST_F(SdlTest, ScriptTapsMeantForTheSizeAskedForAreScaledToTheWindow) {
    Open();
    // Half of the 540 by 960 asked for, so the tap at 100,200 lands at 50,100.
    SDL_SetWindowSize(Backend().Window(), 270, 480);
    Backend().SetScript(Engine::InputScript::Parse("tap 100 200\n", "half.txt"));
    auto& watcher = GameObject::Create("Watcher").AddComponent<InputWatcher>();
    app->Frame();
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"down 50,100"}));
}

TEST_F(SdlTest, WithoutASoundDeviceTheGameRunsSilentlyAndSaysSoOnce) {
    const EnvScope driver("SDL_AUDIODRIVER", "no-such-driver");
    Open();
    EXPECT_FALSE(Backend().HasSound());
    auto& source = GameObject::Create("Music").AddComponent<Engine::AudioSource>();
    source.fields.clip = {"Audio/Music.wav"};
    source.Play();
    source.PlayOneShot({"Audio/Click.wav"});
    app->Frame();
    // Two sounds were asked for, but the missing device is reported a single time.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_THAT(notes[0], testing::HasSubstr("the game runs silently"));
}

TEST_F(SdlTest, SoundsReachTheAudioDevice) {
    TempFolder folder;
    const std::string file = (folder.Path() / "audio.raw").string();
    {
        // SDL's disk driver writes the mixed sound to a file instead of a device, so the test can
        // look at the samples.
        const EnvScope driver("SDL_AUDIODRIVER", "disk");
        const EnvScope output("SDL_DISKAUDIOFILE", file.c_str());
        const EnvScope pace("SDL_DISKAUDIODELAY", "0"); // write as fast as the mixer runs
        Open();
        ASSERT_TRUE(Backend().HasSound()) << (notes.empty() ? "" : notes[0]);
        auto& source = GameObject::Create("Sounds").AddComponent<Engine::AudioSource>();
        source.PlayOneShot({"Audio/Pop.wav"});
        source.PlayOneShot({"Audio/Missing.wav"});
        // Mixing runs on SDL's own audio thread, without frames, so time alone has to pass here.
        SDL_Delay(200);
        app.reset(); // closes the device, so the file is complete
    }
    std::ifstream in(file, std::ios::binary);
    const std::string samples(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(samples.size(), 1000u);
    // Silence would be written too, as zeros; any other byte shows that a sound got through.
    EXPECT_NE(samples.find_first_not_of('\0'), std::string::npos);
    // The missing file is reported, and it does not keep the other sound from playing.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_THAT(notes[0], testing::HasSubstr("cannot play the sound Audio/Missing.wav"));
}

TEST_F(SdlTest, AnEffectPlayedEveryFrameNeitherPilesUpNorRepeatsWithinMilliseconds) {
    Open();
    ASSERT_TRUE(Backend().HasSound()) << (notes.empty() ? "" : notes[0]);
    auto& source = GameObject::Create("Sounds").AddComponent<Engine::AudioSource>();
    const std::string clip = "Audio/Boss.wav"; // long enough to still play through the whole test
    source.PlayOneShot({clip});
    source.PlayOneShot({clip}); // the same instant: dropped
    EXPECT_EQ(Backend().Audio().VoicesOf(clip), 1);
    for (int i = 0; i < 12; ++i) {
        // Waits a little longer than the gap within which a repeat is dropped, so every play is
        // allowed to start and only the cap on voices per clip can hold the number down.
        SDL_Delay(Engine::SdlAudio::RetriggerMilliseconds + 5);
        source.PlayOneShot({clip});
    }
    EXPECT_EQ(Backend().Audio().VoicesOf(clip), Engine::SdlAudio::MaxVoicesPerClip);
    source.PlayOneShot({"Audio/Tap.wav"}); // another clip has limits of its own
    EXPECT_EQ(Backend().Audio().VoicesOf("Audio/Tap.wav"), 1);
}

TEST(SdlBackend, SaysWhenThereIsNoDisplayBeforeTryingOne) {
    const EnvScope driver("SDL_VIDEODRIVER", "");
    const EnvScope x11("DISPLAY", "");
    const EnvScope wayland("WAYLAND_DISPLAY", "");
    EXPECT_THAT(Engine::SdlBackend::MissingDisplay(), testing::HasSubstr("no display"));
    // A second scope on the same variable: it ends first and puts back what the outer one had set.
    const EnvScope dummy("SDL_VIDEODRIVER", "dummy");
    EXPECT_EQ(Engine::SdlBackend::MissingDisplay(), "");
}

TEST_F(SdlTest, FramesArePacedToTheTargetRateOrWithVerticalSyncToTheDisplay) {
    Open();
    // Calls the backend's wait directly, without running the game's frames, so that the time
    // measured is mostly the pacing itself.
    const auto seconds = [this](int frames, int rate, int vSync) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) (void)Backend().WaitForNextFrame(rate, vSync);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // The schedule forgives a frame up to one period late, so a run that starts late on a busy
    // machine may have its first frame due up to a period ago: n frames last at least n - 2 periods.
    EXPECT_GE(seconds(6, 100, 0), 4 * 0.01 - 1e-4);
    // The dummy display never waits by itself: the schedule follows its refresh (60 Hz when unknown).
    EXPECT_GE(seconds(6, 300, 1), 4.0 / 61);
    // In the background the window asks for no more than 30 frames a second, and back in front for its own.
    PushWindow(Backend().Window(), SDL_WINDOWEVENT_FOCUS_LOST);
    // The focus event counts only once a frame has taken it from the queue.
    app->Frame();
    // 300 frames a second are asked for, but 30 are given: six frames take at least four periods,
    // about 0.13 s. At the full rate they would need about 0.02 s, which the last check tells
    // apart.
    EXPECT_GE(seconds(6, 300, 0), 4.0 / 30);
    PushWindow(Backend().Window(), SDL_WINDOWEVENT_FOCUS_GAINED);
    app->Frame();
    EXPECT_LT(seconds(6, 300, 0), 4.0 / 30);
}

TEST(QuitSignals, ThreeSignalsTheGameDoesNotTakeEndTheProcess) {
    // Runs the child as a fresh start of the test program rather than a bare fork, which is
    // unreliable once other tests have started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Two signals wait as requests that nobody takes, and the third ends the process. Were it to
    // survive, exit(0) would fail the check for a kill by SIGTERM; the expected text shows that
    // the first two did no harm.
    EXPECT_EXIT(
        {
            Engine::QuitSignals::Install();
            std::raise(SIGTERM);
            std::raise(SIGTERM);
            std::fprintf(stderr, "still running\n");
            std::raise(SIGTERM);
            std::fprintf(stderr, "not reached\n");
            std::exit(0);
        },
        testing::KilledBySignal(SIGTERM), "still running");
}

// Holding a key: down once, then one repeat in each frame the system repeats it, none after release.
TEST_F(SdlTest, AHeldKeyRepeatsOnlyInTheFramesOfTheSystemsRepeats) {
    Open();
    struct Seen {
        bool down = false;
        bool repeat = false;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    // Runs one frame with at most one key event; type 0 pushes none.
    const auto frame = [&](Uint32 type, bool repeat) {
        if (type != 0) {
            SDL_Event key{};
            key.type = type;
            key.key.repeat = repeat ? 1 : 0;
            key.key.keysym.sym = SDLK_SPACE;
            SDL_PushEvent(&key);
        }
        app->Frame();
        // Read after the frame has run: its input stays readable until the next one begins.
        seen.push_back({Engine::Input::GetKeyDown("space"), Engine::Input::GetKeyRepeat("space")});
    };
    frame(SDL_KEYDOWN, false);
    frame(SDL_KEYDOWN, true);
    // The key is still held, but the system sent no repeat, so neither flag is set.
    frame(0, false);
    frame(SDL_KEYDOWN, true);
    frame(SDL_KEYUP, false);
    frame(SDL_KEYDOWN, true); // a stray repeat of a key no longer held
    EXPECT_EQ(seen, (std::vector<Seen>{{true, false}, {false, true}, {}, {false, true}, {}, {}}));
}

TEST_F(SdlTest, TheClipboardCarriesUtf8TextBothWays) {
    Open();
    // Cyrillic letters take two bytes each in UTF-8, so a detour through a one-byte encoding would
    // change them.
    ASSERT_TRUE(Engine::Clipboard::SetText("сохранение: eyJhIjoxfQ=="));
    EXPECT_EQ(Engine::Clipboard::Text(), "сохранение: eyJhIjoxfQ==");
    ASSERT_TRUE(Engine::Clipboard::SetText(""));
    EXPECT_EQ(Engine::Clipboard::Text(), "");
}
