/*
 * Drives the application through its headless backend, without a window or sound, on a clock that
 * moves 0.1 s a frame. The first tests parse input scripts and check the exact error texts. The
 * others feed scripts to the backend, or step frames directly, and look at what came out: clicks,
 * pointer presses, probe logs, notes, recorded audio calls and the frame count. A script has to be
 * set on the backend before the frames that are to play it.
 */
#include "EngineFixture.h"

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "engine/InputScript.h"

#include <thread>

using Engine::GameObject;
using Engine::InputScript;
using Engine::ScriptError;

TEST(InputScript, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
    const InputScript script =
        InputScript::Parse("# start\n\nwait 0.5\ntap 10 20.5\nclick Close Button\n"
                           "key escape\npause\nresume\nquit\nscreenshot shots/a b.png\n",
                           "s.txt");
    // Ten lines of text hold eight commands; the comment and the blank line yield none.
    ASSERT_EQ(script.Commands().size(), 8u);
    using Kind = Engine::ScriptCommand::Kind;
    EXPECT_EQ(script.Commands()[0].kind, Kind::Wait);
    EXPECT_EQ(script.Commands()[0].seconds, 0.5);
    EXPECT_EQ(script.Commands()[0].line, 3);
    EXPECT_EQ(script.Commands()[1].point, (Engine::Vector2{10, 20.5f}));
    // A name runs to the end of its line, spaces included, and needs no quotes.
    EXPECT_EQ(script.Commands()[2].name, "Close Button");
    EXPECT_EQ(script.Commands()[3].name, "escape");
    EXPECT_EQ(script.Commands()[6].kind, Kind::Quit);
    EXPECT_EQ(script.Commands()[7].kind, Kind::Screenshot);
    EXPECT_EQ(script.Commands()[7].name, "shots/a b.png");
}

