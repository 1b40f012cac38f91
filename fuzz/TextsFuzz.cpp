// Any bytes as a text table: the load never crashes, and every text it gives
// can be laid out as a label would.
#include <cstddef>
#include <cstdint>

#include "engine/Ui.hpp"
#include "engine/Utf8.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "game/text/LanguageSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = qv::fuzz::folder() / "texts";
    qv::fuzz::put(dir / "Assets/Texts/english/Level0.json", std::string(reinterpret_cast<const char*>(data), size));
    qv::Console console;
    console.setEcho(false);
    const qv::DataFolder folder(dir);
    qv::LanguageSupport texts(folder, console);
    const qv::TextTable table = texts.loadLanguage("english", "Level0");
    (void)table["npcCudoText1"];
    for (const auto& [key, text] : table.entries()) {
        qv::Label label;
        label.text = text;
        label.autowrap = true;
        label.size = {136, 0};
        qv::fuzz::check(label.characterCount() == qv::decodeUtf8(text).size());
        (void)label.lines();
    }
    return 0;
}
