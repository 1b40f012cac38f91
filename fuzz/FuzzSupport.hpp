#pragma once
// Shared by the fuzz targets: a folder of this process and quiet output.
#include <unistd.h>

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
    return dir;
}

inline void put(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A fault the sanitizers would not see: stop with a crash report.
inline void check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace qv::fuzz
