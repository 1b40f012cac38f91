#pragma once
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneLoader.hpp"
#include "engine/SceneTree.hpp"
#include "engine/Services.hpp"

namespace qv {

// The frame loop, driven one frame per call (a desktop loop or a browser's
// animation frame), with input recording and replay.
class Engine {
public:
    Engine(Backend& backend, Console& console, const DataFolder& data, const SceneLoader& loader,
           TreeContext* context = nullptr);

    Services& services() { return services_; }
    SceneTree& tree() { return tree_; }
    // The frame the next runFrame() will run.
    int nextFrame() const { return tree_.frameNumber() + 1; }

    // Live input for the next frame. Ignored while a replay plays.
    void press(Vec2 at) { event(InputEvent::Kind::Press, at); }
    void release(Vec2 at) { event(InputEvent::Kind::Release, at); }
    void move(Vec2 at) { event(InputEvent::Kind::Move, at); }
    void upPress() { event(InputEvent::Kind::UpPress); }
    void upRelease() { event(InputEvent::Kind::UpRelease); }
    // The held direction from now on, each axis -1 to 1; (0, 0) lets go.
    void direction(Vec2 d) { event(InputEvent::Kind::Direction, d); }
    void accept() { event(InputEvent::Kind::Accept); }
    void back() { event(InputEvent::Kind::Back); }
    // One step of the keyboard focus: (-1, 0) left, (0, 1) down, ...
    void stepFocus(Vec2 by) { event(InputEvent::Kind::FocusStep, by); }
    // A key or pad button by name, for the buttons that answer to it.
    void hotkey(const std::string& name) { event(InputEvent::Kind::Hotkey, {}, name); }
    // The mouse wheel turned by `notches` (above 0 toward the player: down a page).
    void wheel(double notches) { event(InputEvent::Kind::Wheel, {0, notches}); }

    bool startRecording(const std::string& path);
    // Loads a recording; its events replace live input from then on. A bad
    // line is reported and skipped; a file that cannot be read is an error.
    static constexpr std::size_t MAX_REPLAY_BYTES = 512u << 20;
    bool loadReplay(const std::string& path);

    void runFrame();
    // Runs at the start of every frame, before the input is read (the game
    // reports on its background saves there).
    std::function<void()> onFrameStart;

private:
    void push(const InputEvent& e);
    void event(InputEvent::Kind kind, Vec2 at = {}, std::string key = {}) {
        InputEvent e;
        e.frame = nextFrame();
        e.kind = kind;
        e.at = at;
        e.key = std::move(key);
        push(e);
    }

    Services services_;
    SceneTree tree_;
    InputQueue input_;
    std::unique_ptr<std::ofstream> recording_;
    bool replaying_ = false;
};

}  // namespace qv
