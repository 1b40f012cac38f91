#pragma once
#include <functional>
#include <string>
#include <vector>

namespace qv {

// Where the game's console lines go: stderr, and every listener (the trace,
// the test harness).
class Console {
public:
    using Sink = std::function<void(const std::string&)>;

    void print(const std::string& text);
    // Replaces every listener with this one.
    void setSink(Sink sink) {
        sinks_.clear();
        addSink(std::move(sink));
    }
    int addSink(Sink sink) {
        sinks_.push_back({nextId_, std::move(sink)});
        return nextId_++;
    }
    void removeSink(int id) { std::erase_if(sinks_, [id](const auto& s) { return s.first == id; }); }
    void setEcho(bool echo) { echo_ = echo; }

private:
    std::vector<std::pair<int, Sink>> sinks_;
    int nextId_ = 1;
    bool echo_ = true;
};

}  // namespace qv
