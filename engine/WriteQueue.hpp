#pragma once
#include <deque>
#include <vector>

#include "engine/Files.hpp"

#ifndef __EMSCRIPTEN__
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace qv {

// Commits staged writes one after another, in the order they came, away from
// the frame: on a worker thread of its own, started with the first write.
// The web build has no threads; there each write is committed at once.
// Whatever is still pending when the queue ends is committed first.
class WriteQueue {
public:
    WriteQueue() = default;
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;
    ~WriteQueue();

    void push(StagedWrite write);
    // Waits until every write pushed so far is committed.
    void finish();
    // How the writes committed since the last call went, in their order.
    std::vector<FileWrite> takeResults();

private:
    std::vector<FileWrite> results_;
#ifndef __EMSCRIPTEN__
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<StagedWrite> pending_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
#endif
};

}  // namespace qv
