#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Idle::Files {

// Keeps text in a new file of folder (created when missing) named "<stem>-<local date>-<time>" and
// the extension, with "-2", "-3" ... added when that name is taken; returns the file. A file of the
// same stem and extension that already holds exactly this text is returned instead, so a copy that
// stays the same from start to start is kept once. Written atomically. Throws std::system_error or
// std::filesystem::filesystem_error when it cannot be kept.
std::filesystem::path KeepCopy(const std::filesystem::path& folder, std::string_view stem,
                               std::string_view extension, std::string_view text);

// A copy that must be kept before the stores it came from may be written again.
struct CopyToKeep {
    std::filesystem::path folder;
    std::string stem;
    std::string extension;
    std::string text;
};

// The copies that could not be kept yet. While any is held, the save front writes neither store,
// so the only remaining copy of a game is never replaced. Main thread only.
class HeldCopies final {
public:
    HeldCopies() = delete;

    // Holds a copy that could not be kept; false when that very copy is held already.
    static bool Hold(CopyToKeep copy);
    // Tries to keep every held copy; true when none is held any more.
    static bool TryKeepAll();
    // Keeps the copy, or holds it when it cannot be kept yet (why then says what failed): the file
    // kept, or an empty path. newlyHeld tells whether it was held now rather than before.
    static std::filesystem::path KeepOrHold(CopyToKeep copy, std::string& why, bool& newlyHeld);
    // Whether any copy is held.
    static bool Any();
    // Drops every held copy unkept (a new run, or a test starting over).
    static void Reset();
};

} // namespace Idle::Files
