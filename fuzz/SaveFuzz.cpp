// Any bytes as the save file: loading never crashes, the state stays in
// range, and what the next save writes loads back the same.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.hpp"
#include "game/state/GlobalLifes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using qv::GlobalLifes;
    const auto dir = qv::fuzz::folder() / "save";
    std::filesystem::remove_all(dir);
    qv::fuzz::put(dir / GlobalLifes::SAVE_NAME, std::string(reinterpret_cast<const char*>(data), size));
    qv::Console console;
    console.setEcho(false);
    int chapter = 0;
    std::string language;
    qv::Decisions decisions{};
    {
        GlobalLifes state(qv::UserFolder(dir), console);
        qv::fuzz::check(state.chapter >= 0 && state.chapter <= 7);
        qv::fuzz::check(GlobalLifes::isPlainName(state.language));
        state.saveData();
        chapter = state.chapter;
        language = state.language;
        decisions = state.decisions;
    }
    GlobalLifes again(qv::UserFolder(dir), console);
    qv::fuzz::check(again.chapter == chapter && again.language == language && again.decisions == decisions);
    return 0;
}
