#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/Log.h"

namespace eng {

bool isSafeRelativePath(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    if (name.find('\\') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return name.back() != '/';
}

Files::Files(std::string documentsDir, std::string resourceDir)
    : docs_(std::move(documentsDir)), res_(std::move(resourceDir)) {}

std::optional<std::string> Files::pathFor(Base base, const std::string& name) const {
    if (!isSafeRelativePath(name)) return std::nullopt;
    const std::string& dir = base == Base::Documents ? docs_ : res_;
    return dir + "/" + name;
}

bool Files::exists(Base base, const std::string& name) const {
    auto p = pathFor(base, name);
    struct stat st {};
    return p && ::stat(p->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> Files::read(Base base, const std::string& name) const {
    auto p = pathFor(base, name);
    if (!p) {
        logLine("refused to read \"" + name + "\": outside its folder");
        return std::nullopt;
    }
    const int fd = ::open(p->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char buf[65536];
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

namespace {

bool writeAll(int fd, const char* data, size_t len) {
    while (len > 0) {
        const ssize_t n = ::write(fd, data, len);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool Files::writeAtomic(const std::string& name, const std::string& data) const {
    auto p = pathFor(Base::Documents, name);
    if (!p) {
        logLine("refused to write \"" + name + "\": outside the documents folder");
        return false;
    }
    const std::string& path = *p;
    const size_t slash = path.rfind('/');
    const std::string dir = path.substr(0, slash);
    std::string tmpl = dir + "/." + path.substr(slash + 1) + ".tmpXXXXXX";
    std::vector<char> tmp(tmpl.begin(), tmpl.end());
    tmp.push_back('\0');
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        logLine("cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    bool ok;
    if (failAfter_ >= 0 && static_cast<size_t>(failAfter_) < data.size()) {
        writeAll(fd, data.data(), static_cast<size_t>(failAfter_));
        ok = false;  // the simulated disk fills up here
    } else {
        ok = writeAll(fd, data.data(), data.size());
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.data(), path.c_str()) == 0;
    if (!ok) {
        logLine("cannot write " + path + ": the old content is kept");
        ::unlink(tmp.data());
        return false;
    }
    // The rename itself must reach the disk too.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool Files::remove(const std::string& name) const {
    auto p = pathFor(Base::Documents, name);
    return p && ::unlink(p->c_str()) == 0;
}

}  // namespace eng
