#pragma once
// The two folders the game reads and writes. Names are file names or relative paths inside
// their folder; a name that would leave it (absolute, or with a ".." part) is refused.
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
    std::optional<std::string> read(Base base, const std::string& name) const;
    // Writes to a temporary file in the same folder, flushes it and renames it over the old
    // one, so a crash leaves the old content or the new, never a torn file. Documents only.
    bool writeAtomic(const std::string& name, const std::string& data) const;
    bool remove(const std::string& name) const;

    // Test hook: every atomic write fails after writing this many bytes (negative: never).
    void failWritesAfter(long bytes) { failAfter_ = bytes; }

private:
    std::string docs_, res_;
    long failAfter_ = -1;
};

// True when a relative name stays inside its folder.
bool isSafeRelativePath(const std::string& name);

}  // namespace eng