TEST(InputScript, ErrorNamesFileLineAndReason) {
    // Each text is a whole script with one bad line, paired with the complete message. The message
    // depends on what is wrong: "wait" alone lacks its number, while "wait -1" has one that is out
    // of range and is quoted back.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"wait\n", "s.txt:1: wait expects one number of seconds"},
        {"wait -1\n", "s.txt:1: wait needs a number of seconds of 0 or more, not '-1'"},
        {"wait 1e308\n", "s.txt:1: wait needs at most 86400 seconds (a day), not '1e308'"},
        {"tap 1e300 5\n", "s.txt:1: tap needs pixels within 1000000 of the origin, not '1e300 5'"},
        {"\n# ok\ntap 1 x\n", "s.txt:3: tap needs two numbers, not '1 x'"},
        {"tap 1\n", "s.txt:1: tap expects two numbers X Y (screen pixels)"},
        {"jump 3\n", "s.txt:1: unknown command 'jump' (expected wait, tap, click, key, wheel, drag, pause, "
                     "resume, quit or screenshot)"},
        {"wheel 1 2\n", "s.txt:1: wheel expects three numbers X Y NOTCHES (screen pixels, notches)"},
        {"drag 1 2 3 4 -1\n",
         "s.txt:1: drag expects five numbers X1 Y1 X2 Y2 SECONDS (screen pixels, seconds of 0 or more)"},
        {"screenshot\n", "s.txt:1: screenshot expects a file name"},
        {"quit now\n", "s.txt:1: quit expects nothing after it"},
        {"click\n", "s.txt:1: click expects a name"},
        {"key esc\n", "s.txt:1: unknown key 'esc' (keys go by their lower-case SDL names: a, 7, escape, "
                      "return, space, up, f1, ...)"},
        {"key Q\n", "s.txt:1: unknown key 'Q' (keys go by their lower-case SDL names: a, 7, escape, "
                    "return, space, up, f1, ...)"},
    };
    for (const auto& c : cases) {
        try {
            (void)InputScript::Parse(c.text, "s.txt");
            // Reached only when Parse did not throw, so a script accepted by mistake fails here
            // instead of passing unnoticed.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScriptError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Over a million nines and then an x, which is not a number. The error may quote only a part
    // of such a text.
    const std::string longLine = "wait " + std::string(1 << 20, '9') + "x\n";
    try {
        (void)InputScript::Parse(longLine, "s.txt");
        ADD_FAILURE() << "accepted the long line";
    } catch (const ScriptError& e) {
        EXPECT_LT(std::string(e.what()).size(), 200u); // no megabyte echoed back
    }
    for (const char* key : {"a", "7", "escape", "return", "space", "up", "f12", "/"})
        EXPECT_NO_THROW((void)InputScript::Parse(std::string("key ") + key + "\n", "s.txt")) << key;
}

TEST(InputScript, AScriptThatCannotBeReadSaysWhyWithoutALineNumber) {
    // The messages are strings built at run time, because the path of the temporary folder differs
    // between machines.
    const struct {
        std::filesystem::path file;
        std::string message;
    } cases[] = {
        {"/nonexistent/script.txt", "/nonexistent/script.txt: cannot read the input script: No such file or "
                                    "directory"},
        {std::filesystem::temp_directory_path(),
         std::filesystem::temp_directory_path().string() + ": is a folder, not an input script"},
    };
    for (const auto& c : cases) {
        try {
            (void)InputScript::Load(c.file);
            ADD_FAILURE() << "read " << c.file;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

class HeadlessRun : public EngineTest {};

TEST_F(HeadlessRun, ScriptClicksTapsPausesAndQuits) {
    GameObject& canvas = GameObject::CreateUi("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    GameObject& ok = GameObject::CreateUi("Ok Button", &canvas.GetTransform());
    // In canvas units from the centre of the canvas, not in pixels.
    ok.GetRectTransform()->SetAnchoredPosition({200, 0});
    ok.AddComponent<Engine::Image>();
    int clicks = 0;
    ok.AddComponent<Engine::Button>().OnClick.Add([&] { ++clicks; });
    AddProbe(GameObject::Create("P"), "p").fields.logUpdates = false;
    std::vector<Engine::Vector2> presses;
    // Notes where the pointer is in the frames in which it went down, so that both the click and
    // the tap can be traced to a position.
    struct Watcher : Engine::Component {
        std::vector<Engine::Vector2>* out = nullptr;
        void Update() override {
            if (Engine::Input::GetPointerDown()) out->push_back(Engine::Input::PointerPosition());
        }
    };
    GameObject::Create("W").AddComponent<Watcher>().out = &presses;
    Backend().SetScript(InputScript::Parse("wait 0.2\nclick Ok Button\ntap 5 6\npause\nresume\nquit\n", "s"));
    // Drops the Awake and OnEnable that came when the probe was added; the comparison at the end
    // then begins with Start.
    log.Take();
    app->Run();
    // The tap at 5, 6 misses the button, so it counts as a press below but not as a click.
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(presses.size(), 2u);
    // The click lands on the button's centre: the middle of the 540 x 960 screen is 270, 480, and
    // 200 canvas units at half a pixel each add 100.
    EXPECT_EQ(presses[0], (Engine::Vector2{370, 480}));
    EXPECT_EQ(presses[1], (Engine::Vector2{5, 6}));
    EXPECT_EQ(log.Take(), "p.Start p.Pause p.Resume p.Quit p.OnDisable p.OnDestroy");
}

TEST_F(HeadlessRun, ScreenshotLinesAreSkippedWithANoteAndEndTheFramesInput) {
    std::vector<std::string> notes;
    // Collects the backend's notes in a list so that the text can be compared.
    Backend().SetNoteSink([&notes](const std::string& note) { notes.push_back(note); });
    Backend().SetScript(InputScript::Parse("screenshot a.png\ntap 1 2\n", "shots.txt"));
    // This frame plays only the screenshot line, which ends its input even though no picture is
    // taken.
    Frames(1);
    EXPECT_FALSE(Engine::Input::GetPointerDown()); // the tap waits for the next frame
    Frames(1);
    EXPECT_TRUE(Engine::Input::GetPointerDown());
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "shots.txt:1: screenshot a.png skipped: a headless run has no pixels"}));
}

TEST_F(HeadlessRun, ClickOnAMissingObjectStopsWithTheScriptLine) {
    Backend().SetScript(InputScript::Parse("wait 0\n\nclick Nowhere\n", "play.txt"));
    try {
        app->Run();
        ADD_FAILURE() << "the run did not stop";
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(), "play.txt:3: no active interface object named 'Nowhere'");
    }
}

TEST_F(HeadlessRun, LimitsCountFramesAndSecondsOnTheVirtualClock) {
    const Engine::DateTime start = Engine::WallClock::Current().Now();
    // No limit on frames, but one of a second on the virtual clock.
    app->Run({std::nullopt, 1.0, nullptr});
    EXPECT_EQ(Backend().RenderedFrames(), 10u); // frames beginning at 0.0 .. 0.9
    // Game time is that of the last frame's beginning, 0.9, while the wall clock below has also
    // moved past that frame and shows the full second.
    EXPECT_NEAR(Engine::Time::GameTime(), 0.9, 1e-9);
    EXPECT_EQ((Engine::WallClock::Current().Now() - start).Ticks(), Engine::TimeSpan::TicksPerSecond);
}

TEST_F(HeadlessRun, PostedActionsRunAtTheStartOfTheNextFrame) {
    std::vector<std::uint64_t> ranIn;
    Frames(1);
    app->Post([&] {
        ranIn.push_back(Engine::Time::FrameCount());
        app->Post([&] { ranIn.push_back(Engine::Time::FrameCount()); });
    });
    // The thread only posts; the action itself runs in a frame on the test's thread. It adds 100
    // to tell its entry from the others.
    std::thread worker([&] { app->Post([&] { ranIn.push_back(100 + Engine::Time::FrameCount()); }); });
    // Joining before the next frame settles the order: the worker's action is queued after the
    // first one and before any frame can run either.
    worker.join();
    EXPECT_TRUE(ranIn.empty());
    Frames(2);
    // The frame before the posts was number 0, so both queued actions run in frame 1 and give 1
    // and 101. The action posted from inside the first one waits for frame 2.
    EXPECT_EQ(ranIn, (std::vector<std::uint64_t>{1, 101, 2}));
}

// What a quit needs after the last frame: the scenes to look at before the quit notification, and
// the actions that the notification posts carried out although no frame runs any more.
TEST_F(HeadlessRun, RunFramesLeavesTheSceneUpAndPostedActionsStillRunAfterShutdown) {
    auto& probe = AddProbe(GameObject::Create("Probe"), "p");
    // Three frames would otherwise put Update lines between Start and the end of the log.
    probe.fields.logUpdates = false;
    app->RunFrames({3, std::nullopt, nullptr});
    EXPECT_TRUE(probe.IsAlive());
    EXPECT_EQ(log.Take(), "p.Awake p.OnEnable p.Start"); // no quit yet
    std::vector<int> ran;
    app->Post([&] {
        ran.push_back(1);
        app->Post([&] { ran.push_back(2); }); // waits for the next pass
    });
    // Sends the quit notification and destroys the probe, but leaves the posted action in the
    // queue.
    app->Shutdown();
    EXPECT_EQ(log.Take(), "p.Quit p.OnDisable p.OnDestroy");
    app->RunPostedActions();
    // One pass takes only what was queued when it began. The action posted during it needs the
    // second call, so a caller that wants them both must run two passes.
    EXPECT_EQ(ran, std::vector<int>{1});
    app->RunPostedActions();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // Still the three frames of RunFrames: neither the shutdown nor the two passes rendered
    // another.
    EXPECT_EQ(Backend().RenderedFrames(), 3u);
}

TEST_F(HeadlessRun, AudioCallsAreRecordedAndPacingIsRemembered) {
    auto& source = GameObject::Create("Music").AddComponent<Engine::AudioSource>();
    source.fields.clip = {"Audio/Theme.ogg"};
    source.Play();
    source.PlayOneShot({"Audio/Tap.wav"}, 0.5f);
    // Switching the object off is what makes the third call, the Stop.
    source.GetGameObject().SetActive(false);
    // A reference and not a copy, so the checks after the loop below see the records as they are
    // by then.
    const auto& calls = Backend().AudioCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Engine::AudioCall::Kind::Play);
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[1].clip, "Audio/Tap.wav");
    EXPECT_EQ(calls[1].volume, 0.5f);
    EXPECT_EQ(calls[2].kind, Engine::AudioCall::Kind::Stop);
    // A long run keeps counts and only the recent calls, so its memory does not grow.
    const std::size_t kept = Engine::HeadlessBackend::RecentAudioCallsKept;
    // The volume serves as a serial number, which shows afterwards which calls were kept.
    for (std::size_t i = 0; i < 2 * kept; ++i) source.PlayOneShot({"Audio/Tap.wav"}, static_cast<float>(i));
    EXPECT_EQ(calls.size(), kept);
    // The count includes calls whose records were dropped: three from above and twice the number
    // kept. Of those three, one was a one-shot, hence the 1 in the next check.
    EXPECT_EQ(Backend().AudioCallCount(), 3 + 2 * kept);
    EXPECT_EQ(Backend().AudioCallCount(Engine::AudioCall::Kind::OneShot), 1 + 2 * kept);
    EXPECT_EQ(calls.back().volume, static_cast<float>(2 * kept - 1));
    // The argument is a position in the full count, not an index into the kept records. Two before
    // the end gives the last two calls, with volumes 2 * kept - 2 and 2 * kept - 1.
    const auto since = Backend().AudioCallsSince(Backend().AudioCallCount() - 2);
    ASSERT_EQ(since.size(), 2u);
    EXPECT_EQ(since[0].volume, static_cast<float>(2 * kept - 2));
    // Asking from the very first call gives only as many as are still kept.
    EXPECT_EQ(Backend().AudioCallsSince(0).size(), kept);
    app->SetVSyncCount(0);
    app->SetTargetFrameRate(300);
    Frames(1);
    EXPECT_EQ(Backend().LastTargetFrameRate(), 300);
    EXPECT_EQ(Backend().LastVSyncCount(), 0);
    Engine::PixelImage image;
    EXPECT_FALSE(Backend().ReadPixels(image));
}
