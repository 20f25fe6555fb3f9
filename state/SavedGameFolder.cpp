/*
 * Keeps saved games as files in one folder, each guarded by its own lock file. TryLock checks the
 * name and hands out the lock; Load and Store build their paths from the name inside it and do not
 * check it again. Load reads the metadata, then the bytes file of the version it names, while
 * Store writes them in the opposite order. Store must be told the version the metadata names now,
 * as Load returned it, to tell current bytes from stray ones.
 */
#include "state/SavedGameFolder.h"

#include "engine/AtomicFile.h"
#include "filesafety/RegularFile.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <system_error>

namespace VeskoLibrary::GPS {
namespace {

using std::chrono::milliseconds;
constexpr std::size_t MaxMetadataBytes = 64 * 1024;
constexpr std::size_t MaxNameLength = 100;

// The ranges are plain ASCII, so the locale plays no part. "/" is not among them, so a name cannot
// lead out of the folder; ".." passes, but each path adds a suffix to it, as in "...lock".
bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::int64_t MillisecondsSinceEpoch(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<milliseconds>(time.time_since_epoch()).count();
}

} // namespace

std::vector<std::uint8_t> SavedGameFolder::MetadataText(const SavedGameMetadata& metadata) {
    const nlohmann::ordered_json json = {
        {"name", metadata.name},
        {"version", metadata.version},
        {"totalTimePlayedMs", metadata.totalTimePlayed.count()},
        {"description", metadata.description},
        {"lastModifiedMs", MillisecondsSinceEpoch(metadata.lastModified)},
    };
    // dump throws on a string that is not valid UTF-8; Store calls this inside Guarded, so the
    // failure surfaces as SavedGameFolderError.
    const std::string text = json.dump(2) + "\n";
    return {text.begin(), text.end()};
}

namespace {

[[noreturn]] void Damaged(const std::filesystem::path& file, const std::string& reason) {
    throw SavedGameFolderError("saved game " + file.string() + ": " + reason);
}

const nlohmann::json& Member(const nlohmann::json& json, const char* key, const std::filesystem::path& file) {
    const auto found = json.find(key);
    if (found == json.end()) Damaged(file, std::string("field \"") + key + "\" is missing");
    return *found;
}

std::int64_t Integer(const nlohmann::json& json, const char* key, const std::filesystem::path& file) {
    const auto& value = Member(json, key, file);
    if (!value.is_number_integer()) Damaged(file, std::string("field \"") + key + "\" must be an integer");
    // The parser holds non-negative whole numbers as unsigned, so 9223372036854775808 arrives
    // intact and would turn negative in the conversion below. Negative numbers are held as signed
    // and skip this test.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
        Damaged(file, std::string("field \"") + key + "\" is out of range");
    return value.get<std::int64_t>();
}

std::int64_t NonNegative(const nlohmann::json& json, const char* key, const std::filesystem::path& file) {
    const auto number = Integer(json, key, file);
    if (number < 0) Damaged(file, std::string("field \"") + key + "\" must not be negative");
    return number;
}

std::string Text(const nlohmann::json& json, const char* key, const std::filesystem::path& file) {
    const auto& value = Member(json, key, file);
    if (!value.is_string()) Damaged(file, std::string("field \"") + key + "\" must be a string");
    return value.get<std::string>();
}

// A stamp beyond what the clock can hold would overflow on conversion.
std::chrono::system_clock::time_point Timestamp(std::int64_t sinceEpochMs,
                                                const std::filesystem::path& file) {
    using Clock = std::chrono::system_clock;
    // The cast rounds toward zero: a nanosecond clock's maximum of 9223372036854775807 becomes
    // 9223372036854 ms, which still fits when converted back.
    const auto limit = std::chrono::duration_cast<milliseconds>(Clock::duration::max()).count();
    if (sinceEpochMs > limit || sinceEpochMs < -limit)
        Damaged(file, "field \"lastModifiedMs\" is out of range");
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(milliseconds(sinceEpochMs)));
}

} // namespace

