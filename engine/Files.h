#pragma once
// The two folders the game reads and writes. Names are file names or relative paths inside
// their folder; a name that would leave it (absolute, or with a ".." part) is refused.
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace eng {

enum class Base { Documents, Resource };

class Files {
public:
    Files(std::string documentsDir, std::string resourceDir);

    const std::string& documentsDir() const { return docs_; }
    const std::string& resourceDir() const { return res_; }

    // Full path of a name, or nothing when the name is refused.
    std::optional<std::string> pathFor(Base base, const std::string& name) const;
    bool exists(Base base, const std::string& name) const;

    // Why a read gave nothing.
    enum class ReadFault {
        None,
        Missing,     // no such file: no news, nothing is logged
        NotAFile,    // a pipe, a device, a folder, a loop of links
        Unreadable,  // a file that is there but cannot be read (its permissions, the disk)
        Kept,        // a documents file found unreadable earlier in the run, not tried again
        TooLarge,
        Refused,     // a name outside its folder
    };
    // The whole file. Anything but a regular file is refused without waiting on it, and so
    // is a file larger than maxBytes, each with a log line.
    //
    // The documents folder's rules for the rest of the run: a file there that cannot be read
    // is kept as it is (it is not read again, and writeAtomic refuses to replace it), and one
    // larger than maxBytes counts as damaged (see markDamaged).
    std::optional<std::string> read(Base base, const std::string& name, std::size_t maxBytes = kMaxReadBytes,
                                    ReadFault* fault = nullptr) const;
    // The next writeAtomic of this documents file first moves the file there aside to
    // NAME.damaged (replacing an older one), so that what it held is not lost to a fresh
    // file. True when the file was not marked yet.
    bool markDamaged(const std::string& name) const;
    // True when the file is a regular file that opens for reading (without waiting on it).
    bool readable(Base base, const std::string& name) const;
    // Writes to a temporary file in the same folder, flushes it and renames it over the old
    // one, so a crash leaves the old content or the new, never a torn file. Documents only.
    // Refused for a file kept as it is (see read).
    bool writeAtomic(const std::string& name, const std::string& data) const;
    bool remove(const std::string& name) const;
    // Appends to a documents file, made when missing. Like a read, it takes a regular file
    // only and never waits (a pipe in its place is refused). Once the file would grow past
    // maxBytes it becomes NAME.old, replacing an older one, and a new file is begun: the two
    // together stay under twice that. Logs nothing: a failure's reason goes to `why`.
    bool appendBounded(const std::string& name, const std::string& data, std::size_t maxBytes,
                       std::string* why = nullptr) const;

    // A temporary file beside the documents file `name`, locked while its descriptor is open
    // so that a sweep never takes a file that is being written. Nothing when it cannot be made.
    struct Temporary {
        int fd = -1;
        std::string path;
    };
    std::optional<Temporary> makeTemporary(const std::string& name) const;
    // Removes the temporary files that a crash left in the documents folder: only names of
    // the form makeTemporary gives, regular files of this user, that nobody holds open.
    // Answers how many were removed.
    int removeLeftoverTemporaries() const;

    // Fifty times the largest text file of the game (its saved files are a few kilobytes, its
    // largest text resource 21 KB); a hostile file this large still reads in well under 50 MB.
    static constexpr std::size_t kMaxReadBytes = 1u << 20;

    // Test hook: every atomic write fails after writing this many bytes (negative: never).
    void failWritesAfter(long bytes) { failAfter_ = bytes; }
    // Test hook: opening this documents file, while it exists, fails with this error, as
    // the permissions of a file another user made would make it fail (tests may run as root).
    void failReadsOf(const std::string& name, int error) { failReads_[name] = error; }

private:
    std::string docs_, res_;
    long failAfter_ = -1;
    std::map<std::string, int> failReads_;
    // What this run found in the documents folder: files kept as they are, damaged files.
    mutable std::set<std::string> kept_, damaged_;
};

// True when a relative name stays inside its folder.
bool isSafeRelativePath(const std::string& name);
// True for a file name that makeTemporary gives: "." + the file's name + ".tmp" + 6 letters or digits.
bool isTemporaryName(const std::string& fileName);

}  // namespace eng
