// Reading level files: a file that does not say a level exactly stops the reading with one
// line naming the file, the line and the key; a folder plays its files in name order.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gameplay/LevelData.h"
#include "gameplay/creatures/Creatures.h"
#include "gameplay/levels/LevelFile.h"
#include "tests/support/game/GameHarness.h"

namespace {

namespace fs = std::filesystem;

// A small level, one setting a line, so that a case can change one line of it.
const std::string kLevel =
    "bg = \"Background1\"\n"                                              // 1
    "musicSpeed = 1.2\n"                                                  // 2
    "health = 500\n"                                                      // 3
    "endScores = 6500\n"                                                  // 4
    "endFruits = 2\n"                                                     // 5
    "bounds = { top = 70, bottom = 40, left = 10, right = 10 }\n"         // 6
    "enemies = [\n"                                                       // 7
    "    { kind = \"fruit\", look = \"aoApple\", quMax = 65, pace = 1 },\n"  // 8
    "    { kind = \"worm\", quMax = 4, speed = 1, spawn = \"fromFruits\", transform = [3000, 4000] },\n"  // 9
    "]\n";

// The kinds a row may name, as the loader lists them: every creature record's.
std::string kinds() {
    std::string out;
    // The first name gets an opening quote alone and later ones a comma before it, so two names
    // "a" and "b" give "a", "b" with their quotes. The order is that of creatures::all(), and the
    // expected message is compared whole, so a loader that lists the kinds in another order makes
    // the snail case fail.
    for (const CreatureKind* c : creatures::all()) out += (out.empty() ? "\"" : ", \"") + std::string(*c->name) + "\"";
    return out;
}

// Gives a test an empty folder of its own and the helpers that put a changed kLevel there and
// catch what the reader says about it.
class LevelFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes that run side by side out of one another's
        // folder. Clearing it first drops files left by an earlier process that had the same
        // number and ended before TearDown.
        dir = fs::temp_directory_path() / ("pomvale-levels-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The stream is a temporary, so it is closed and its text is on file before the path is
    // returned to a reader. Writing a name again replaces the old text.
    std::string write(const std::string& name, const std::string& text) const {
        const fs::path p = dir / name;
        std::ofstream(p) << text;
        return p.string();
    }
    // kLevel with `from` replaced by `to`.
    static std::string changed(const std::string& from, const std::string& to) {
        std::string s = kLevel;
        // Just the first match is replaced, so `from` has to be long enough to hit the intended
        // line: "quMax = 4, " finds the worm's row, because the apple's row reads "quMax = 65, ".
        const size_t at = s.find(from);
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value. A piece of
        // text not in kLevel fails the test here by name, and the level goes back unchanged.
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    }
    // The message of the error the file stops with, or "" when it reads.
    static std::string errorOf(const std::string& path) {
        // Other exception types are not caught here and fail the test, so the reader has to report
        // a bad file as a LevelFileError.
        try {
            levels::ReadLevelFile(path);
        } catch (const levels::LevelFileError& e) {
            return e.what();
        }
        return "";
    }

    fs::path dir;
};

TEST_F(LevelFiles, TheSmallLevelReads) {
    const levels::LevelRow row = levels::ReadLevelFile(write("01-small.toml", kLevel));
    EXPECT_EQ(row.bg, "Background1");
    EXPECT_EQ(row.musicSpeed, 1.2);
    // Stops the test on a wrong count, since the lines below index both rows.
    ASSERT_EQ(row.enemies.size(), 2u);
    // A paced fruit takes its look's usual timings.
    EXPECT_EQ(row.enemies[0].spawn.every.minTime, 600);
    EXPECT_EQ(row.enemies[0].animSpeed, 1.6);
    EXPECT_EQ(row.enemies[1].spawn.from, levels::Spawn::From::Fruits);
    // The worm's row gives no quOnScreen, so 1 is what the reader fills in.
    EXPECT_EQ(row.enemies[1].quOnScreen, 1);
}

TEST_F(LevelFiles, EachFaultNamesTheFileTheLineAndTheKey) {
    const struct {
        const char* what;
        std::string text;
        std::string message;  // after "<file>:"
    } cases[] = {
        {"unknown key", changed("health = 500", "helth = 500"), "3: unknown key \"helth\""},
        {"unknown key of an entry", changed("quMax = 65", "quMx = 65"), "8: unknown key \"enemies[1].quMx\""},
        {"unknown key of a form", changed("pace = 1 }", "pace = 1, attack = [1, 2] }"),
         "8: unknown key \"enemies[1].attack\""},
        {"missing key", changed("musicSpeed = 1.2\n", ""), "1: missing key \"musicSpeed\""},
        {"missing key of an entry", changed("quMax = 4, ", ""), "9: missing key \"enemies[2].quMax\""},
        {"missing key of the bounds", changed("left = 10, ", ""), "6: missing key \"bounds.left\""},
        {"wrong type", changed("health = 500", "health = \"500\""), "3: key \"health\" wants a number, not text"},
        {"wrong type of an entry", changed("spawn = \"fromFruits\"", "spawn = 3000"),
         "9: key \"enemies[2].spawn\" wants [min, max] in ms, \"fromFruits\" or \"fromWorms\", not a whole number"},
        {"wrong type of the bounds", changed("top = 70", "top = 70.5"),
         "6: key \"bounds.top\" wants a whole number, not a number"},
        {"a choice that does not exist", changed("kind = \"worm\"", "kind = \"snail\""),
         "9: key \"enemies[2].kind\" wants one of " + kinds() + ", not \"snail\""},
        // The looks are the kind's record's.
        {"a look of another kind", changed("look = \"aoApple\"", "look = \"ao_Wasp\""),
         "8: key \"enemies[1].look\" wants one of \"aoApple\", \"aoBanana\", \"aoOrange\", \"aoPear\", not "
         "\"ao_Wasp\""},
        {"a look for a kind of one look", changed("kind = \"worm\",", "kind = \"worm\", look = \"aoScrew\","),
         "9: unknown key \"enemies[2].look\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case writes over the same file, so the message can differ between cases just by
        // what follows the path.
        const std::string path = write("01-broken.toml", c.text);
        const std::string error = errorOf(path);
        // The whole message is compared, so the path must come back exactly as it was passed in.
        EXPECT_EQ(error, path + ":" + c.message);
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

TEST_F(LevelFiles, ATextThatIsNotTomlNamesItsLine) {
    const std::string path = write("01-broken.toml", changed("endScores = 6500", "endScores = "));
    // With a start position of 0, rfind can match at the very beginning or not at all, so this
    // checks the prefix and leaves the wording after it open.
    EXPECT_EQ(errorOf(path).rfind(path + ":4: ", 0), 0u) << errorOf(path);
}

TEST_F(LevelFiles, AFolderPlaysItsFilesInNameOrder) {
    // Written before the first level, so that an order taken from the time of writing would not
    // pass by chance.
    write("02-second.toml", changed("Background1", "Background2"));
    write("01-first.toml", kLevel);
    write("README.md", "not a level");
    const std::vector<levels::LevelRow> rows = levels::ReadLevelFolder(dir.string());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].bg, "Background1");
    EXPECT_EQ(rows[1].bg, "Background2");
}

TEST_F(LevelFiles, AFolderWithoutLevelsOrWithAWrongOneKeepsTheLevelsRead) {
    std::string error;
    // A good load comes first, so that there are levels in place for the failed loads below to
    // lose.
    ASSERT_TRUE(LoadLevels(GameHarness::ShippedLevelFolder(), error)) << error;
    const int shipped = LevelCount();
    // SetUp has just made this folder and nothing is written to it yet, so it stands for the
    // folder without levels. The broken file is added afterwards for the second failure.
    EXPECT_FALSE(LoadLevels(dir.string(), error));
    EXPECT_EQ(error, dir.string() + ": no level files (*.toml)");
    write("01-broken.toml", changed("health = 500", "helth = 500"));
    EXPECT_FALSE(LoadLevels(dir.string(), error));
    // The folder load passes on the same message that reading the file by itself gives.
    EXPECT_EQ(error, (dir / "01-broken.toml").string() + ":3: unknown key \"helth\"");
    EXPECT_EQ(LevelCount(), shipped);
}

}  // namespace
