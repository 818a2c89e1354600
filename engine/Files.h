#pragma once
// The two folders the game reads and writes. Names are file names or relative paths inside
// their folder; a name that would leave it (absolute, or with a ".." part) is refused.
#include <cstddef>
#include <optional>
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
    // The whole file. Anything but a regular file (a pipe, a device, a folder) is refused
    // without waiting on it, and so is a file larger than maxBytes, each with a log line.
    std::optional<std::string> read(Base base, const std::string& name, std::size_t maxBytes = kMaxReadBytes) const;
    // True when the file is a regular file that opens for reading (without waiting on it).
    bool readable(Base base, const std::string& name) const;
    // Writes to a temporary file in the same folder, flushes it and renames it over the old
    // one, so a crash leaves the old content or the new, never a torn file. Documents only.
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

private:
    std::string docs_, res_;
    long failAfter_ = -1;
};

// True when a relative name stays inside its folder.
bool isSafeRelativePath(const std::string& name);
// True for a file name that makeTemporary gives: "." + the file's name + ".tmp" + 6 letters or digits.
bool isTemporaryName(const std::string& fileName);

}  // namespace eng
