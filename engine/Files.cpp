#include "engine/Files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace qv {

namespace fs = std::filesystem;

bool DataFolder::exists(const std::string& relative) const {
    std::error_code ec;
    return fs::is_regular_file(root_ / relative, ec);
}

std::optional<std::string> DataFolder::read(const std::string& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return buffer.str();
}

std::optional<std::string> DataFolder::readPrefix(const std::string& relative, std::size_t bytes) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    if (!in) return std::nullopt;
    std::string out(bytes, '\0');
    in.read(out.data(), static_cast<std::streamsize>(bytes));
    out.resize(static_cast<std::size_t>(in.gcount()));
    return out;
}

fs::path UserFolder::defaultRoot(const std::string& app) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return fs::path(xdg) / app;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / app;
    }
    return fs::path(app);
}

bool UserFolder::exists(const std::string& name) const {
    std::error_code ec;
    return fs::exists(root_ / name, ec);
}

std::optional<std::string> UserFolder::readLine(const std::string& name, std::size_t maxBytes) const {
    std::ifstream in(root_ / name, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string line;
    char c = 0;
    while (in.get(c)) {
        if (c == '\n') {
            break;
        }
        if (line.size() >= maxBytes) {
            return std::nullopt;
        }
        line.push_back(c);
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return line;
}

namespace {

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const fs::path& folder) {
#ifdef __EMSCRIPTEN__
    // In the browser the folder lives in memory; this writes it out to the
    // page's persistent storage.
    EM_ASM({ if (Module.qvFlush) Module.qvFlush(); });
#endif
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

bool UserFolder::writeLine(const std::string& name, const std::string& line) const {
    std::error_code ec;
    fs::create_directories(root_, ec);
    const fs::path target = root_ / name;
    const fs::path temp = root_ / (name + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(fd, line + "\n") && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(root_);
    return true;
}

bool UserFolder::rename(const std::string& from, const std::string& to) const {
    std::error_code ec;
    fs::rename(root_ / from, root_ / to, ec);
    if (ec) {
        return false;
    }
    syncFolder(root_);
    return true;
}

}  // namespace qv
