// The plain per-level value file "scores.dat".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/CHSSaver.h"
#include "tests/support/engine/EngineHarness.h"

namespace {

using Lines = std::vector<std::string>;

class HSSaverTest : public ::testing::Test {
protected:
    std::string file() { return h.engine().files().read(eng::Base::Documents, CHSSaver::kFileName).value_or(""); }
    void write(const std::string& text) { ASSERT_TRUE(h.engine().files().writeAtomic(CHSSaver::kFileName, text)); }
    EngineHarness h;
};

TEST_F(HSSaverTest, SaveLevelPadsTheLevelsBelowWithZero) {
    EXPECT_TRUE(CHSSaver::Load().empty());  // no file yet
    EXPECT_TRUE(CHSSaver::SaveLevel(3, 1250));
    EXPECT_EQ(file(), "0\n0\n1250\n");
    EXPECT_EQ(CHSSaver::Load(), (Lines{"0", "0", "1250"}));

    // An existing level is replaced, and the values come back as the text they were saved as.
    EXPECT_TRUE(CHSSaver::SaveLevel(1, "best"));
    EXPECT_TRUE(CHSSaver::SaveLevel(5, 7.5));
    EXPECT_EQ(CHSSaver::Load(), (Lines{"best", "0", "1250", "0", "7.5"}));

    EXPECT_TRUE(CHSSaver::ClearLevelsStat());
    EXPECT_EQ(file(), "");
    EXPECT_TRUE(CHSSaver::Load().empty());
    EXPECT_FALSE(CHSSaver::lock);
}

TEST_F(HSSaverTest, OnlyTheFirstHundredLinesCount) {
    std::string text;
    for (int i = 1; i <= 120; ++i) text += std::to_string(i) + "\n";
    write(text);
    Lines list = CHSSaver::Load();
    ASSERT_EQ(list.size(), CHSSaver::kMaxLines);
    EXPECT_EQ(list.back(), "100");
    // A later save drops the rest.
    EXPECT_TRUE(CHSSaver::SaveLevel(2, 0));
    EXPECT_EQ(CHSSaver::Load().size(), CHSSaver::kMaxLines);
    EXPECT_EQ(file().find("101"), std::string::npos);
}

TEST_F(HSSaverTest, LinesWithoutAFinalBreakOrWithCarriageReturns) {
    write("10\r\n20\r\n30");
    EXPECT_EQ(CHSSaver::Load(), (Lines{"10", "20", "30"}));
}

TEST_F(HSSaverTest, ValuesTheFileCannotHoldAreRefusedAndLoseNothing) {
    ASSERT_TRUE(CHSSaver::SaveLevel(2, 40));
    const std::string before = file();
    // Levels outside 1..100 (one past the last line read back would be lost at the next save),
    // and a value with a line break, which would shift every later level.
    EXPECT_FALSE(CHSSaver::SaveLevel(0, 1));
    EXPECT_FALSE(CHSSaver::SaveLevel(-3, 1));
    EXPECT_FALSE(CHSSaver::SaveLevel(101, 1));
    EXPECT_FALSE(CHSSaver::SaveLevel(1, "12\n13"));
    EXPECT_FALSE(CHSSaver::Save({"1", "2\r"}));
    EXPECT_EQ(file(), before);
    EXPECT_TRUE(CHSSaver::SaveLevel(100, 1));
}

TEST_F(HSSaverTest, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(CHSSaver::SaveLevel(1, 500));
    h.engine().files().failWritesAfter(1);
    EXPECT_FALSE(CHSSaver::SaveLevel(2, 600));
    h.engine().files().failWritesAfter(-1);
    EXPECT_EQ(file(), "500\n");
    EXPECT_FALSE(CHSSaver::lock);
}

}  // namespace
