#pragma once

#include "state/JsonSavedData.h"

#include <cstddef>
#include <filesystem>
#include <vector>

namespace Idle::Game {

// Copies of the save each game session started from, in "backups/" of the data folder as
// "GeneralSavedGame-session-<date>-<time>.json", so that a player can go back to an earlier
// session by hand. Only the newest MaxKept are kept; the other copies in that folder (losing
// games) and those in "damaged/" are never touched. Main thread only.
class SessionSnapshots final {
public:
    SessionSnapshots() = delete;

    static constexpr const char* Stem = "GeneralSavedGame-session";
    static constexpr std::size_t MaxKept = 10;

    // Keeps the document as the newest snapshot, unless the newest one already holds the same
    // game and progress (only its save stamp differing), then removes the snapshots beyond the
    // newest MaxKept. A document never saved (a new game) is not kept. Returns the snapshot that
    // holds the document, or an empty path (a notice says why when it could not be written).
    static std::filesystem::path Keep(const Data::JsonSavedData& document);

    // The snapshots in folder, oldest first (by the time and number in their names).
    [[nodiscard]] static std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

    // Removes the oldest snapshots in folder until keep are left; never the newest one.
    static void Rotate(const std::filesystem::path& folder, std::size_t keep);
};

} // namespace Idle::Game
