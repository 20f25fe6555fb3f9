#include "state/KeptCopies.h"

#include "engine/AtomicFile.h"
#include "engine/WallClock.h"
#include "state/SavedGame.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Idle::Files {
namespace {

// "20240101-120000": sorts by time and needs no characters that file systems refuse.
std::string TimeStamp(Engine::DateTime now) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    return text;
}

// The stem limited to characters that cannot leave the folder or hide the file.
std::string SafeStem(std::string_view stem) {
    std::string safe;
    for (const char c : stem) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_';
        safe += plain ? c : '_';
    }
    return safe.empty() ? "copy" : safe;
}

// An earlier copy of the same stem and extension holding exactly text, or an empty path.
std::filesystem::path SameCopy(const std::filesystem::path& folder, const std::string& base,
                               std::string_view extension, std::string_view text) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The stamp follows the stem: "GeneralSavedGame-2024..." is not "GeneralSavedGame-cloud-2024...".
        const bool stamped =
            name.size() > base.size() + 1 && name[base.size() + 1] >= '0' && name[base.size() + 1] <= '9';
        if (!name.starts_with(base + "-") || !stamped || !name.ends_with(extension)) continue;
        std::optional<std::vector<std::uint8_t>> bytes;
        try {
            bytes = Engine::ReadWholeFile(it->path(), text.size());
        } catch (const std::exception&) {
            continue; // another size or not a file: not the same copy
        }
        if (bytes && std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()) == text)
            return it->path();
    }
    return {};
}

std::vector<CopyToKeep>& Held() {
    static std::vector<CopyToKeep> held;
    return held;
}

} // namespace

std::filesystem::path KeepCopy(const std::filesystem::path& folder, std::string_view stem,
                               std::string_view extension, std::string_view text) {
    std::filesystem::create_directories(folder);
    const std::string safeStem = SafeStem(stem);
    if (auto same = SameCopy(folder, safeStem, extension, text); !same.empty()) return same;
    std::string base = safeStem;
    // Named by the game's clock but never later than the real time: a headless run's virtual clock
    // may run hours ahead (--step), and copies named in the future would sort after real ones.
    const Engine::WallClock& clock = Engine::WallClock::Current();
    base.append("-").append(TimeStamp(clock.FromFileTime(Game::SavedGame::StampNow())));
    for (int n = 1; n < 10'000; ++n) {
        std::string name = base;
        if (n > 1) name.append("-").append(std::to_string(n));
        name.append(extension);
        const auto file = folder / name;
        if (std::filesystem::exists(file)) continue;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        Engine::WriteFileAtomically(file, std::span<const std::uint8_t>(bytes, text.size()));
        return file;
    }
    throw std::system_error(std::make_error_code(std::errc::file_exists),
                            "no free name in " + folder.string());
}

bool HeldCopies::Hold(CopyToKeep copy) {
    for (const CopyToKeep& held : Held()) {
        if (held.folder == copy.folder && held.stem == copy.stem && held.extension == copy.extension &&
            held.text == copy.text)
            return false;
    }
    Held().push_back(std::move(copy));
    return true;
}

std::filesystem::path HeldCopies::KeepOrHold(CopyToKeep copy, std::string& why, bool& newlyHeld) {
    newlyHeld = false;
    try {
        return KeepCopy(copy.folder, copy.stem, copy.extension, copy.text);
    } catch (const std::exception& error) {
        why = error.what();
        newlyHeld = Hold(std::move(copy));
        return {};
    }
}

bool HeldCopies::TryKeepAll() {
    auto& held = Held();
    while (!held.empty()) {
        const CopyToKeep& copy = held.front();
        try {
            KeepCopy(copy.folder, copy.stem, copy.extension, copy.text);
        } catch (const std::exception&) {
            return false;
        }
        held.erase(held.begin());
    }
    return true;
}

bool HeldCopies::Any() {
    return !Held().empty();
}

void HeldCopies::Reset() {
    Held().clear();
}

} // namespace Idle::Files
