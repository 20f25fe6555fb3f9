#include "tests/e2e/GameProcess.h"

#include "tests/state/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What the sound device received: the peak of the 16-bit samples and how many were not silent.
struct Heard {
    std::size_t samples = 0;
    std::size_t loud = 0;
    int peak = 0;
};

// Runs the window on the dummy video driver and SDL's disk audio driver, which writes every mixed
// sample to a file as a sound card would play it (in real time), with the music and sound
// switches stored beforehand.
class DiskAudio : public ::testing::Test {
protected:
    Heard Run(bool music, bool sound, const std::string& script) {
        const auto data = temp.Path() / "data";
        std::filesystem::create_directories(data);
        temp.Write("data/prefs.json", "{\"Music\": " + std::to_string(music ? 1 : 0) +
                                          ", \"Sound\": " + std::to_string(sound ? 1 : 0) + "}");
        const auto input = temp.Write("run.input", script + "quit\n");
        const auto output = temp.Path() / "audio.raw";
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        const int code = GameProcess::Run(
            {"--data-dir", data.string(), "--offline", "--seed", "5", "--input", input.string()},
            temp.Path() / "errors.txt");
        EXPECT_EQ(code, 0) << ReadText(temp.Path() / "errors.txt");
        const std::string bytes = ReadText(output);
        Heard heard;
        heard.samples = bytes.size() / 2;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            std::int16_t sample = 0;
            std::memcpy(&sample, bytes.data() + i, 2);
            const int level = std::abs(static_cast<int>(sample));
            heard.peak = std::max(heard.peak, level);
            heard.loud += level > 8 ? 1 : 0;
        }
        return heard;
    }

    // Waits for the game scene, then taps the enemy in the middle of the field every frame.
    static std::string Taps(int count) {
        std::string script = "wait 2\n";
        for (int i = 0; i < count; ++i) script += "tap 270 515\n";
        return script + "wait 0.3\n";
    }

    TempFolder temp;
};

TEST_F(DiskAudio, TapsAreHeardWithSoundOnWithoutClippingAndNotWithSoundOff) {
    const Heard on = Run(false, true, Taps(200));
    ASSERT_GT(on.samples, 44100u); // about a second of stereo sound at least
    EXPECT_GT(on.loud, 2000u);
    EXPECT_LT(on.peak, 32000); // a tap every other frame stays clear of full scale
    const Heard off = Run(false, false, Taps(200));
    ASSERT_GT(off.samples, 44100u);
    EXPECT_EQ(off.loud, 0u);
}

TEST_F(DiskAudio, TheMusicIsHeardWhenOnAndNotWhenOff) {
    const Heard on = Run(true, false, "wait 3.5\n");
    ASSERT_GT(on.samples, 44100u);
    EXPECT_GT(on.loud, 44100u);
    const Heard off = Run(false, false, "wait 3.5\n");
    ASSERT_GT(off.samples, 44100u);
    EXPECT_EQ(off.loud, 0u);
}

} // namespace
