/*
 * Writes files through a queue with one waiting slot, or directly in push() on the web build.
 * Otherwise mutex_ guards the slot, the flags and the results shared with the worker; wake_ tells
 * the worker of a job or the stop, and idle_ tells finish() that a write has ended.
 */
#include "engine/WriteQueue.hpp"

#include <utility>

namespace qv {

#ifdef __EMSCRIPTEN__

WriteQueue::~WriteQueue() = default;

void WriteQueue::push(const UserFolder& folder, const std::string& name, std::string line) {
    results_.push_back(folder.writeLine(name, line));
}

void WriteQueue::finish() {}

std::vector<FileWrite> WriteQueue::takeResults() {
    std::vector<FileWrite> out;
    out.swap(results_);
    return out;
}

#else

WriteQueue::~WriteQueue() {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stop_ = true;
    }
    wake_.notify_one();
    // The worker writes what is left before it stops.
    if (worker_.joinable()) worker_.join();
}

void WriteQueue::push(const UserFolder& folder, const std::string& name, std::string line) {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        pending_ = Job{folder, name, std::move(line)};
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

void WriteQueue::finish() {
    std::unique_lock<std::mutex> hold(mutex_);
    idle_.wait(hold, [this] { return !pending_ && !busy_; });
}

std::vector<FileWrite> WriteQueue::takeResults() {
    std::lock_guard<std::mutex> hold(mutex_);
    std::vector<FileWrite> out;
    out.swap(results_);
    return out;
}

void WriteQueue::work() {
    std::unique_lock<std::mutex> hold(mutex_);
    for (;;) {
        wake_.wait(hold, [this] { return stop_ || pending_; });
        if (!pending_) return;  // stopping, and nothing is left
        Job job = std::move(*pending_);
        pending_.reset();
        // The slot is empty already, so busy_ is what makes finish() wait for this write. The lock
        // is released during it, so that push() need not wait for the disk.
        busy_ = true;
        hold.unlock();
        FileWrite result = job.folder.writeLine(job.name, job.line);
        hold.lock();
        busy_ = false;
        results_.push_back(std::move(result));
        idle_.notify_all();
    }
}

#endif

}  // namespace qv
