/*
 * Reads, writes, appends and removes files in two folders, building each path with pathFor, which
 * refuses names that would leave the folder. What a read learns steers later writes: a documents
 * file that could not be read goes into kept_ and blocks writeAtomic, while one that was too large
 * goes into damaged_ and is moved aside before it is replaced. makeTemporary, writeAtomic and
 * removeLeftoverTemporaries share a name pattern and a file lock, which tell an abandoned
 * temporary from one still being written.
 */
#include "engine/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/Log.h"

namespace eng {

// Only a whole part equal to ".." is refused: "a/../b" fails, while "a..b" passes. A null byte is
// refused because the C calls would end the path there and reach another file than the one
// checked.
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

namespace {

// -1, with the fault an open's error means and, unless the file is just missing, why.
int failedOpen(int err, Files::ReadFault& fault, std::string& why) {
    // ENOTDIR means that an earlier part of the path is no folder, so the file cannot exist
    // either. An empty why is what keeps read silent about a missing file.
    const bool missing = err == ENOENT || err == ENOTDIR;
    using Fault = Files::ReadFault;
    fault = missing ? Fault::Missing : err == ELOOP ? Fault::NotAFile : Fault::Unreadable;
    if (!missing) why = std::strerror(err);
    return -1;
}

// Opens a regular file for reading without waiting: an ordinary open of a named pipe blocks
// until something writes to it. -1 otherwise, with the fault and, unless the file is just
// missing, why.
int openRegular(const std::string& path, struct stat& st, Files::ReadFault& fault, std::string& why) {
    auto failed = [&](int err) { return failedOpen(err, fault, why); };
    auto notAFile = [&] {
        fault = Files::ReadFault::NotAFile;
        why = "not a regular file";
        return -1;
    };
    // Checked before the open too, so that no device is ever opened.
    if (::stat(path.c_str(), &st) != 0) return failed(errno);
    if (!S_ISREG(st.st_mode)) return notAFile();
    // The name may lead elsewhere since the stat, so O_NONBLOCK still guards against waiting on a
    // pipe. The fstat below judges what was really opened and refills st, whose size read relies
    // on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failed(errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notAFile();
    }
    return fd;
}

}  // namespace

// Every failure leaves through fail, which sets the marks and the fault; only documents are
// marked, because resources are never written here. Both sets hold the name as passed, so a file
// must be read and written under the same spelling for its mark to count.
std::optional<std::string> Files::read(Base base, const std::string& name, std::size_t maxBytes,
                                       ReadFault* fault) const {
    ReadFault f = ReadFault::None;
    auto fail = [&](ReadFault why) -> std::optional<std::string> {
        if (base == Base::Documents && why == ReadFault::Unreadable) kept_.insert(name);
        if (base == Base::Documents && why == ReadFault::TooLarge) damaged_.insert(name);
        if (fault) *fault = why;
        return std::nullopt;
    };
    auto p = pathFor(base, name);
    if (!p) {
        logLine("refused to read \"" + name + "\": outside its folder");
        return fail(ReadFault::Refused);
    }
    if (base == Base::Documents && kept_.count(name)) return fail(ReadFault::Kept);
    struct stat st {};
    std::string why;
    const auto hook = base == Base::Documents ? failReads_.find(name) : failReads_.end();
    // The hook applies only while the file exists, so a missing one is still reported as Missing.
    // Resources always take the real open.
    const int fd = hook != failReads_.end() && exists(base, name) ? failedOpen(hook->second, f, why)
                                                                 : openRegular(*p, st, f, why);
    if (fd < 0) {
        if (!why.empty()) logLine("refused to read \"" + name + "\": " + why);
        return fail(f);
    }
    auto tooLarge = [&] {
        logLine("refused to read \"" + name + "\": larger than " + std::to_string(maxBytes) + " bytes");
        ::close(fd);
        return fail(ReadFault::TooLarge);
    };
    // A file of exactly maxBytes is accepted: with a limit of 256, a size of 257 is refused before
    // any byte is read.
    if (static_cast<std::size_t>(st.st_size) > maxBytes) return tooLarge();
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            logLine("cannot read \"" + name + "\": " + std::strerror(errno));
            ::close(fd);
            return fail(ReadFault::Unreadable);
        }
        if (n == 0) break;
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();  // it grew meanwhile
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (fault) *fault = ReadFault::None;
    return out;
}

bool Files::markDamaged(const std::string& name) const { return damaged_.insert(name).second; }

bool Files::readable(Base base, const std::string& name) const {
    auto p = pathFor(base, name);
    if (!p) return false;
    struct stat st {};
    ReadFault fault;
    std::string why;
    const int fd = openRegular(*p, st, fault, why);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

namespace {

// write may take fewer bytes than asked, so pointer and length move on by what it took: of 100
// bytes, a write of 60 leaves 40 for the next round.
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

// The shortest match has 12 characters: the dot, one character of name and the tail of 10. In
// ".window.txt.tmpAb12Cd" the size is 21, so ".tmp" must start at 11. The sweep deletes by this
// test, so it must change together with the template in makeTemporary.
bool isTemporaryName(const std::string& fileName) {
    constexpr size_t kTail = 4 + 6;  // ".tmp" and mkstemp's six characters
    if (fileName.size() < 1 + 1 + kTail || fileName.front() != '.') return false;
    const size_t tail = fileName.size() - kTail;
    if (fileName.compare(tail, 4, ".tmp") != 0) return false;
    for (size_t i = tail + 4; i < fileName.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(fileName[i]))) return false;
    return true;
}

std::optional<Files::Temporary> Files::makeTemporary(const std::string& name) const {
    auto p = pathFor(Base::Documents, name);
    if (!p) {
        logLine("refused to write \"" + name + "\": outside the documents folder");
        return std::nullopt;
    }
    const size_t slash = p->rfind('/');
    // Placed in the target's own folder, because rename works only within one file system.
    // "save/a.txt" becomes "save/.a.txt.tmp" plus six characters, which mkostemp writes into the
    // buffer it is given.
    std::string tmpl = p->substr(0, slash) + "/." + p->substr(slash + 1) + ".tmpXXXXXX";
    std::vector<char> tmp(tmpl.begin(), tmpl.end());
    tmp.push_back('\0');
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        logLine("cannot write " + *p + ": " + std::strerror(errno));
        return std::nullopt;
    }
    // Held until the descriptor closes; a crash releases it.
    ::flock(fd, LOCK_EX | LOCK_NB);
    return Temporary{fd, std::string(tmp.data())};
}

