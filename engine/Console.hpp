#pragma once
#include <functional>
#include <string>
#include <vector>

namespace qv {

// Where the game's console lines go. The default writes to stderr; the
// harness and the trace listen in through the sink.
class Console {
public:
    using Sink = std::function<void(const std::string&)>;

    void print(const std::string& text);
    void setSink(Sink sink) { sink_ = std::move(sink); }
    void setEcho(bool echo) { echo_ = echo; }

private:
    Sink sink_;
    bool echo_ = true;
};

}  // namespace qv
