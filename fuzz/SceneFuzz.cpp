// Any bytes as a scene file, where the game keeps its scenes: loaded with
// the game's classes, entered with the game's state and texts, and played by
// the bot for a few hundred frames. Beside the real data the folder holds a
// few bad pieces for a scene to name: a map short of rows, a map at the size
// limit, and scene files whose instances multiply.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.hpp"
#include "game/Game.hpp"
#include "game/minigame/AutoPlayer.hpp"
#include "platform/headless/HeadlessBackend.hpp"

namespace {

// Few enough that CI's fixed number of runs stays within minutes; enough for
// the opening text, a walk and the first areas.
constexpr int FRAMES = 300;

std::string openMap(int cols, int rows, int solidRows) {
    std::string solid;
    for (int r = 0; r < solidRows; ++r) solid += (r ? ",\"" : "\"") + std::string(static_cast<std::size_t>(cols), '.') + "\"";
    return "{\"tile\":16,\"origin\":[0,0],\"size\":[" + std::to_string(cols) + "," + std::to_string(rows) +
           "],\"solid\":[" + solid + "],\"walls\":[],\"spots\":{}}";
}

const std::filesystem::path& data() {
    static const std::filesystem::path dir = [] {
        const auto& d = qv::fuzz::gameData();
        qv::fuzz::put(d / "Assets/Story/Maps/FuzzShort.json", openMap(10, 24, 4));
        qv::fuzz::put(d / "Assets/Story/Maps/FuzzHuge.json", openMap(4096, 4096, 0));
        qv::fuzz::put(d / "Assets/Story/Maps/FuzzWide.json", openMap(256, 256, 256));
        qv::fuzz::put(d / "Scenes/FuzzKit/W10.json", R"({"name":"Leaf","type":"Node"})");
        for (int level = 9; level >= 0; --level) {
            std::string children;
            for (int i = 0; i < 8; ++i) {
                children += std::string(i ? "," : "") + "{\"instance\":\"Scenes/FuzzKit/W" + std::to_string(level + 1) + "\"}";
            }
            qv::fuzz::put(d / ("Scenes/FuzzKit/W" + std::to_string(level) + ".json"),
                          "{\"name\":\"W\",\"type\":\"Node\",\"children\":[" + children + "]}");
        }
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto& dir = data();
    qv::fuzz::put(dir / "Scenes/Fuzz.json", std::string(reinterpret_cast<const char*>(bytes), size));
    // A fresh save each time: a new player.
    const auto saves = qv::fuzz::folder() / "saves";
    std::filesystem::remove_all(saves);
    qv::Console console;
    console.setEcho(false);
    qv::HeadlessBackend backend;
    qv::Game game(dir.string(), saves.string(), backend, console);
    if (!game.tree().openScene("Scenes/Fuzz")) return 0;
    qv::AutoPlayer bot;
    for (int f = 0; f < FRAMES && game.tree().scenePath() == "Scenes/Fuzz"; ++f) {
        bot.beforeFrame(game.engine(), game.state());
        game.engine().runFrame();
    }
    return 0;
}
