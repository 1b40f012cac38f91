#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Console.hpp"

namespace qv::test {

// A fresh folder under the system temp dir, removed with the object.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("qv-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The raw 16-bit samples that SDL's disk audio driver wrote to `file`.
inline std::vector<std::int16_t> readSamples(const std::filesystem::path& file) {
    const std::string bytes = readFile(file);
    std::vector<std::int16_t> s(bytes.size() / 2);
    std::memcpy(s.data(), bytes.data(), s.size() * 2);
    return s;
}

// The loudest of samples [from, to) of `s`.
inline double peakOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::fabs(static_cast<double>(s[i])));
    return peak;
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// The JSON files fed to every loader of outside input: the repository's own
// (tests/corpus/json, which must be there) and the shared parsing corpus
// where it lies beside the repository. `y_*` must parse, `n_*` must be
// refused, `i_*` may go either way.
inline std::vector<std::filesystem::path> jsonCorpus() {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path own = std::filesystem::path(QV_SOURCE_DIR) / "tests/corpus/json";
    const std::filesystem::path shared = std::filesystem::path(QV_SOURCE_DIR) / "../shared/corpus/json-test-suite/test_parsing";
    for (const auto& folder : {own, shared}) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) continue;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            if (e.path().extension() == ".json") files.push_back(e.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A console that records its lines instead of printing them.
struct CapturedConsole {
    Console console;
    std::vector<std::string> lines;
    CapturedConsole() {
        console.setEcho(false);
        console.setSink([this](const std::string& line) { lines.push_back(line); });
    }
    bool saw(const std::string& part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace qv::test
