#pragma once

namespace Idle::Game::UI {

// The player's comfort switches for the kill's camera shake and screen flash, kept in the
// preferences as the audio switches are: "Shake" and "Flash", 1 on, 0 off, any other value on; a
// switch never stored reads as on.
class ComfortSettings final {
public:
    ComfortSettings() = delete;

    static constexpr const char* ShakeKey = "Shake";
    static constexpr const char* FlashKey = "Flash";

    [[nodiscard]] static bool Shake() { return Read(ShakeKey); }
    [[nodiscard]] static bool Flash() { return Read(FlashKey); }
    // Written to disk at once, so that a crash later keeps the player's choice.
    static void SetShake(bool on) { Write(ShakeKey, on); }
    static void SetFlash(bool on) { Write(FlashKey, on); }

private:
    [[nodiscard]] static bool Read(const char* key);
    static void Write(const char* key, bool on);
};

} // namespace Idle::Game::UI
