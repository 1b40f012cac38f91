#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

class Node;

// A notification argument as the trace shows it (a node by its name).
using TraceArg = std::variant<long long, bool, double, std::string>;
inline TraceArg traceValue(int v) { return static_cast<long long>(v); }
inline TraceArg traceValue(long v) { return static_cast<long long>(v); }
inline TraceArg traceValue(bool v) { return v; }
inline TraceArg traceValue(double v) { return v; }
inline TraceArg traceValue(const std::string& v) { return v; }
TraceArg traceValue(const Node* node);
inline TraceArg traceValue(Node* node) { return traceValue(static_cast<const Node*>(node)); }

// Reports every notification sent, while anyone listens to the trace.
bool tracing(const Node* sender);
void traceSignal(const Node* sender, const std::string& name, const std::vector<TraceArg>& args);

// A named notification with typed arguments. Receivers are held by a weak
// token, so a freed receiver is skipped and dropped; a freed sender takes its
// signals with it.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal(Node* owner, std::string name) : owner_(owner), name_(std::move(name)) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    const std::string& name() const { return name_; }

    // `receiver` may be null for a connection that lives as long as the signal.
    int connect(const Node* receiver, Handler handler);
    void disconnect(int id) {
        for (auto& c : connections_) {
            if (c.id == id) c.handler = nullptr;
        }
        prune();
    }
    std::size_t connectionCount() {
        prune();
        return connections_.size();
    }

    void emit(Args... args) {
        if (tracing(owner_)) traceSignal(owner_, name_, {traceValue(args)...});
        // Handlers may connect or disconnect while we run: walk a snapshot.
        const auto snapshot = connections_;
        for (const auto& c : snapshot) {
            if (!c.handler || (c.hasReceiver && c.receiver.expired())) continue;
            if (!isConnected(c.id)) continue;
            c.handler(args...);
        }
        prune();
    }

private:
    struct Connection {
        int id;
        bool hasReceiver;
        std::weak_ptr<void> receiver;
        Handler handler;
    };

    bool isConnected(int id) const {
        for (const auto& c : connections_) {
            if (c.id == id) return static_cast<bool>(c.handler);
        }
        return false;
    }
    void prune() {
        std::erase_if(connections_, [](const Connection& c) {
            return !c.handler || (c.hasReceiver && c.receiver.expired());
        });
    }

    Node* owner_;
    std::string name_;
    std::vector<Connection> connections_;
    int nextId_ = 1;
};

}  // namespace qv
