// The documents folder: atomic writes and refused names.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Files.h"
#include "tests/support/engine/EngineHarness.h"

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
