/*
 * Queues file writes for one thread, started by the first Write, which saves them through
 * WriteFileAtomically. _mutex guards the queue, flags and error but is released during the disk
 * write, so callers can queue more meanwhile. The destructor lets the queue drain before it joins.
 */
#include "engine/BackgroundWriter.h"

#include "engine/AtomicFile.h"

#include <exception>
#include <span>
#include <utility>

namespace Engine {

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void BackgroundWriter::Write(std::filesystem::path file, std::vector<std::uint8_t> bytes, unsigned mode) {
    {
        const std::lock_guard lock(_mutex);
        bool replaced = false;
        for (Job& job : _jobs) {
            if (job.file != file) continue;
            // The queued job keeps its place and takes the newer bytes, so the older ones are
            // never written.
            job.bytes = std::move(bytes);
            job.mode = mode;
            replaced = true;
            break;
        }
        if (!replaced) _jobs.push_back({std::move(file), std::move(bytes), mode});
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_one();
}

void BackgroundWriter::Finish() {
    std::unique_lock lock(_mutex);
    // _writing covers the job that has left _jobs but is not yet on disk.
    _idle.wait(lock, [this] { return _jobs.empty() && !_writing; });
}

std::string BackgroundWriter::TakeError() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_error, {});
}

void BackgroundWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
        if (_jobs.empty()) return; // stopping, and nothing is left to write
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        _writing = true;
        lock.unlock();
        std::string failure;
        try {
            WriteFileAtomically(job.file, std::span<const std::uint8_t>(job.bytes), job.mode);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        _writing = false;
        // The first failure is kept until TakeError collects it; later ones are dropped.
        if (!failure.empty() && _error.empty()) _error = std::move(failure);
        if (_jobs.empty()) _idle.notify_all();
    }
}

} // namespace Engine
