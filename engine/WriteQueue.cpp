#include "engine/WriteQueue.hpp"

namespace qv {

#ifdef __EMSCRIPTEN__

WriteQueue::~WriteQueue() = default;

void WriteQueue::push(StagedWrite write) { results_.push_back(write.commit()); }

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
        stop_ = true;
    }
    wake_.notify_one();
    // The worker commits what is left before it stops.
    if (worker_.joinable()) worker_.join();
}

void WriteQueue::push(StagedWrite write) {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        pending_.push_back(std::move(write));
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

void WriteQueue::finish() {
    std::unique_lock<std::mutex> hold(mutex_);
    idle_.wait(hold, [this] { return pending_.empty() && !busy_; });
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
        wake_.wait(hold, [this] { return stop_ || !pending_.empty(); });
        if (pending_.empty()) return;  // stopping, and nothing is left
        StagedWrite write = std::move(pending_.front());
        pending_.pop_front();
        busy_ = true;
        hold.unlock();
        FileWrite result = write.commit();
        hold.lock();
        busy_ = false;
        results_.push_back(std::move(result));
        idle_.notify_all();
    }
}

#endif

}  // namespace qv
