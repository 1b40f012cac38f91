/*
 * Reads and writes files through POSIX descriptors and reports what went wrong as a status with a
 * reason. Reads go through readOpened, which takes regular files only and stops at a byte limit;
 * the data folder checks the text of the path before that. A write fills a temp file, syncs it,
 * renames it over the target and syncs the folder, in that order, with StagedWrite carrying the
 * open file between the two halves. In StagedWrite and FolderLock a descriptor of -1 means empty,
 * and a move leaves the source that way so that one object closes it.
 */
#include "engine/Files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace qv {

namespace fs = std::filesystem;

namespace {

std::string errnoText(int error) { return std::strerror(error); }

// Opens a file for reading only when it is a regular file, without blocking
// on a FIFO. -1 with `result` saying why otherwise.
int openRegular(const fs::path& file, FileRead& result) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer before its type could be tested.
    // O_NOCTTY keeps a terminal device from becoming the controlling terminal.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        result.status = error == ENOENT || error == ENOTDIR ? FileRead::Status::Missing
                        : error == EACCES || error == EPERM    ? FileRead::Status::Denied
                                                               : FileRead::Status::Failed;
        result.reason = errnoText(error);
        return -1;
    }
    struct stat info {};
    // Tests the open descriptor, not the path, so the file judged here is the one that gets read
    // even if the name changes meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = FileRead::Status::NotRegular;
        result.reason = "not a regular file";
        return -1;
    }
    // Regular files never block; reads then behave as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Reads up to `limit` bytes; stops early at `stopAt` when it is not -1.
// False on a read error.
bool readUpTo(int fd, std::size_t limit, int stopAt, std::string& out) {
    char chunk[4096];
    while (out.size() < limit) {
        // With a limit of 5000, a long file is read as at most 4096 bytes and then at most 904, so
        // `out` never passes the limit.
        const std::size_t want = std::min(sizeof chunk, limit - out.size());
        const ssize_t n = ::read(fd, chunk, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        const std::size_t got = static_cast<std::size_t>(n);
        if (stopAt >= 0) {
            // The stop byte is kept and the rest of the chunk is discarded: for "ab\ncd" the
            // offset is 2 and 3 bytes are appended.
            if (const void* at = std::memchr(chunk, stopAt, got)) {
                out.append(chunk, static_cast<std::size_t>(static_cast<const char*>(at) - chunk) + 1);
                return true;
            }
        }
        out.append(chunk, got);
    }
    return true;
}

// write() may take only part of the bytes, so the loop goes on from `done` until all are out. A
// signal before anything was written just repeats the call.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a rename in the folder durable; the error text when that failed.
std::string syncFolder(const fs::path& folder) {
#ifdef __EMSCRIPTEN__
    // In the browser the folder lives in memory: this writes it out to the
    // page's persistent storage (platform/web/pre.js), where a rename is
    // stored whole or not at all.
    EM_ASM({ if (Module.qvFlush) Module.qvFlush(); });
    static_cast<void>(folder);
    return {};
#else
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return errnoText(errno);
    const int rc = ::fsync(dir);
    // Saved before the close, which may overwrite errno.
    const int error = errno;
    ::close(dir);
    return rc == 0 ? std::string() : errnoText(error);
#endif
}

// Opens `file` if it is a regular file and reads up to `limit` bytes (up to
// and with `stop`, when it is not -1). Ok unless opening or reading failed;
// the callers judge the size.
FileRead readOpened(const fs::path& file, std::size_t limit, int stop) {
    FileRead result;
    const int fd = openRegular(file, result);
    if (fd < 0) return result;
    const bool read = readUpTo(fd, limit, stop, result.bytes);
    const int error = errno;
    ::close(fd);
    if (!read) {
        result.status = FileRead::Status::Failed;
        result.reason = errnoText(error);
        // A read that failed midway leaves partial bytes; they are cleared so that a failed result
        // carries none.
        result.bytes.clear();
        return result;
    }
    result.status = FileRead::Status::Ok;
    return result;
}

}  // namespace

FileRead readRegularFile(const fs::path& file, std::size_t maxBytes) {
    // One byte more than allowed tells a file that is too large.
    FileRead result = readOpened(file, maxBytes + 1, -1);
    // With maxBytes 10, a file of 10 bytes passes, while a longer one yields 11 bytes and is
    // refused without being read to its end.
    if (result.status == FileRead::Status::Ok && result.bytes.size() > maxBytes) {
        result.status = FileRead::Status::TooLarge;
        result.reason = "larger than " + std::to_string(maxBytes) + " bytes";
        result.bytes.clear();
    }
    return result;
}

