/*
 * Gives a simulation its save folder and lets a signal end the run without skipping the cleanup.
 * The process id in a temporary folder's name ties it to its run, which lets a later run tell
 * leftovers from folders in use. The signal part shares a single flag between the handler and
 * StopRequested.
 */
#include "sim/DataFolder.h"

#include "engine/Preferences.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <signal.h>
#include <unistd.h>

namespace Idle::Sim {

namespace {

// A volatile sig_atomic_t is a type that a signal handler may write while the program reads it.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void OnStopSignal(int) {
    stopRequested = 1;
}

// The process id in a temporary folder's name ("idle-balance-<pid>-XXXXXX"), 0 when none.
long OwnerOf(const std::string& name) {
    const std::string prefix = DataFolder::TempPrefix;
    if (name.rfind(prefix, 0) != 0) return 0;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
    // The number must be followed by a dash, so "idle-balance-4711-ab12Cd" gives 4711, while
    // "idle-balance-old" gives 0 and is left alone.
    return end && *end == '-' && pid > 0 ? pid : 0;
}

bool Alive(long pid) {
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means that it does
    // but belongs to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

DataFolder::DataFolder() : _temporary(true) {
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    RemoveAbandoned(temp);
    std::string pattern = (temp / (TempPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkdtemp replaces the X's in the string itself, which afterwards holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder for the simulation");
    _path = pattern;
}

DataFolder::DataFolder(const std::filesystem::path& root, const std::string& name) : _path(root / name) {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) throw std::runtime_error("cannot make the data folder " + _path.string() + ": " + error.message());
    if (std::filesystem::exists(_path / Engine::Preferences::FileName))
        throw std::runtime_error(_path.string() + " already holds a saved game; name an empty folder, every "
                                                  "simulation starts from a new game");
}

DataFolder::~DataFolder() {
    if (!_temporary) return;
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

int DataFolder::RemoveAbandoned(const std::filesystem::path& temp) {
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(temp, error)) {
        const long pid = OwnerOf(entry.path().filename().string());
        if (pid == 0 || Alive(pid) || !entry.is_directory(error)) continue;
        std::error_code ignored;
        if (std::filesystem::remove_all(entry.path(), ignored) > 0) ++removed;
    }
    return removed;
}

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool StopRequested() {
    return stopRequested != 0;
}

} // namespace Idle::Sim
