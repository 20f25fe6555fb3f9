#include "engine/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace Engine {
namespace {

Preferences* installedStore = nullptr;

bool IsStorableInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    const auto v = value.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// Writes all of text to fd; false on any short or failed write.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; failure here is harmless for correctness, so it is ignored.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file is JSON text: refuse what it cannot hold rather than fail every later Save.
void RequireText(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
    } catch (const nlohmann::json::exception&) {
        throw std::invalid_argument(
            "preferences keep UTF-8 text only, not " +
            nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

} // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    RequireText(key);
    _values[key] = value;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    RequireText(key);
    RequireText(value);
    _values[key] = value;
}

bool Preferences::HasKey(const std::string& key) const {
    return _values.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    _values.erase(key);
}

void Preferences::DeleteAll() {
    _values = nlohmann::json::object();
}

bool Preferences::Save() {
    _lastError.clear();
    const std::filesystem::path folder = _file.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        _lastError = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    // The temporary file sits beside the real one so that the rename stays on one file system.
    const std::filesystem::path temporary = _file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        _lastError = ErrnoText("cannot create", temporary);
        return false;
    }
    std::string text;
    try {
        text = _values.dump(1, '\t') + "\n";
    } catch (const nlohmann::json::exception& e) { // cannot happen after the checks; kept as a guard
        ::close(fd);
        std::filesystem::remove(temporary, ec);
        _lastError = std::string("cannot write the preferences as JSON: ") + e.what();
        return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!written) _lastError = ErrnoText("cannot write", temporary);
    if (::close(fd) != 0 && written) _lastError = ErrnoText("cannot close", temporary);
    if (!_lastError.empty() || ::rename(temporary.c_str(), _file.c_str()) != 0) {
        if (_lastError.empty()) _lastError = ErrnoText("cannot replace", _file);
        std::filesystem::remove(temporary, ec);
        return false;
    }
    SyncFolder(folder);
    return true;
}

void Preferences::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(_file, ec)) return;
    std::ifstream in(_file, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        KeepDamagedCopy("cannot read " + _file.string());
        return;
    }
    const auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        KeepDamagedCopy(_file.string() + " is not a JSON object");
        return;
    }
    bool allKept = true;
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_string() || IsStorableInt(value)) {
            _values[key] = value;
        } else {
            allKept = false;
        }
    }
    // Keep the readable entries, and the whole original beside them for whoever wants the rest.
    if (!allKept) KeepDamagedCopy(_file.string() + " holds values that are neither integers nor strings");
}

void Preferences::KeepDamagedCopy(const std::string& reason) {
    _lastError = reason;
    for (int n = 0; n < 1000; ++n) {
        std::string name = _file.string() + ".damaged";
        if (n > 0) name.append(".").append(std::to_string(n));
        std::filesystem::path copy = name;
        std::error_code ec;
        if (std::filesystem::exists(copy, ec) || ec) continue;
        if (::rename(_file.c_str(), copy.c_str()) == 0) {
            _damagedCopy = std::move(copy);
            return;
        }
        break;
    }
    _lastError += "; it could not be moved aside";
}

Preferences& Preferences::Current() {
    if (!installedStore) throw std::logic_error("no preferences store is installed");
    return *installedStore;
}

Preferences* Preferences::Install(Preferences* store) {
    Preferences* previous = installedStore;
    installedStore = store;
    return previous;
}

std::filesystem::path DefaultDataFolder() {
    // XDG asks for relative values to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "idle-asteroids";
    }
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home && *home ? home : ".";
    return base / ".local" / "share" / "idle-asteroids";
}

} // namespace Engine
