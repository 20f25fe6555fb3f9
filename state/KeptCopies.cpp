#include "state/KeptCopies.h"

#include "engine/AtomicFile.h"
#include "engine/WallClock.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <system_error>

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

} // namespace

std::filesystem::path KeepCopy(const std::filesystem::path& folder, std::string_view stem,
                               std::string_view extension, std::string_view text) {
    std::filesystem::create_directories(folder);
    std::string base = SafeStem(stem);
    base.append("-").append(TimeStamp(Engine::WallClock::Current().Now()));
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

} // namespace Idle::Files
