// Any bytes as a replay: loading reports bad lines and never aborts, and the
// events it keeps play back.
#include <cstddef>
#include <cstdint>

#include "engine/Engine.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "platform/headless/HeadlessBackend.hpp"

// Writes the input as a replay file beside a small scene with one button, then opens the scene,
// loads the replay and runs four frames on the headless backend. Both files are overwritten on
// every run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = qv::fuzz::folder() / "replay";
    const auto file = dir / "input.jsonl";
    qv::fuzz::put(file, std::string(reinterpret_cast<const char*>(data), size));
    qv::fuzz::put(dir / "Scenes/Main.json", R"({"name": "Main", "type": "Node2D", "children": [
        {"name": "Layer", "type": "CanvasLayer", "children": [{"name": "Button", "type": "Button",
         "properties": {"position": [10, 10], "size": [40, 20]}}]}]})");
    qv::Console console;
    console.setEcho(false);
    const qv::DataFolder folder(dir);
    qv::SceneLoader loader(folder);
    qv::HeadlessBackend backend;
    qv::Engine engine(backend, console, folder, loader);
    qv::fuzz::check(engine.tree().openScene("Scenes/Main"));
    // Must return true whatever the bytes are: a load that gives up on bad content traps here.
    qv::fuzz::check(engine.loadReplay(file.string()));
    for (int i = 0; i < 4; ++i) engine.runFrame();
    return 0;
}
