// Any bytes as a scene file: the loader never crashes, and a scene it
// accepts with the engine's own types runs its first frames.
#include <cstddef>
#include <cstdint>

#include "engine/Engine.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "game/Game.hpp"
#include "platform/headless/HeadlessBackend.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = qv::fuzz::folder() / "scene";
    qv::fuzz::put(dir / "Scenes/Fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
    qv::Console console;
    console.setEcho(false);
    const qv::DataFolder folder(dir);

    // With the game's classes registered, as the game loads it.
    qv::SceneLoader gameLoader(folder);
    qv::registerGameClasses(gameLoader);
    std::string error;
    (void)gameLoader.load("Scenes/Fuzz", error);

    qv::SceneLoader loader(folder);
    qv::HeadlessBackend backend;
    qv::Engine engine(backend, console, folder, loader);
    if (engine.tree().openScene("Scenes/Fuzz")) {
        for (int i = 0; i < 3; ++i) engine.runFrame();
    }
    return 0;
}
