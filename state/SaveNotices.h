#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Idle::Game {

// What the save storage has to tell the player: a copy kept aside, the copy chosen at start, saves
// held back, a cloud copy that cannot be written. Each notice goes to the sink at once (standard
// error in the game) and stays listed for the screen. Main thread only.
class SaveNotices final {
public:
    SaveNotices() = delete;

    using Sink = std::function<void(const std::string&)>;

    // Records a notice (the full message, and a short line for the screen) and hands the message
    // to the sink.
    static void Report(const std::string& message, const std::string& screenLine);
    // The same, with the screen line also as a localisation key whose "{0}" stands for argument;
    // the screen shows it in the current language.
    static void Report(const std::string& message, const std::string& screenLine, const std::string& key,
                       const std::string& argument);
    // The localisation key and argument of each screen line (empty keys for lines without one).
    struct LineKey {
        std::string key;
        std::string argument;
    };
    static const std::vector<LineKey>& ScreenLineKeys();
    // Every message since the last Clear, oldest first.
    static const std::vector<std::string>& All();
    // Their short lines for the screen, in the same order.
    static const std::vector<std::string>& ScreenLines();
    // Forgets the notices (a new run) and the sink's messages already sent stay sent.
    static void Clear();
    // Where notices go as they come (nullptr: nowhere); returns the previous sink.
    static Sink SetSink(Sink sink);
    // Changes with every Report and SetLasting, so a display can tell that it has something new.
    static unsigned Generation();

    // A state that lasts until it is replaced or cleared (saving held), as the localisation key of
    // its screen line; empty for none. The screen shows it for as long as it lasts.
    static void SetLasting(const std::string& key);
    [[nodiscard]] static const std::string& LastingKey();
};

} // namespace Idle::Game