// Judges the text alone, without touching the disk, by cutting it at each slash and testing every
// step.
bool isSafeDataPath(const std::string& relative) {
    if (relative.empty() || relative.front() == '/') return false;
    if (relative.find('\\') != std::string::npos || relative.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    // The `<=` gives a trailing slash one more, empty step: for "a/" the second round starts at 2,
    // the size, and is refused. For "a/b" `start` ends at 4 and the loop stops.
    while (start <= relative.size()) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        const std::string step = relative.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

bool DataFolder::exists(const std::string& relative) const {
    if (!isSafeDataPath(relative)) return false;
    std::error_code ec;
    return fs::is_regular_file(root_ / relative, ec);
}

fs::path DataFolder::resolve(const std::string& relative) const {
    return isSafeDataPath(relative) ? root_ / relative : fs::path();
}

fs::path DataFolder::regularFile(const std::string& relative) const {
    return exists(relative) ? root_ / relative : fs::path();
}

FileRead DataFolder::readChecked(const std::string& relative, std::size_t maxBytes) const {
    if (!isSafeDataPath(relative)) {
        FileRead refused;
        refused.status = FileRead::Status::Failed;
        refused.reason = "the path leaves the data folder";
        return refused;
    }
    return readRegularFile(root_ / relative, maxBytes);
}

std::optional<std::string> DataFolder::read(const std::string& relative) const {
    // Uses the default size limit; a refused path, a missing file and one too large all become
    // nullopt. Callers that need the reason use readChecked.
    FileRead r = readChecked(relative);
    if (!r.ok()) return std::nullopt;
    return std::move(r.bytes);
}

std::optional<std::string> DataFolder::readPrefix(const std::string& relative, std::size_t bytes) const {
    if (!isSafeDataPath(relative)) return std::nullopt;
    // No size test follows, so a longer file is cut at `bytes` instead of being refused.
    FileRead r = readOpened(root_ / relative, bytes, -1);
    if (!r.ok()) return std::nullopt;
    return std::move(r.bytes);
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // Closing the descriptor held so far gives up its lock before the new one is taken over.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::holds(const fs::path& file) const {
    if (fd_ < 0) return false;
    struct stat held {}, named {};
    // Device and inode together identify a file. lstat looks at the name itself, so a symbolic
    // link put in its place does not count as the held file.
    if (::fstat(fd_, &held) != 0 || ::lstat(file.c_str(), &named) != 0) return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

fs::path UserFolder::defaultRoot(const std::string& app) {
    // A relative or empty XDG_DATA_HOME is passed over, and so is an empty HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return fs::path(xdg) / app;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / app;
    }
    return fs::path(app);
}

bool UserFolder::create(std::string& reason) const {
    std::error_code ec;
    fs::create_directories(root_, ec);
    // Success is judged by whether the folder is there now, so one that already existed counts
    // too.
    if (fs::is_directory(root_)) return true;
    reason = ec ? ec.message() : "a file of that name is in the way";
    return false;
}

UserFolder::LockStatus UserFolder::lock(const std::string& name, FolderLock& into, std::string& reason) const {
    const fs::path file = root_ / name;
    // The file is only something to hold a lock on: it is created when absent and its content is
    // never read. O_NOFOLLOW makes a symbolic link at the name fail the open.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        reason = file.string() + ": " + errnoText(errno);
        return LockStatus::Unavailable;
    }
    // LOCK_NB returns at once instead of waiting for the holder. The lock belongs to this open of
    // the file, so a second call while the first lock is held gives InUse even within one process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return LockStatus::InUse;
        reason = file.string() + ": " + errnoText(error);
        return LockStatus::Unavailable;
    }
    // `into` is replaced only after the new lock is held; on every other path it keeps what it
    // had.
    into = FolderLock(fd);
    return LockStatus::Locked;
}

void UserFolder::removeStaleTemps(const std::string& name) const {
    const std::string prefix = name + TEMP_SUFFIX;
    std::error_code ec;
    // Collected first and removed after the loop, because deleting entries during the iteration
    // could affect what it still visits.
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // The 6 is the count of X's that stageLine lets mkstemp fill in. For the name "save" the
        // prefix "save.tmp-" has 9 characters, so only names of 15 match, such as
        // "save.tmp-Ab12Cd".
        if (file.size() != prefix.size() + 6 || file.compare(0, prefix.size(), prefix) != 0) continue;
        const fs::file_type type = it->symlink_status(ec).type();
        if (type == fs::file_type::regular || type == fs::file_type::symlink) stale.push_back(it->path());
    }
    for (const fs::path& p : stale) fs::remove(p, ec);  // a link goes, never what it points to
}

bool UserFolder::exists(const std::string& name) const {
    std::error_code ec;
    // Looks at the name without following a link, so a dangling link still counts as existing.
    return fs::exists(fs::symlink_status(root_ / name, ec));
}

