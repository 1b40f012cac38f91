#pragma once
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Console.hpp"
#include "engine/Files.hpp"
#include "engine/Math.hpp"

namespace qv {

// What a platform does for the game: sound, music, vibration. The headless
// platform does nothing; the desktop plays and rumbles.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void playSound(const std::string& name, const std::string& file) = 0;
    virtual void setMusic(const std::string& file) = 0;
    virtual void startMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void vibrate(int ms) = 0;
    // How loud the music and the sound effects play, each 0 to 100 percent
    // of their full level.
    virtual void setVolumes(int musicPercent, int effectsPercent) = 0;
};

// One event a line, each with its frame: the trace file and the harness read
// the same stream.
class Trace {
public:
    using Listener = std::function<void(const nlohmann::json&)>;

    void record(int frame, const std::string& type, nlohmann::json fields);
    bool openFile(const std::string& path);
    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    bool active() const { return file_ != nullptr || !listeners_.empty(); }

private:
    std::unique_ptr<std::ofstream> file_;
    std::vector<Listener> listeners_;
};

// The input of one frame.
struct InputState {
    bool tabPressed = false;  // "ScreenTab" just pressed in this frame
    bool tabHeld = false;
    bool upPressed = false;
    bool upHeld = false;
    Vec2 pointer;  // screen pixels of the 144 x 320 view
    // A held direction (arrow keys, WASD, a stick): each axis -1 to 1, y
    // downward; (0, 0) when nothing is held.
    Vec2 direction;
    // Keys and gamepad. Accept (Enter, Space, pad A) taps: on the button that
    // has the keyboard focus when one is shown, else where the pointer is.
    // Back (Escape, pad B) presses the close button of what is on top. A
    // step (arrows, d-pad, stick) walks the focus: -1, 0 or 1 on each axis.
    bool acceptPressed = false;
    bool backPressed = false;
    Vec2 focusStep;
    bool pointerUsed = false;  // pressed or moved in this frame: the focus hides
    // A key or pad button that a button may answer to ("M", "Pad Y"); the
    // last one of the frame.
    std::string hotkey;
    // Notches the wheel turned in this frame, above 0 toward the player.
    double wheel = 0;

    bool justPressed(const std::string& action) const;
    bool held(const std::string& action) const;
};

// One raw input event as recorded and replayed.
struct InputEvent {
    enum class Kind { Press, Release, Move, UpPress, UpRelease, Direction, Accept, Back, FocusStep, Hotkey, Wheel };
    int frame = 0;
    Kind kind = Kind::Move;
    Vec2 at;  // the pointer, or the held direction
    std::string key;  // Hotkey: the key's name

    nlohmann::json toJson() const;
    // False with `error` saying what is wrong with the line.
    static bool fromJson(const nlohmann::json& j, InputEvent& out, std::string& error);
    static bool fromJson(const nlohmann::json& j, InputEvent& out) {
        std::string ignored;
        return fromJson(j, out, ignored);
    }
};

// Folds the raw events of a frame into its input state.
class InputQueue {
public:
    void push(const InputEvent& e) { pending_.push_back(e); }
    // The state for `frame`, from every event pushed for it (or earlier).
    InputState next(int frame);
    const InputState& current() const { return state_; }

private:
    std::vector<InputEvent> pending_;
    std::size_t head_ = 0;  // pending_ before it is used up
    InputState state_;
};

// The one random source of a run. Its own arithmetic, so a seed gives the
// same draws with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    double real(double lo, double hi) {
        const double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
        return lo + (hi - lo) * unit;
    }

private:
    std::mt19937_64 engine_;
};

// Everything the nodes reach through the tree.
class Services {
public:
    Services(Backend& backend, Console& console, const DataFolder& data);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    Backend& backend() { return *backend_; }
    Console& console() { return console_; }
    const DataFolder& data() const { return data_; }
    Trace& trace() { return trace_; }
    Random& random() { return random_; }
    const InputState& input() const { return input_; }
    void setInput(const InputState& in) { input_ = in; }
    int frame() const { return frame_; }
    void setFrame(int f) { frame_ = f; }

    void playSound(const std::string& name, const std::string& file);
    void setMusic(const std::string& file);
    void startMusic();
    void stopMusic();
    // Does nothing while vibration is switched off.
    void vibrate(int ms);
    void allowVibration(bool on) { vibrationOn_ = on; }
    // Passed on (and traced) only when they change.
    void setVolumes(int musicPercent, int effectsPercent);
    void print(const std::string& text) { console_.print(text); }
    void traceSignal(const std::string& node, const std::string& name, nlohmann::json args);
    void traceEvent(const std::string& type, nlohmann::json fields);

private:
    Backend* backend_;
    Console& console_;
    const DataFolder& data_;
    Trace trace_;
    Random random_;
    InputState input_;
    int frame_ = 0;
    int consoleSink_ = 0;
    bool vibrationOn_ = true;
    int musicVolume_ = -1;
    int effectsVolume_ = -1;
};

}  // namespace qv
