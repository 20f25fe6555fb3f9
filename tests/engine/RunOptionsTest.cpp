/*
 * Parses command lines given as lists of strings and checks the resulting options, or the exact
 * text of the UsageError for a bad list. The help text is checked with a made-up game, to show
 * that its names come from the caller.
 */
#include "engine/RunOptions.h"

#include <gtest/gtest.h>

using Engine::RunOptions;
using Engine::UsageError;

TEST(RunOptions, DefaultsAndEveryOption) {
    const RunOptions plain = RunOptions::Parse({});
    EXPECT_FALSE(plain.headless);
    EXPECT_EQ(plain.width, 540);
    EXPECT_EQ(plain.height, 960);
    EXPECT_DOUBLE_EQ(plain.step, 1.0 / 60);
    // The seed is optional: without --seed it is empty, which differs from a seed of 0.
    EXPECT_FALSE(plain.seed);

    // All options go in one call, so a value taken by the wrong option would shift the rest.
    // --version and --help do not end the parsing: both flags are set.
    const RunOptions all = RunOptions::Parse(
        {"--headless",    "--frames", "12",     "--seconds",    "2.5",     "--data-dir", "/tmp/d",
         "--content-dir", "c",        "--size", "720x1280",     "--seed",  "99",         "--step",
         "0.02",          "--input",  "s.txt",  "--screenshot", "out.png", "--version",  "--help"});
    EXPECT_TRUE(all.headless);
    EXPECT_EQ(all.frames, 12u);
    EXPECT_EQ(all.seconds, 2.5);
    EXPECT_EQ(all.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(all.contentDir, std::filesystem::path("c"));
    EXPECT_EQ(all.width, 720);
    EXPECT_EQ(all.height, 1280);
    EXPECT_EQ(all.seed, 99u);
    EXPECT_EQ(all.step, 0.02);
    EXPECT_EQ(all.inputScript, std::filesystem::path("s.txt"));
    EXPECT_EQ(all.screenshot, std::filesystem::path("out.png"));
    EXPECT_TRUE(all.version);
    EXPECT_TRUE(all.help);
}

TEST(RunOptions, BadArgumentsAreRefusedWithAReason) {
    // A following "--headless" is not swallowed as a value, yet "-3" is taken as one and then
    // refused as a number. "nan" fails the test for above 0, while 1e9 and 1e-300 pass it and fail
    // the range. The very long seed shows that the message quotes only the start of a value.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value, not the option '--headless'"},
        {{"--seed", std::string(100000, '7') + "x"},
         "--seed needs a whole number of 0 or more, not "
         "'7777777777777777777777777777777777777777...'"},
        {{"--frames", "-3"}, "--frames needs a whole number of 0 or more, not '-3'"},
        {{"--seconds", "0"}, "--seconds needs a number of seconds above 0, not '0'"},
        {{"--step", "nan"}, "--step needs a number of seconds above 0, not 'nan'"},
        {{"--step", "1e9"}, "--step needs a number of seconds from 0.000001 to 3600, not '1e9'"},
        {{"--step", "1e-300"}, "--step needs a number of seconds from 0.000001 to 3600, not '1e-300'"},
        {{"--size", "540"}, "--size needs WIDTHxHEIGHT in pixels, not '540'"},
        {{"--size", "0x960"}, "--size needs WIDTHxHEIGHT in pixels, not '0x960'"},
        {{"--seed", "12ab"}, "--seed needs a whole number of 0 or more, not '12ab'"},
        {{"--window"}, "unknown option '--window' (see --help)"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
    };
    for (const auto& c : cases) {
        // The message is compared in the handler, which needs the exception object. Another
        // exception type is not caught here and fails the test.
        try {
            (void)RunOptions::Parse(c.args);
            // front() needs at least one argument, which each row above has.
            ADD_FAILURE() << "accepted " << c.args.front();
        } catch (const UsageError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(RunOptions, HelpNamesTheGameItIsGiven) {
    const std::string usage = RunOptions::Usage({"some-game", "Some Game", "1.2.3", "some-folder"});
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // text begins with the line.
    EXPECT_EQ(usage.rfind("Usage: some-game [options]\n", 0), 0u) << usage;
    EXPECT_NE(usage.find("$XDG_DATA_HOME/some-folder"), std::string::npos) << usage;
    // The name of a particular game must not be fixed in the engine's help text.
    EXPECT_EQ(usage.find("idle-asteroids"), std::string::npos) << usage;
}
