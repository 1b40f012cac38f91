#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace qv {

// A whole file read from outside: its bytes, or why there are none.
struct FileRead {
    // Denied: the file is there but may not be read (its permissions): not
    // broken, and not ours to replace.
    enum class Status { Ok, Missing, Denied, NotRegular, TooLarge, Failed };
    Status status = Status::Missing;
    std::string bytes;
    std::string reason;  // for a console line: "not a regular file", "Permission denied", ...

    bool ok() const { return status == Status::Ok; }
};

// Reads a regular file of at most maxBytes. Opens without blocking, so a FIFO
// or a device is refused instead of hanging the game.
FileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

// Data paths stay inside the data folder: relative, no "..", no empty or
// absolute steps, no backslashes or NUL bytes.
bool isSafeDataPath(const std::string& relative);

// The read-only data folder: whole-file reads and existence tests, by paths
// relative to its root ("Assets/Texts/english/HUD.json"). A path that would
// leave the folder is neither found nor read.
class DataFolder {
public:
    // The largest file the game reads from its data folder.
    static constexpr std::size_t MAX_FILE_BYTES = 64u << 20;

    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    bool exists(const std::string& relative) const;
    std::optional<std::string> read(const std::string& relative) const;
    FileRead readChecked(const std::string& relative, std::size_t maxBytes = MAX_FILE_BYTES) const;
    // The first `bytes` bytes (fewer when the file is shorter).
    std::optional<std::string> readPrefix(const std::string& relative, std::size_t bytes) const;
    // The file's place on disk; empty for a path that would leave the folder.
    std::filesystem::path resolve(const std::string& relative) const;
    // The same for a library that opens the file itself: empty unless it is
    // a regular file, so a FIFO never blocks the game in an open().
    std::filesystem::path regularFile(const std::string& relative) const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// How a write of the per-user folder went.
struct FileWrite {
    enum class Status { Written, NotSynced, Failed };
    Status status = Status::Failed;
    std::string reason;  // what failed, for a console line

    bool written() const { return status != Status::Failed; }
};

// A line in a temp file of its own, not yet in place. commit() syncs it,
// renames it over its file and syncs the folder: the slow part, which may
// run on another thread. Dropped without a commit, the temp file goes.
class StagedWrite {
public:
    StagedWrite() = default;
    StagedWrite(StagedWrite&& other) noexcept { *this = std::move(other); }
    StagedWrite& operator=(StagedWrite&& other) noexcept;
    StagedWrite(const StagedWrite&) = delete;
    StagedWrite& operator=(const StagedWrite&) = delete;
    ~StagedWrite();

    bool staged() const { return fd_ >= 0; }
    FileWrite commit();

private:
    friend class UserFolder;
    void drop();

    int fd_ = -1;
    std::string temp_;
    std::filesystem::path target_;
    std::filesystem::path folder_;
};

// Holds an exclusive lock on a folder for as long as it lives.
class FolderLock {
public:
    FolderLock() = default;
    explicit FolderLock(int fd) : fd_(fd) {}
    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool held() const { return fd_ >= 0; }
    // True while `file` is still the very file this lock holds: false once
    // it was deleted, or its folder deleted and made anew.
    bool holds(const std::filesystem::path& file) const;

private:
    int fd_ = -1;
};

// The per-user folder. Writes are atomic: the old file or the new one is on
// disk at every moment, never a half-written one.
class UserFolder {
public:
    enum class LockStatus { Locked, InUse, Unavailable };

    explicit UserFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // $XDG_DATA_HOME/<app>, else ~/.local/share/<app>, else ./<app>.
    static std::filesystem::path defaultRoot(const std::string& app);

    // Creates the folder; false with `reason` when it cannot be made.
    bool create(std::string& reason) const;
    // Locks the folder against a second game through the file `name` in it.
    // InUse: another process holds it. Unavailable: no lock could be taken
    // (the folder is missing, the file system has no locks), see `reason`.
    LockStatus lock(const std::string& name, FolderLock& into, std::string& reason) const;
    // Removes temp files that an interrupted write of `name` left behind.
    // Only safe while the folder is locked.
    void removeStaleTemps(const std::string& name) const;

    bool exists(const std::string& name) const;
    // The first line without its line feed; fails when the file is not a
    // regular file or its first line is longer than maxBytes.
    FileRead readLine(const std::string& name, std::size_t maxBytes) const;
    // Replaces the file with `line` and a line feed, through a temp file of
    // its own that is created exclusively (never through a link) and renamed
    // over the file. On failure the old file is untouched. The folder must
    // be there: a write never makes it (so never past its lock).
    FileWrite writeLine(const std::string& name, const std::string& line) const;
    // The first half of writeLine: the temp file, written, in `into`.
    // Written when it is staged; Failed (the old file untouched) otherwise.
    FileWrite stageLine(const std::string& name, const std::string& line, StagedWrite& into) const;
    // Renames without ever replacing an existing `to`: 0, or the errno
    // (EEXIST when `to` is taken).
    int renameNoReplace(const std::string& from, const std::string& to) const;
    std::filesystem::path pathOf(const std::string& name) const { return root_ / name; }
    const std::filesystem::path& root() const { return root_; }

    static constexpr const char* TEMP_SUFFIX = ".tmp-";

private:
    std::filesystem::path root_;
};

}  // namespace qv
