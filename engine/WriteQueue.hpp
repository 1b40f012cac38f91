#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Files.hpp"

#ifndef __EMSCRIPTEN__
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace qv {

// Writes whole-line files away from the frame: on a worker thread of its
// own, started with the first write. A push never waits for the disk. A
// write asked for while another is on its way waits as the newest one; a
// newer push replaces it before it has begun, so the file on disk always
// holds one whole line, old or new, and the last push lands last.
// The web build has no threads; there each write is done at once.
// Whatever is still pending when the queue ends is written first.
class WriteQueue {
public:
    WriteQueue() = default;
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;
    ~WriteQueue();

    // `line` becomes the file `name` of `folder` (UserFolder::writeLine).
    void push(const UserFolder& folder, const std::string& name, std::string line);
    // Waits until every write pushed so far is done.
    void finish();
    // How the writes done since the last call went, in their order. A write
    // replaced before it began has no result.
    std::vector<FileWrite> takeResults();

private:
    struct Job {
        UserFolder folder;
        std::string name;
        std::string line;
    };

    std::vector<FileWrite> results_;
#ifndef __EMSCRIPTEN__
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> pending_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
#endif
};

}  // namespace qv
