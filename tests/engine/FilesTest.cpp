// The documents folder: atomic writes, refused names, reads that never wait, leftover temporary files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "tests/support/engine/EngineHarness.h"
#include "tests/support/engine/PipeTrap.h"

using namespace eng;

TEST(FilesPaths, RefusesNamesThatLeaveTheFolder) {
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        {"MainSettings.cfg", true}, {"dir/file.txt", true},  {"..x", true},        {"a..b/c", true},
        {"", false},                {"/etc/passwd", false},  {"../up", false},     {"a/../../b", false},
        {"a/..", false},            {"..", false},           {"dir/", false},      {"a\\..\\b", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isSafeRelativePath(c.name), c.ok) << c.name;
}

class FilesTest : public ::testing::Test {
protected:
    EngineHarness h;
    Files& files() { return h.engine().files(); }
};

TEST_F(FilesTest, WriteThenReadBackAndReplace) {
    EXPECT_FALSE(files().read(Base::Documents, "a.cfg"));
    ASSERT_TRUE(files().writeAtomic("a.cfg", "one"));
    EXPECT_EQ(files().read(Base::Documents, "a.cfg").value_or(""), "one");
    ASSERT_TRUE(files().writeAtomic("a.cfg", std::string("two\0bytes", 9)));
    EXPECT_EQ(files().read(Base::Documents, "a.cfg").value_or(""), std::string("two\0bytes", 9));
    EXPECT_TRUE(files().remove("a.cfg"));
    EXPECT_FALSE(files().exists(Base::Documents, "a.cfg"));
}

TEST_F(FilesTest, FailedWriteKeepsTheOldContentAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(files().writeAtomic("save.cfg", "old content"));
    files().failWritesAfter(3);
    EXPECT_FALSE(files().writeAtomic("save.cfg", "new content that does not fit"));
    EXPECT_EQ(files().read(Base::Documents, "save.cfg").value_or(""), "old content");
    size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(h.documentsDir())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
    files().failWritesAfter(-1);
    EXPECT_TRUE(files().writeAtomic("save.cfg", "new"));
    EXPECT_EQ(files().read(Base::Documents, "save.cfg").value_or(""), "new");
}

TEST_F(FilesTest, RefusedNamesNeitherReadNorWrite) {
    EXPECT_FALSE(files().writeAtomic("../escape.cfg", "x"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(h.documentsDir()).parent_path() / "escape.cfg"));
    EXPECT_FALSE(files().read(Base::Resource, "../../etc/passwd"));
    EXPECT_FALSE(files().pathFor(Base::Documents, "/tmp/x"));
    EXPECT_FALSE(files().remove("../documents"));
}

TEST_F(FilesTest, AFolderIsNotAFile) {
    std::filesystem::create_directory(h.documentsDir() + "/sub");
    EXPECT_FALSE(files().exists(Base::Documents, "sub"));
    EXPECT_FALSE(files().read(Base::Documents, "sub"));
    EXPECT_FALSE(files().writeAtomic("missing-dir/x.cfg", "x"));
}

// Only regular files are read; nothing else may make a read wait or run on without end.
TEST_F(FilesTest, ReadsRefuseWhatIsNotARegularFileWithoutWaiting) {
    namespace fs = std::filesystem;
    const std::string docs = h.documentsDir();
    PipeTrap trap;
    ASSERT_TRUE(trap.add(docs + "/pipe.cfg"));
    fs::create_symlink(docs + "/pipe.cfg", docs + "/to-pipe.cfg");
    fs::create_symlink("/dev/zero", docs + "/zeros.cfg");
    fs::create_symlink(docs + "/loop-b.cfg", docs + "/loop-a.cfg");
    fs::create_symlink(docs + "/loop-a.cfg", docs + "/loop-b.cfg");
    fs::create_directory(docs + "/folder.cfg");
    std::vector<std::string> lines;
    setLogSink([&](const std::string& l) { lines.push_back(l); });
    for (const char* name : {"pipe.cfg", "to-pipe.cfg", "zeros.cfg", "loop-a.cfg", "folder.cfg"}) {
        SCOPED_TRACE(name);
        lines.clear();
        EXPECT_FALSE(files().read(Base::Documents, name));
        EXPECT_FALSE(files().readable(Base::Documents, name));
        ASSERT_EQ(lines.size(), 1u);  // the read says why; asking whether it is readable says nothing
        EXPECT_NE(lines[0].find(name), std::string::npos) << lines[0];
    }
    lines.clear();
    EXPECT_FALSE(files().read(Base::Documents, "missing.cfg"));  // missing is no news
    setLogSink(nullptr);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(trap.sprung());
}

