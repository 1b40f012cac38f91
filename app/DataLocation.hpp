#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace qv {

// Where the read-only data folder is when no --data names it: beside the
// program (a build tree: build/quorvantel and build/data) or where an install
// put it relative to the program (bin/quorvantel and share/quorvantel), so an
// installed game runs from any folder.
class DataLocation {
public:
    // `installedRelative`: the data folder as seen from the program's folder
    // once installed ("../share/quorvantel").
    explicit DataLocation(std::string installedRelative) : installedRelative_(std::move(installedRelative)) {}

    // The folders tried, in order, for a program in `programDir`.
    std::vector<std::filesystem::path> candidates(const std::filesystem::path& programDir) const;
    // The first candidate that holds the game's data; empty when none does.
    std::filesystem::path find(const std::filesystem::path& programDir) const;
    // A folder holds the game's data when its first scene is there.
    static bool holdsData(const std::filesystem::path& folder);
    // The folder of the running program; empty when it cannot be told.
    static std::filesystem::path programDir(const char* argv0);

private:
    std::string installedRelative_;
};

}  // namespace qv
