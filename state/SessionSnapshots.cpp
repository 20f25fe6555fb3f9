/*
 * Writes a save document into the backup folder as a named copy and trims the older copies. Keep
 * drives the work: it serialises the document, asks List for the newest copy, compares progress
 * with it, writes through Files::KeepCopy and then calls Rotate. SortKey decides which names count
 * as snapshots, so comparison and deletion pass over the other files in the folder. Nothing is
 * remembered between calls; the folder is listed afresh.
 */
#include "state/SessionSnapshots.h"

#include "engine/AtomicFile.h"
#include "state/KeptCopies.h"
#include "state/SaveDocument.h"
#include "state/SaveNotices.h"
#include "state/SavedGame.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>

namespace Idle::Game {
namespace {

constexpr std::string_view Extension = ".json";
constexpr std::size_t MaxSnapshotBytes = 16 * 1024 * 1024;

// Empty text does not count as digits, so a name ending in a bare "-" is refused. The cast is
// needed because isdigit is undefined for negative char values.
bool Digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// "<stem>-YYYYMMDD-HHMMSS[-N].json" as (stamp, N); none for any other name.
std::optional<std::tuple<std::string, int>> SortKey(const std::string& name) {
    const std::string prefix = std::string(SessionSnapshots::Stem) + "-";
    // The prefix ends in "-" and the extension starts with ".", so the two cannot overlap and both
    // removals below stay within the name.
    if (!name.starts_with(prefix) || !name.ends_with(Extension)) return std::nullopt;
    std::string_view rest(name);
    rest.remove_prefix(prefix.size());
    rest.remove_suffix(Extension.size());
    // Fifteen characters are eight digits, a dash and six digits. The length is tested first,
    // which keeps rest[8] and both substr calls in range. Only the shape is checked, not whether
    // the date exists.
    if (rest.size() < 15 || rest[8] != '-' || !Digits(rest.substr(0, 8)) || !Digits(rest.substr(9, 6)))
        return std::nullopt;
    const std::string stamp(rest.substr(0, 15));
    rest.remove_prefix(15);
    // A name without a suffix counts as number 1, so it sorts before "-2" of the same second.
    if (rest.empty()) return std::tuple(stamp, 1);
    // At most a dash and five digits pass, so std::stoi sees no more than 99999 and cannot
    // overflow.
    if (rest.front() != '-' || !Digits(rest.substr(1)) || rest.size() > 6) return std::nullopt;
    return std::tuple(stamp, std::stoi(std::string(rest.substr(1))));
}

// Compares progress text rather than file bytes, since the save stamp differs between otherwise
// equal saves. A file that gives no bytes or does not parse counts as different.
bool SameProgress(const std::filesystem::path& snapshot, const std::string& unstamped) {
    try {
        const auto bytes = Engine::ReadWholeFile(snapshot, MaxSnapshotBytes);
        if (!bytes) return false;
        const auto kept = Data::FromJsonText<Data::JsonSavedData>(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        return kept && SavedGame::ProgressText(*kept) == unstamped;
    } catch (const std::exception&) {
        return false; // unreadable: a new snapshot is wanted all the more
    }
}

} // namespace

std::filesystem::path SessionSnapshots::Keep(const Data::JsonSavedData& document) {
    if (document.DateSaved == 0) return {};
    const std::filesystem::path folder = SavedGame::BackupFolder();
    std::string text;
    try {
        text = Data::ToJsonText(document);
        const auto kept = List(folder);
        // Only the newest copy is compared: progress equal to an older one still gets a new file.
        if (!kept.empty() && SameProgress(kept.back(), SavedGame::ProgressText(document))) return kept.back();
        const auto file = Files::KeepCopy(folder, Stem, Extension, text);
        // Rotation comes after the write, so the new copy counts towards the limit: ten old ones
        // plus this make eleven, and one goes. When the write throws, this is skipped and the old
        // copies stay.
        Rotate(folder, MaxKept);
        return file;
    } catch (const std::exception& error) {
        SaveNotices::Report("the backup of this session's starting save could not be written in " +
                                folder.string() + " (" + error.what() + ")",
                            {SaveNoticeKey::SessionBackupFailed});
        return {};
    }
}

// Ordered by when each copy was written, which the file system stamps with the machine's real time:
// names stamped by a run whose clock ran ahead (a headless run's virtual one) must not sort as
// newest and make the rotation delete a real session's copy. The name breaks ties.
std::vector<std::filesystem::path> SessionSnapshots::List(const std::filesystem::path& folder) {
    using Key = std::tuple<std::filesystem::file_time_type, std::string, int>;
    std::vector<std::pair<Key, std::filesystem::path>> found;
    std::error_code ec;
    // With the error_code forms a missing folder gives an empty list instead of an exception. Each
    // increment sets ec anew, so a failed is_regular_file skips just that entry.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto key = SortKey(it->path().filename().string());
        if (!key) continue;
        std::error_code timeError;
        const auto written = it->last_write_time(timeError);
        // A copy whose write time cannot be read sorts as the oldest and is the first to be
        // rotated out. The number is compared as an int, so 10 follows 9.
        found.emplace_back(Key{timeError ? std::filesystem::file_time_type::min() : written, std::get<0>(*key),
                               std::get<1>(*key)},
                           it->path());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> files;
    for (auto& entry : found) files.push_back(std::move(entry.second));
    return files;
}

void SessionSnapshots::Rotate(const std::filesystem::path& folder, std::size_t keep) {
    const auto files = List(folder);
    const std::size_t kept = std::max<std::size_t>(keep, 1);
    if (files.size() <= kept) return;
    std::error_code ec;
    // With twelve files and ten to keep, indexes 0 and 1 are removed. A failed removal is ignored
    // and the loop goes on to the next file.
    for (std::size_t i = 0; i + kept < files.size(); ++i) std::filesystem::remove(files[i], ec);
}

} // namespace Idle::Game
