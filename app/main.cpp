#include <cstdio>
#include <string>

#include "engine/Console.hpp"
#include "engine/Files.hpp"
#include "game/state/GlobalLifes.hpp"
#include "game/text/LanguageSupport.hpp"

int main(int argc, char** argv) {
    std::string dataDir = QV_DEFAULT_DATA_DIR;
    std::string saveDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (arg == "--save-dir" && i + 1 < argc) {
            saveDir = argv[++i];
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", arg.c_str());
            return 2;
        }
    }
    qv::Console console;
    const qv::DataFolder data(dataDir);
    qv::UserFolder user(saveDir.empty() ? qv::UserFolder::defaultRoot("quorvantel") : std::filesystem::path(saveDir));
    qv::GlobalLifes state(user, console);
    qv::LanguageSupport texts(data, console);
    std::printf("chapter %d, language %s\n", state.chapter, state.language.c_str());
    return 0;
}
