#pragma once
// Shared by the fuzz targets: a folder of this process and quiet output.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace qv::fuzz {

inline const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        // In memory where there is such a folder: the save's syncs cost
        // nothing there, so a run takes microseconds instead of a disk flush.
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                          : std::filesystem::temp_directory_path();
        auto d = base / ("qv-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    // Gone when the run ends (a crash leaves it). Registered once the path
    // is made, so it runs before the path is destroyed.
    static const bool cleaned = [] {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        });
        return true;
    }();
    (void)cleaned;
    return dir;
}

inline void put(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The game's data folder as the build made it: beside the fuzz target, as
// it lies beside the game, or where QV_FUZZ_DATA says.
inline std::filesystem::path builtData() {
    if (const char* dir = std::getenv("QV_FUZZ_DATA")) return dir;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto data = exe.parent_path() / "data";
    if (ec || !std::filesystem::is_directory(data / "Scenes", ec)) {
        std::fprintf(stderr, "no data folder beside the fuzz target (%s): build it, or set QV_FUZZ_DATA\n",
                     data.c_str());
        std::exit(1);
    }
    return data;
}

// A copy of the game's data folder of this process, for a target that adds
// files of its own to it.
inline const std::filesystem::path& gameData() {
    static const std::filesystem::path dir = [] {
        const auto d = folder() / "data";
        std::filesystem::remove_all(d);
        std::filesystem::copy(builtData(), d, std::filesystem::copy_options::recursive);
        return d;
    }();
    return dir;
}

// A fault the sanitizers would not see: stop with a crash report.
inline void check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace qv::fuzz