SavedGameMetadata SavedGameFolder::ReadMetadata(const std::vector<std::uint8_t>& bytes, std::string_view name,
                                                const std::filesystem::path& file) {
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) Damaged(file, "is not a JSON object");
    SavedGameMetadata metadata;
    metadata.name = Text(json, "name", file);
    // A metadata file copied or renamed from another game stops here, before its version is used
    // to pick a bytes file.
    if (metadata.name != name) Damaged(file, "names another saved game");
    metadata.version = static_cast<std::uint64_t>(NonNegative(json, "version", file));
    metadata.totalTimePlayed = milliseconds(NonNegative(json, "totalTimePlayedMs", file));
    metadata.description = Text(json, "description", file);
    metadata.lastModified = Timestamp(Integer(json, "lastModifiedMs", file), file);
    return metadata;
}

namespace {

template <class Action>
auto Guarded(const std::filesystem::path& file, Action action) {
    try {
        return action();
    } catch (const SavedGameFolderError&) {
        // SavedGameFolderError is itself a std::exception, so it has to be caught first; the
        // handler below would put a second "saved game" prefix on its message.
        throw;
    } catch (const std::exception& error) {
        Damaged(file, error.what());
    }
}

} // namespace

// The -1 left in other keeps its destructor from closing the descriptor and so dropping the hold
// just handed over. TryLock relies on this when it returns its local lock as an optional.
SavedGameLock::SavedGameLock(SavedGameLock&& other) noexcept
    : _name(std::move(other._name)), _fd(std::exchange(other._fd, -1)) {}

SavedGameLock::~SavedGameLock() {
    if (_fd >= 0) ::close(_fd); // closing the last descriptor releases the flock
}

bool SavedGameFolder::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > MaxNameLength) return false;
    for (const char c : name) {
        if (!IsNameCharacter(c)) return false;
    }
    return true;
}

void SavedGameFolder::Prepare() const {
    std::error_code error;
    std::filesystem::create_directories(_root, error);
    if (error) throw SavedGameFolderError("cannot create " + _root.string() + ": " + error.message());
    // The process id keeps two processes that start together from removing each other's probe. An
    // existing folder passes create_directories, so only this write shows that files can be made
    // in it.
    const auto probe = _root / (".probe-" + std::to_string(::getpid()));
    Guarded(probe, [&] {
        Engine::WriteFileAtomically(probe, {});
        std::filesystem::remove(probe);
        return 0;
    });
}

std::optional<SavedGameLock> SavedGameFolder::TryLock(std::string_view name) const {
    if (!IsValidName(name)) throw std::invalid_argument("invalid saved game name");
    const auto path = LockPath(name);
    // A FIFO or a link in the lock's place is refused, never waited on.
    int fd = -1;
    try {
        fd = FileSafety::OpenRegularForWriting(path, FileSafety::WriteMode::Append).Release();
    } catch (const std::system_error& error) {
        Damaged(path, error.code().message());
    }
    // The lock owns fd before flock is tried, so the busy and error exits below close it too.
    SavedGameLock lock(std::string(name), fd);
    // A flock belongs to the open file, not to the process, and each call opens the file anew, so
    // a second TryLock in the same process also finds the game busy. The file stays after release,
    // but without a flock it blocks nobody.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EWOULDBLOCK || errno == EINTR) return std::nullopt;
    Damaged(path, std::generic_category().message(errno));
}

std::optional<StoredGame> SavedGameFolder::Load(const SavedGameLock& lock) const {
    const auto metadataPath = MetadataPath(lock.Name());
    const auto metadataBytes =
        Guarded(metadataPath, [&] { return Engine::ReadWholeFile(metadataPath, MaxMetadataBytes); });
    // No metadata means no game, even when bytes files lie in the folder; a later Store moves
    // those aside. Metadata without its bytes file is an error instead.
    if (!metadataBytes) return std::nullopt;
    StoredGame game;
    game.metadata = ReadMetadata(*metadataBytes, lock.Name(), metadataPath);
    const auto dataPath = DataPath(lock.Name(), game.metadata.version);
    auto bytes = Guarded(dataPath, [&] { return Engine::ReadWholeFile(dataPath, MaxDataBytes); });
    if (!bytes) Damaged(dataPath, "is missing");
    game.bytes = std::move(*bytes);
    return game;
}