// The order matters: write, fsync, move a damaged file aside, rename, then fsync the folder.
// Without the first fsync a power cut could leave the final name on incomplete data. Once a step
// fails, ok skips the later ones and the temporary is unlinked.
bool Files::writeAtomic(const std::string& name, const std::string& data) const {
    if (kept_.count(name)) return false;  // said when it was read
    auto tmp = makeTemporary(name);
    if (!tmp) return false;
    const std::string path = *pathFor(Base::Documents, name);
    const int fd = tmp->fd;
    bool ok;
    if (failAfter_ >= 0 && static_cast<size_t>(failAfter_) < data.size()) {
        writeAll(fd, data.data(), static_cast<size_t>(failAfter_));
        ok = false;  // the simulated disk fills up here
    } else {
        ok = writeAll(fd, data.data(), data.size());
    }
    ok = ok && ::fsync(fd) == 0;
    // A damaged file goes aside first; one that cannot is not written over.
    if (ok && damaged_.count(name)) {
        const std::string aside = path + ".damaged";
        // ENOENT counts as success, since with nothing under the name there is nothing to
        // preserve. The mark is then cleared, or the next save would move the fresh file over the
        // preserved one.
        ok = ::rename(path.c_str(), aside.c_str()) == 0 || errno == ENOENT;
        if (ok) damaged_.erase(name);
        else logLine("cannot keep " + path + " as " + aside + ": " + std::strerror(errno));
    }
    // Renamed while still open, so the lock covers the file until it has its final name.
    if (ok) ok = ::rename(tmp->path.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(tmp->path.c_str());
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        logLine("cannot write " + path + ": the old content is kept");
        return false;
    }
    // The rename itself must reach the disk too.
    const std::string dir = path.substr(0, path.rfind('/'));
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// Looks at the documents folder itself, not into folders below it. Name, type, owner, identity and
// lock are tested in turn, and a file that fails one stays. The lock attempt does not wait: a
// writer's lock makes it fail at once.
int Files::removeLeftoverTemporaries() const {
    DIR* dir = ::opendir(docs_.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string fileName = e->d_name;
        if (!isTemporaryName(fileName)) continue;
        const std::string path = docs_ + "/" + fileName;
        struct stat named {}, opened {};
        if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != ::geteuid()) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        // The same file as the name, and nobody writing it (a writer holds its lock).
        const bool same = ::fstat(fd, &opened) == 0 && opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
        if (same && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0) {
            ++removed;
            logLine("removed " + fileName + ", a temporary file an interrupted save left behind");
        }
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

namespace {

// Opens a regular file for appending, made when missing, without waiting and without
// following a link in its place; -1 otherwise, with `why` saying what stood there.
int openRegularForAppend(const std::string& path, struct stat& st, std::string& why) {
    // lstat looks at the link itself, so a link is refused even when it leads to a regular file,
    // unlike in openRegular. A missing file passes on to be created.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        why = "not a regular file";
        return -1;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC,
                          0644);
    if (fd < 0) {
        why = errno == ELOOP || errno == ENXIO ? "not a regular file" : std::strerror(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// The local reason doubles as the failure flag: it stays empty until a step fails, and an error
// from the write is not overwritten by one from the close.
bool Files::appendBounded(const std::string& name, const std::string& data, std::size_t maxBytes,
                          std::string* why) const {
    std::string reason;
    auto fail = [&] {
        if (why) *why = reason;
        return false;
    };
    auto p = pathFor(Base::Documents, name);
    if (!p) {
        reason = "outside the documents folder";
        return fail();
    }
    struct stat st {};
    int fd = openRegularForAppend(*p, st, reason);
    // With maxBytes 100 and a file of 90 bytes, 10 more still fit, while 11 more first turn it
    // into NAME.old. An empty file is not moved, as that would replace the older one with nothing.
    if (fd >= 0 && st.st_size > 0 && static_cast<std::size_t>(st.st_size) + data.size() > maxBytes) {
        ::close(fd);
        const std::string old = *p + ".old";
        fd = ::rename(p->c_str(), old.c_str()) == 0 ? openRegularForAppend(*p, st, reason) : -1;
        if (fd < 0 && reason.empty()) reason = std::strerror(errno);
    }
    if (fd < 0) return fail();
    if (!writeAll(fd, data.data(), data.size())) reason = std::strerror(errno);
    if (::close(fd) != 0 && reason.empty()) reason = std::strerror(errno);
    if (!reason.empty()) return fail();
    return true;
}

bool Files::remove(const std::string& name) const {
    auto p = pathFor(Base::Documents, name);
    return p && ::unlink(p->c_str()) == 0;
}

}  // namespace eng
