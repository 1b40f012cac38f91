#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace qv {

// The read-only data folder: whole-file reads and existence tests, by paths
// relative to its root ("Assets/Texts/english/HUD.json").
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    bool exists(const std::string& relative) const;
    std::optional<std::string> read(const std::string& relative) const;
    // The first `bytes` bytes (fewer when the file is shorter).
    std::optional<std::string> readPrefix(const std::string& relative, std::size_t bytes) const;
    std::filesystem::path resolve(const std::string& relative) const { return root_ / relative; }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// The per-user folder. Writes are atomic: the old file or the new one is on
// disk at every moment, never a half-written one.
class UserFolder {
public:
    explicit UserFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // $XDG_DATA_HOME/<app>, else ~/.local/share/<app>, else ./<app>.
    static std::filesystem::path defaultRoot(const std::string& app);

    bool exists(const std::string& name) const;
    // The first line without its line feed; nothing when the file cannot be
    // read or its first line is longer than maxBytes.
    std::optional<std::string> readLine(const std::string& name, std::size_t maxBytes) const;
    // Replaces the file with `line` and a line feed; false when that failed
    // (the old file is then untouched).
    bool writeLine(const std::string& name, const std::string& line) const;
    bool rename(const std::string& from, const std::string& to) const;
    std::filesystem::path pathOf(const std::string& name) const { return root_ / name; }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace qv