// Appending writes a regular file only, never through a link, and never waits on a pipe.
TEST_F(FilesTest, AppendsRefuseWhatIsNotARegularFileWithoutWaiting) {
    namespace fs = std::filesystem;
    const std::string docs = h.documentsDir();
    PipeTrap trap;
    ASSERT_TRUE(trap.addForWriters(docs + "/pipe.log"));
    h.writeDocument("target.txt", "kept");
    fs::create_symlink(docs + "/target.txt", docs + "/link.log");
    fs::create_directory(docs + "/folder.log");
    for (const char* name : {"pipe.log", "link.log", "folder.log", "../out.log"}) {
        std::string why;
        EXPECT_FALSE(files().appendBounded(name, "x\n", 100, &why)) << name;
        EXPECT_FALSE(why.empty()) << name;
    }
    EXPECT_FALSE(trap.sprung());
    EXPECT_EQ(h.readDocument("target.txt").value_or(""), "kept");
    EXPECT_TRUE(files().appendBounded("new.log", "a\n", 4));
    EXPECT_TRUE(files().appendBounded("new.log", "b\n", 4));
    EXPECT_TRUE(files().appendBounded("new.log", "c\n", 4));  // past 4 bytes: the first two move aside
    EXPECT_EQ(h.readDocument("new.log").value_or(""), "c\n");
    EXPECT_EQ(h.readDocument("new.log.old").value_or(""), "a\nb\n");
}

// For the rest of the run a documents file that cannot be read is kept as it is (not read
// again, never written over), and one too large to read goes aside before it is replaced.
TEST_F(FilesTest, AnUnreadableFileIsKeptAndATooLargeOneGoesAside) {
    h.writeDocument("theirs.cfg", "theirs");
    files().failReadsOf("theirs.cfg", EACCES);
    Files::ReadFault fault{};
    EXPECT_FALSE(files().read(Base::Documents, "theirs.cfg", Files::kMaxReadBytes, &fault));
    EXPECT_EQ(fault, Files::ReadFault::Unreadable);
    std::vector<std::string> lines;
    setLogSink([&](const std::string& l) { lines.push_back(l); });
    EXPECT_FALSE(files().read(Base::Documents, "theirs.cfg", Files::kMaxReadBytes, &fault));
    EXPECT_EQ(fault, Files::ReadFault::Kept);
    EXPECT_FALSE(files().writeAtomic("theirs.cfg", "ours"));
    setLogSink(nullptr);
    EXPECT_TRUE(lines.empty());
    std::string kept;
    std::getline(std::ifstream(h.documentsDir() + "/theirs.cfg"), kept);
    EXPECT_EQ(kept, "theirs");

    h.writeDocument("big.cfg", "0123456789");
    EXPECT_FALSE(files().read(Base::Documents, "big.cfg", 5, &fault));
    EXPECT_EQ(fault, Files::ReadFault::TooLarge);
    EXPECT_FALSE(files().markDamaged("big.cfg"));  // marked by the read already
    ASSERT_TRUE(files().writeAtomic("big.cfg", "new"));
    EXPECT_EQ(h.readDocument("big.cfg.damaged").value_or(""), "0123456789");
    EXPECT_EQ(h.readDocument("big.cfg").value_or(""), "new");
}

TEST_F(FilesTest, ReadsRefuseAFileLargerThanTheirLimit) {
    h.writeDocument("ten.cfg", "0123456789");
    EXPECT_EQ(files().read(Base::Documents, "ten.cfg", 10).value_or(""), "0123456789");
    EXPECT_FALSE(files().read(Base::Documents, "ten.cfg", 9));
    // The default limit is far above any saved file and keeps a huge one out.
    h.writeDocument("huge.cfg", std::string(Files::kMaxReadBytes + 1, '\n'));
    EXPECT_FALSE(files().read(Base::Documents, "huge.cfg"));
}

// What a run killed in the middle of its saves leaves behind goes at the next start; nothing
// that another writer still holds, and nothing the game did not make.
TEST_F(FilesTest, LeftoverTemporaryFilesAreRemovedAndNothingElse) {
    namespace fs = std::filesystem;
    const std::string docs = h.documentsDir();
    auto put = [&](const std::string& name) { std::ofstream(docs + "/" + name) << "x"; };
    put("MainSettings.cfg");
    put(".MainSettings.cfg.tmpAb12Cd");                  // ours, from a crash
    put(".notes.tmp");                                   // not our form
    put(".rate.txt.tmpAb12C-");                          // not our form
    put("rate.txt.tmpAb12Cd");                           // not hidden: not ours
    put("outside.txt");
    fs::create_symlink(docs + "/outside.txt", docs + "/.uid.dat.tmpZZ9zz9");  // a link, not a file of ours
    fs::create_directory(docs + "/.levels.cfg.tmpQQQQQQ");
    // A writer killed before it could finish or clean up.
    const pid_t child = ::fork();
    if (child == 0) {
        auto t = files().makeTemporary("WeaponSettings.cfg");
        ::_exit(t && ::write(t->fd, "half", 4) == 4 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // A writer that is still at work.
    auto busy = files().makeTemporary("levelsDetailed.cfg");
    ASSERT_TRUE(busy);

    EXPECT_EQ(files().removeLeftoverTemporaries(), 2);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(docs)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    const std::string busyName = fs::path(busy->path).filename().string();
    std::vector<std::string> expected = {".levels.cfg.tmpQQQQQQ", ".notes.tmp", ".rate.txt.tmpAb12C-",
                                         ".uid.dat.tmpZZ9zz9", "MainSettings.cfg", "outside.txt",
                                         "rate.txt.tmpAb12Cd", busyName};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    ::close(busy->fd);

    // The next start does the same on its own.
    EngineHarness::Config cfg;
    cfg.documentsDir = docs;
    EngineHarness again(cfg);
    EXPECT_FALSE(fs::exists(busy->path));
    EXPECT_TRUE(fs::exists(docs + "/outside.txt"));
}
