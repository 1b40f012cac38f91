// Feeds arbitrary bytes to the loaders of outside input: the save file, a
// text table and a scene file. Build with clang: cmake -DQV_FUZZ=ON, then
//   build-fuzz/qv_fuzz_loaders -max_total_time=60 ../shared/corpus/json-test-suite/test_parsing
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/SceneLoader.hpp"
#include "game/Game.hpp"
#include "game/state/GlobalLifes.hpp"
#include "game/text/LanguageSupport.hpp"

namespace {

// Puts the same input in place of a save, a text table and a scene in turn, and runs the loader of
// each. The files lie in a temporary folder named after the process id, made on the first call and
// used again by later runs.
const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("qv-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d / "Assets/Texts/english");
        std::filesystem::create_directories(d / "Scenes");
        return d;
    }();
    return dir;
}

void put(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a loader opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto& dir = folder();
    qv::Console console;
    console.setEcho(false);

    // Each run starts without the file an earlier input may have left under this name.
    std::filesystem::remove(dir / qv::GlobalLifes::BROKEN_NAME);
    put(dir / qv::GlobalLifes::SAVE_NAME, bytes);
    {
        qv::GlobalLifes state(qv::UserFolder(dir), console);
        if (state.chapter < 0 || state.chapter > 7) __builtin_trap();
        state.saveData();
    }

    put(dir / "Assets/Texts/english/Level0.json", bytes);
    qv::DataFolder folderData(dir);
    qv::LanguageSupport texts(folderData, console);
    (void)texts.loadLanguage("english", "Level0")["npcCudoText1"];

    put(dir / "Scenes/Fuzz.json", bytes);
    qv::SceneLoader loader(folderData);
    // The game's classes must be registered before the load, so that a scene can name them.
    qv::registerGameClasses(loader);
    std::string error;
    (void)loader.load("Scenes/Fuzz", error);
    return 0;
}
