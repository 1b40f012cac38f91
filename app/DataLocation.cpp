/*
 * Tests a short list of folders derived from the program's own, which programDir() supplies; an
 * empty path means failure throughout.
 */
#include "app/DataLocation.hpp"

namespace qv {

namespace fs = std::filesystem;

std::vector<fs::path> DataLocation::candidates(const fs::path& programDir) const {
    // lexically_normal() folds the ".." as text: /usr/bin with ../share/quorvantel becomes
    // /usr/share/quorvantel.
    return {programDir / "data", (programDir / installedRelative_).lexically_normal()};
}

fs::path DataLocation::find(const fs::path& programDir) const {
    // Joined to an empty path, "data" would be looked up in the current directory.
    if (programDir.empty()) return {};
    for (const fs::path& folder : candidates(programDir)) {
        if (holdsData(folder)) return folder;
    }
    return {};
}

bool DataLocation::holdsData(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / "Scenes" / "GameMenue.json", ec);
}

fs::path DataLocation::programDir(const char* argv0) {
    std::error_code ec;
    // Linux names the program itself, links resolved.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.parent_path();
    if (argv0 == nullptr || *argv0 == '\0') return {};
    const fs::path given(argv0);
    if (!given.has_parent_path()) return {};  // found through PATH: unknown here
    const fs::path absolute = fs::absolute(given, ec);
    // If canonical() fails it returns an empty path, whose parent is empty too.
    return ec ? fs::path() : fs::canonical(absolute, ec).parent_path();
}

}  // namespace qv