FileRead UserFolder::readLine(const std::string& name, std::size_t maxBytes) const {
    // The extra byte leaves room for the line feed. With maxBytes 5, "hello\n" fits once the feed
    // is dropped, while "hello!" is still 6 bytes and is too large. A file with no line feed is
    // read as one line, and an empty file gives an empty line.
    FileRead result = readOpened(root_ / name, maxBytes + 1, '\n');
    if (result.status != FileRead::Status::Ok) return result;
    if (!result.bytes.empty() && result.bytes.back() == '\n') result.bytes.pop_back();
    if (result.bytes.size() > maxBytes) {
        result.status = FileRead::Status::TooLarge;
        result.reason = "first line longer than " + std::to_string(maxBytes) + " bytes";
        result.bytes.clear();
    }
    return result;
}

FileWrite UserFolder::writeLine(const std::string& name, const std::string& line) const {
    StagedWrite staged;
    const FileWrite result = stageLine(name, line, staged);
    return result.written() ? staged.commit() : result;
}

FileWrite UserFolder::stageLine(const std::string& name, const std::string& line, StagedWrite& into) const {
    // Drops whatever was staged in `into`, deleting its temp file, so after a failure `into` is
    // empty.
    into = StagedWrite();
    FileWrite result;
    // A name of its own for every write: two writers never share a temp
    // file, and O_EXCL never follows a link planted at the name.
    std::string temp = (root_ / (name + TEMP_SUFFIX + "XXXXXX")).string();
    // mkstemp overwrites the X's in place, so it needs a writable buffer that ends in NUL; the
    // chosen name is copied back below.
    std::vector<char> pattern(temp.begin(), temp.end());
    pattern.push_back('\0');
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        result.reason = "cannot create a temp file in " + root_.string() + ": " + errnoText(errno);
        return result;
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    temp = pattern.data();
    if (!writeAll(fd, line + "\n")) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        result.reason = "cannot write " + temp + ": " + errnoText(error);
        return result;
    }
    // From here `into` owns the descriptor and the temp file; the failure paths above had to clean
    // up themselves.
    into.fd_ = fd;
    into.temp_ = temp;
    into.target_ = root_ / name;
    into.folder_ = root_;
    result.status = FileWrite::Status::Written;
    return result;
}

StagedWrite& StagedWrite::operator=(StagedWrite&& other) noexcept {
    if (this != &other) {
        // Discards this object's own staged file first, or its descriptor and temp file would be
        // left behind.
        drop();
        fd_ = other.fd_;
        temp_ = std::move(other.temp_);
        target_ = std::move(other.target_);
        folder_ = std::move(other.folder_);
        other.fd_ = -1;
    }
    return *this;
}

StagedWrite::~StagedWrite() { drop(); }

void StagedWrite::drop() {
    // After a commit or a move there is nothing to do; the paths may still hold text, so the
    // descriptor alone decides.
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temp_.c_str());
    fd_ = -1;
}

FileWrite StagedWrite::commit() {
    FileWrite result;
    if (fd_ < 0) {
        result.reason = "nothing staged";
        return result;
    }
    const int fd = fd_;
    // Cleared first, so the destructor will not close the descriptor again or unlink the temp
    // name, and a second commit reports that nothing is staged.
    fd_ = -1;
    // Takes its text from errno, so it must run right after the failing call; that is why the sync
    // branch restores errno after closing.
    auto fail = [&](const std::string& step) {
        result.reason = step + ": " + errnoText(errno);
        ::unlink(temp_.c_str());
        return result;
    };
    // The data must be on disk before the rename, or a crash could leave the target's name on a
    // file with missing content.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return fail("cannot sync " + temp_);
    }
    if (::close(fd) != 0) return fail("cannot close " + temp_);
    // The temp file sits in the target's folder, so this stays within one directory and swaps the
    // old file for the new in one step.
    if (::rename(temp_.c_str(), target_.c_str()) != 0) return fail("cannot replace " + target_.string());
    const std::string syncError = syncFolder(folder_);
    if (!syncError.empty()) {
        // The new file is already in place, so written() is true for this status; what is
        // uncertain is whether the rename survives a power loss.
        result.status = FileWrite::Status::NotSynced;
        result.reason = "the folder " + folder_.string() + " could not be synced: " + syncError;
        return result;
    }
    result.status = FileWrite::Status::Written;
    return result;
}

int UserFolder::renameNoReplace(const std::string& from, const std::string& to) const {
    const fs::path a = root_ / from;
    const fs::path b = root_ / to;
#if defined(__linux__) && defined(RENAME_NOREPLACE) && !defined(__EMSCRIPTEN__)
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE) == 0) {
        syncFolder(root_);
        return 0;
    }
    // EINVAL and ENOSYS mean the file system or kernel lacks this kind of rename, so the fallback
    // below is tried. Other errors, EEXIST among them, are final.
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // Without a no-replace rename: the folder lock keeps other games out
    // between the test and the rename.
    std::error_code ec;
    // A dangling link at the new name also counts as taken, since the link itself is examined.
    if (fs::exists(fs::symlink_status(b, ec))) return EEXIST;
    if (::rename(a.c_str(), b.c_str()) != 0) return errno;
    syncFolder(root_);
    return 0;
}

}  // namespace qv