namespace {

// The version of a bytes file "<name>.<version>.data", or none for other files.
std::optional<std::uint64_t> BytesVersion(const std::string& file, std::string_view name) {
    const std::string prefix = std::string(name) + ".";
    if (!file.starts_with(prefix) || !file.ends_with(".data")) return std::nullopt;
    // For game "a", "a.7.data" gives "7". With "a.data" the length wraps to a huge number and
    // substr gives "data"; "a.1.5.data", version 5 of game "a.1", gives "1.5". The digit test
    // turns both away.
    const std::string digits = file.substr(prefix.size(), file.size() - prefix.size() - 5);
    // Nineteen digits stay below 2^64, about 1.8 x 10^19, so stoull cannot overflow.
    if (digits.empty() || digits.size() > 19 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoull(digits);
}

// A name in folder that nothing holds yet: the file's own, else with "-2", "-3" ... before ".data".
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& file) {
    // Cuts off ".data", which BytesVersion has already found at the end. If "a.7.data" is taken,
    // "a.7-2.data" is tried next.
    const std::string stem = file.substr(0, file.size() - 5);
    for (int n = 1; n < 10'000; ++n) {
        const auto candidate = folder / (n == 1 ? file : stem + "-" + std::to_string(n) + ".data");
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return candidate;
    }
    throw std::system_error(std::make_error_code(std::errc::file_exists), "no free name in " + folder.string());
}

} // namespace

std::vector<std::filesystem::path> SavedGameFolder::KeepUnnamedBytes(std::string_view name,
                                                                     std::optional<std::uint64_t> namedVersion) const {
    std::vector<std::filesystem::path> kept;
    const auto damaged = _root / "damaged";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(_root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        const auto version = BytesVersion(file, name);
        // Without a namedVersion the comparison is never true, so each bytes file of the game met
        // here is moved. The scan does not enter subfolders, so copies already in "damaged" stay
        // put.
        if (!version || version == namedVersion) continue;
        Guarded(it->path(), [&] {
            std::filesystem::create_directories(damaged);
            const auto target = FreeName(damaged, file);
            std::filesystem::rename(it->path(), target); // same folder tree: never half a copy
            kept.push_back(target);
            return 0;
        });
    }
    return kept;
}

std::vector<std::filesystem::path> SavedGameFolder::Store(const SavedGameLock& lock, const StoredGame& game,
                                                          std::optional<std::uint64_t> replacedVersion) const {
    if (game.metadata.name != lock.Name()) throw std::logic_error("stored game does not match its lock");
    // This must come before the write: with version 7 named and 8 being stored, a stray "a.8.data"
    // would otherwise be overwritten. An empty replacedVersion moves the current bytes away too,
    // so it fits only a game without metadata.
    auto kept = KeepUnnamedBytes(lock.Name(), replacedVersion);
    const auto dataPath = DataPath(lock.Name(), game.metadata.version);
    const auto metadataPath = MetadataPath(lock.Name());
    Guarded(dataPath, [&] {
        Engine::WriteFileAtomically(dataPath, game.bytes);
        return 0;
    });
    // This write is the commit. When a new version is stored and this fails, the old metadata
    // still names the old bytes, and the next Store moves the unnamed new ones to "damaged".
    Guarded(metadataPath, [&] {
        Engine::WriteFileAtomically(metadataPath, MetadataText(game.metadata));
        return 0;
    });
    // When the same version is stored again, the old path is the file just written, so it must
    // stay.
    if (replacedVersion && *replacedVersion != game.metadata.version) {
        std::error_code ignored; // a leftover old bytes file is harmless: nothing names it
        std::filesystem::remove(DataPath(lock.Name(), *replacedVersion), ignored);
    }
    return kept;
}

std::filesystem::path SavedGameFolder::MetadataPath(std::string_view name) const {
    return _root / (std::string(name) + ".meta.json");
}

std::filesystem::path SavedGameFolder::DataPath(std::string_view name, std::uint64_t version) const {
    // BytesVersion takes this form apart again, so the two must change together.
    return _root / (std::string(name) + "." + std::to_string(version) + ".data");
}

std::filesystem::path SavedGameFolder::LockPath(std::string_view name) const {
    return _root / (std::string(name) + ".lock");
}

} // namespace VeskoLibrary::GPS
