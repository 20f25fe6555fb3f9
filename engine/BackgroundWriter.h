#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

// Replaces files whole (WriteFileAtomically) on a thread of its own, so that the flush to the disk
// never stalls a frame. Writes keep their order; a write queued while an older one of the same
// file still waits replaces it, as only the newest bytes matter. Call it from one thread.
class BackgroundWriter final {
public:
    BackgroundWriter() = default;
    // Carries out every queued write before it goes.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Queues the bytes for the file, created with mode (less the umask).
    void Write(std::filesystem::path file, std::vector<std::uint8_t> bytes, unsigned mode);
    // Waits until every queued write is done.
    void Finish();
    // Why the first write that failed since the last call failed; empty when none did.
    [[nodiscard]] std::string TakeError();

private:
    struct Job {
        std::filesystem::path file;
        std::vector<std::uint8_t> bytes;
        unsigned mode = 0666;
    };

    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _jobs;
    std::string _error;
    bool _writing = false;
    bool _stop = false;
    std::thread _thread; // last: starts when the first write comes, after the fields it uses
};

} // namespace Engine
