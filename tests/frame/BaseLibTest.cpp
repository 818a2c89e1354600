/*
 * Checks the frame's free helper functions: hit tests, table copying and printing, document
 * lookup, and the choice of double-size pictures and text by scale. The plain geometry needs no
 * set-up, while tests that use display objects, the log or files first create a FrameEnv. Many
 * cases sit exactly on a boundary or just beside it, because the helpers differ in whether
 * touching counts. The picture and text helpers read the global g_scale, so the tests that change
 * it set it back to 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "frame/BaseLib.h"
#include "frame/Globals.h"
#include "frame/Serializer.h"
#include "tests/frame/FrameEnv.h"

namespace {

// The comparison is strict on all four sides: x = 100 and x = 200 are out, 101 and 199.5 are in.
TEST(HitTests, RectangleEdgesAreOutside) {
    HitRect r{{100, 0}, {200, 100}};
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {{100, 50, false}, {101, 50, true}, {200, 50, false}, {199.5f, 50, true},
                 {150, 0, false},  {150, 100, false}, {150, 0.5f, true}, {99, 50, false}};
    for (const auto& c : cases) EXPECT_EQ(isPointInRectangle(c.x, c.y, r), c.inside) << c.x << "," << c.y;
    // The form that takes a table, with corners p1 and p2, must follow the same edge rule.
    Value asTable = Value::table({{"p1", Value::table({{"x", 100}, {"y", 0}})},
                                  {"p2", Value::table({{"x", 200}, {"y", 100}})}});
    EXPECT_FALSE(isPointInRectangle(100, 50, asTable));
    EXPECT_TRUE(isPointInRectangle(101, 50, asTable));
}

TEST(HitTests, SpriteBoundsEdgesAreOutside) {
    FrameEnv env;
    auto rect = eng::display::newRect(nullptr, 10, 20, 100, 50);  // 10..110 by 20..70
    EXPECT_FALSE(isSpriteCollided(10, 40, *rect));
    EXPECT_TRUE(isSpriteCollided(10.5f, 40, *rect));
    EXPECT_FALSE(isSpriteCollided(60, 70, *rect));
    EXPECT_TRUE(isSpriteCollided(109, 69, *rect));
    // Unlike a point on an edge, two sprites that only touch do collide: both have the corner
    // (110, 70). Moved by one, the second starts at 111 and leaves a gap.
    auto other = eng::display::newRect(nullptr, 110, 70, 10, 10);  // touches the corner
    EXPECT_TRUE(isCollided(*rect, *other));
    other->x += 1;
    EXPECT_FALSE(isCollided(*rect, *other));
}

TEST(HitTests, WidenedBoundsGrowEachAxisByItsOwnMarginAndKeepTheirEdgesOutside) {
    FrameEnv env;
    auto rect = eng::display::newRect(nullptr, 10, 20, 100, 50);  // 10..110 by 20..70, widened to 5..115 by 5..85
    // The two margins differ so that a mix-up shows. Swapped, the box would be -5..125 by 15..75,
    // and the points (5, 40) and (60, 84.5) would both give the opposite answer.
    EXPECT_TRUE(isSpriteCollided(5.5f, 40, *rect, 5, 15));
    EXPECT_FALSE(isSpriteCollided(5, 40, *rect, 5, 15));
    EXPECT_TRUE(isSpriteCollided(60, 84.5f, *rect, 5, 15));
    EXPECT_FALSE(isSpriteCollided(60, 85, *rect, 5, 15));
    EXPECT_FALSE(isSpriteCollided(115, 40, *rect, 5, 15));
    EXPECT_FALSE(isSpriteCollided(60, 5, *rect, 5, 15));
}

// What counts is the distance from the centre to the nearest point of the rectangle, with equality
// a hit. From (103, 54) to the corner (100, 50) it is exactly 5, so radius 5 meets and 4.99 does
// not. The centre (108, 58) is about 11.3 away, more than its radius of 10, although the square
// around the circle overlaps the rectangle.
TEST(HitTests, CircleAgainstRectangleIncludesTouching) {
    // Rectangle from (0, 0) to (100, 50).
    struct Case {
        const char* what;
        float cx, cy, r;
        bool meets;
    } cases[] = {
        {"centre inside", 50, 25, 1, true},
        {"centre on the edge", 100, 25, 0, true},
        {"touches the right side", 110, 25, 10, true},
        {"just short of the right side", 110.01f, 25, 10, false},
        {"touches the top", 50, -10, 10, true},
        {"touches the corner diagonally", 103, 54, 5, true},
        {"just short of the corner", 103, 54, 4.99f, false},
        {"inside the box around the corner but off the circle", 108, 58, 10, false},
    };
    for (const auto& c : cases) EXPECT_EQ(RectCircleIntersection(c.cx, c.cy, c.r, 0, 0, 100, 50), c.meets) << c.what;
    // The 3-4-5 triangle gives an exact result.
    EXPECT_FLOAT_EQ(DitanceBetweenPoints(0, 0, 3, 4), 5);
}

// The nearest point must be sought on the segment, not on its endless line: the line through (0,
// 0) and (30, 30) crosses the centre, but the segment ends about 28.3 away from it. Two equal end
// points are allowed and act as a single point, so a segment of length zero must not break the
// calculation.
TEST(HitTests, SegmentAgainstCircleIncludesTouching) {
    // Circle at (50, 50) of radius 10.
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
        bool meets;
    } cases[] = {
        {"crosses the centre", 0, 50, 100, 50, true},
        {"touches the top", 0, 40, 100, 40, true},
        {"passes just above", 0, 39.99f, 100, 39.99f, false},
        {"ends inside", 0, 50, 45, 50, true},
        {"ends on the circle", 0, 50, 40, 50, true},
        {"ends just short", 0, 50, 39.99f, 50, false},
        {"its line crosses, the segment stops short", 0, 0, 30, 30, false},
        {"starts beyond the circle and points away", 61, 50, 100, 50, false},
        {"lies wholly inside", 48, 48, 52, 52, true},
        {"diagonal through the centre", 0, 0, 100, 100, true},
        {"a point inside", 45, 50, 45, 50, true},
        {"a point outside", 45, 61, 45, 61, false},
    };
    // The last three arguments are the circle's centre and radius.
    for (const auto& c : cases) EXPECT_EQ(LineCircleIntersection(c.x1, c.y1, c.x2, c.y2, 50, 50, 10), c.meets) << c.what;
}

TEST(TableHelpers, CopySharesOrCopiesInnerTables) {
    Value inner = Value::table({{"x", 1}});
    Value t = Value::table({{1, inner}, {2, "a"}});
    // Both copies get a new outer table. The shallow one still holds the same inner table, so a
    // change made through it shows in the original; the deep one has its own, equal in content.
    Value shallow = tableCopy(t, false), deep = tableCopy(t, true);
    EXPECT_FALSE(shallow.same(t));
    EXPECT_TRUE(shallow[1].same(inner));
    EXPECT_FALSE(deep[1].same(inner));
    EXPECT_TRUE(deep.deepEquals(t));
    // Nil is accepted and comes back as nil.
    EXPECT_TRUE(tableCopy(Value(), true).isNil());
    // Named keys count as well as numbered ones.
    EXPECT_EQ(TableSize(Value::table({{1, 1}, {2, 2}, {"x", 3}})), 3u);
}

TEST(TableHelpers, PrintTableFramesOneLinePerPair) {
    FrameEnv env;
    // Only the lines printed from here on are compared.
    env.log.clear();
    PrintTable(Value::table({{1, "a"}, {"x", 2.5}, {"on", true}, {"t", Value::table()}}));
    // Pairs are expected in the order given, and an inner table appears as the bare word, without
    // its contents.
    const std::vector<std::string> want = {"++++++++", "[1]= a", "[x]= 2.5", "[on]= true", "[t]= table", "-------"};
    // An assertion, because the loop below indexes the log by the expected lines.
    ASSERT_EQ(env.log.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        // Each line goes through the game's print, stamp first.
        EXPECT_TRUE(env.log[i].ends_with(" | " + want[i])) << env.log[i];
    }
    env.log.clear();
    PrintTable(Value());
    // For nil only the opening and closing lines are printed.
    EXPECT_EQ(env.log.size(), 2u);
}

TEST(DocumentFiles, ExistOnlyAsRegularFilesOfTheDocumentsFolder) {
    FrameEnv env;
    env.writeDoc("saved.cfg", "x");
    env.addResource("only_resource.txt", "x");
    // A folder does exist under that name but is not a regular file, just as the resource exists
    // but in another folder; both must answer false.
    std::filesystem::create_directory(std::filesystem::path(env.docs) / "folder");
    struct Case {
        const char* name;
        bool exists;
    } cases[] = {
        {"saved.cfg", true},
        {"missing.cfg", false},
        {"only_resource.txt", false},
        {"folder", false},
        {"", false},
        {"../saved.cfg", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isFileExist(c.name), c.exists) << c.name;
    // The older library's lock and unlock change nothing: the files answer as before.
    lock();
    EXPECT_TRUE(isFileExist("saved.cfg"));
    unlock();
    EXPECT_TRUE(isFileExist("saved.cfg"));
}

TEST(TwinPictures, TwinNameRule) {
    // The suffix goes right before the extension, and hyphens already in the name are left alone.
    EXPECT_EQ(TwinFileName("data/sprites/Pop-up-in-game.png", 2), "data/sprites/Pop-up-in-game-x2.png");
    EXPECT_EQ(TwinFileName("a_png", 2), "a-x2.png");  // any character stands for the dot
    // A name without the extension comes back unchanged.
    EXPECT_EQ(TwinFileName("noext", 2), "noext");
}

class TwinLoader : public ::testing::Test {
protected:
    void SetUp() override {
        env.addPicture("data/sprites/both.png");
        env.addPicture("data/sprites/both-x2.png");
        env.addPicture("data/sprites/plain.png");
    }
    // Runs even when a failed assertion leaves the test early, so a scale of 2 cannot leak into
    // the next test.
    void TearDown() override { g_scale = 1; }
    FrameEnv env;
};

TEST_F(TwinLoader, TakesTheTwinOnlyAtScaleTwoAndWhenItExists) {
    struct Case {
        int scale;
        const char* file;
        const char* loaded;
    } cases[] = {
        {1, "data/sprites/both.png", "data/sprites/both.png"},
        {2, "data/sprites/both.png", "data/sprites/both-x2.png"},
        {2, "data/sprites/plain.png", "data/sprites/plain.png"},
        {1, "data/sprites/plain.png", "data/sprites/plain.png"},
    };
    for (const auto& c : cases) {
        g_scale = c.scale;
        auto img = newImageRectx2(c.file, 40, 30);
        ASSERT_TRUE(img) << c.file;
        // The path tells which file was really taken. The size stays the 40 by 30 asked for in
        // each case, so callers need not know whether a twin was found.
        EXPECT_EQ(img->path(), c.loaded) << c.scale;
        EXPECT_FLOAT_EQ(img->width(), 40);
        EXPECT_FLOAT_EQ(img->height(), 30);
    }
}

TEST_F(TwinLoader, MissingPictureIsNullAndLoggedByName) {
    for (int scale : {1, 2}) {
        g_scale = scale;
        env.log.clear();
        EXPECT_EQ(newImageRectx2("data/sprites/none.png", 10, 10), nullptr);
        // At scale 2 the log must still give the name the caller passed: the twin's name,
        // none-x2.png, does not contain it.
        EXPECT_TRUE(env.logged("data/sprites/none.png")) << scale;
    }
}

TEST_F(TwinLoader, DocumentsFormTakesTheTwinToo) {
    auto group = eng::display::newGroup(nullptr);
    g_scale = 2;
    // Copy the tiny picture into the documents folder under both names.
    env.addPicture("tmp.png");
    // The picture helper writes to the resource folder only, so its bytes are read back and
    // written out as documents.
    std::string bytes = env.engine().files().read(eng::Base::Resource, "tmp.png").value();
    env.writeDoc("pic.png", bytes);
    env.writeDoc("pic-x2.png", bytes);
    auto img = newImageRectx2fullParam(group.get(), "pic.png", eng::Base::Documents, 20, 20);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->parent(), group.get());
    // Searched for as a part, so the check holds whether or not the path includes the folder.
    EXPECT_NE(img->path().find("pic-x2.png"), std::string::npos) << img->path();
}

TEST(ScaledText, TopLeftCornerLandsAtTheGivenPointAtBothScales) {
    FrameEnv env;
    for (int scale : {1, 2}) {
        // The scale has to be set before the text is made, since its font size depends on it.
        g_scale = scale;
        auto t = NewTextWScale("Level is loading...", 37, 81, "rolina", 18);
        eng::Bounds b = t->contentBounds();
        EXPECT_NEAR(b.xMin, 37, 0.01) << scale;
        EXPECT_NEAR(b.yMin, 81, 0.01) << scale;
        // At scale 2 the text is made at size 36 and shown at half scale, so its own width is
        // twice the width it takes on screen.
        EXPECT_FLOAT_EQ(t->size(), 18 * scale);
        // The same size on screen at both scales.
        EXPECT_NEAR(b.width(), t->width() / scale, 0.01);
        // Later positioning refers to the corner.
        t->x = 100;
        // Moving the text by x and y must place its top left corner at both scales, not its
        // centre.
        t->y = 50;
        EXPECT_NEAR(t->contentBounds().xMin, 100, 0.01);
        EXPECT_NEAR(t->contentBounds().yMin, 50, 0.01);
    }
    g_scale = 1;
}

TEST(PictureScale, SavedScaleWinsElseTheDeviceDecides) {
    struct Case {
        const char* what;
        Value scale;
        const char* architecture;
        int expected;
    } cases[] = {
        {"saved 1 on a capable device", 1, "x86_64", 1},
        {"saved 2 on an old phone", 2, "iPhone2,1", 2},
        {"no key, old phone", Value(), "iPhone2,1", 1},
        {"no key, oldest phone", Value(), "iPhone1,2", 1},
        {"no key, other device", Value(), "iPad3,1", 2},
        {"nonsense value", "big", "x86_64", 2},
    };
    for (const auto& c : cases) {
        eng::DeviceInfo d = FrameEnv::desktop();
        d.architecture = c.architecture;
        // A new environment for each case, made before Save, so the settings file lands in that
        // case's documents folder.
        FrameEnv env(d);
        Value settings = Value::table({{"Sound", true}});
        // A nil value leaves the key absent, which gives the cases where the device decides.
        settings.set("scale", c.scale);
        Save("MainSettings.cfg", settings);
        // Only a usable saved number wins. The text "big" is passed over like a missing key, so
        // that device gets 2, while the two old phones without a key get 1.
        EXPECT_EQ(getPreferableScale(), c.expected) << c.what;
    }
}

}  // namespace
