#pragma once

#include <filesystem>
#include <string>

namespace Idle::Sim {

// The folder a simulated game keeps its save in. Given by the user (--data-dir), it is kept after
// the run, so that the last save can be looked at; otherwise it is a temporary folder that goes
// with the run. A temporary folder is named after the process that made it, so that one left by a
// killed run is found and removed by the next run.
class DataFolder final {
public:
    // A temporary folder; first removes those of runs that no longer live.
    DataFolder();
    // The folder `root`/`name`, made if missing; refused (std::runtime_error) when it already
    // holds a saved game, since every simulation starts from a new game.
    DataFolder(const std::filesystem::path& root, const std::string& name);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

    // Removes the temporary folders whose run no longer lives; returns how many.
    static int RemoveAbandoned(const std::filesystem::path& temp);

    // The prefix of temporary folders' names.
    static constexpr const char* TempPrefix = "idle-balance-";

private:
    std::filesystem::path _path;
    bool _temporary = false;
};

// Lets SIGINT, SIGTERM and SIGHUP end a run cleanly: the handler only raises a flag that the
// simulation checks between rounds, so that its temporary folder is still removed.
void CatchStopSignals();
[[nodiscard]] bool StopRequested();

} // namespace Idle::Sim
