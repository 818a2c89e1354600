// The animation factory: reading sprite-set units and building sprites from them.
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "anim/CAnimFactory.h"
#include "engine/Texture.h"
#include "frame/Globals.h"

namespace {

using animtest::LogCapture;
using animtest::TempResources;

// aoBanana's first rows as the packer stores them (trim offset first, sheet position after),
// the empty "Hided" frame, and an index with a key out of file order.
const char* kBananaUnit = R"(# packer output
reverse true
sheet 512 512
frame 35 30 33 63 2 446 103 103
frame 0 0 1 1 126 83 1 1
frame 30 28 40 66 110 2 103 103

index Death/death0001.png 1
index Hided/hided.png 2
index Idle1/idle0002.png 3
)";

// The same set at double resolution: other sheet positions, twice the boxes.
const char* kBananaUnitX2 = R"(sheet 1024 1024
frame 73 60 62 126 2 894 206 206
frame 0 0 1 1 252 166 2 2
frame 60 56 80 132 220 4 206 206
index Death/death0001.png 1
index Hided/hided.png 2
index Idle1/idle0002.png 3
)";

// Gives each test its own folder, engine and factory. The member order matters: eng is built from
// the folder's path, so res must come first, and in the reverse order of destruction the folder
// goes last. The units are written after the factory exists, which works because it reads a unit
// when a sprite is asked for.
class Factory : public testing::Test {
protected:
    void SetUp() override {
        g_scale = 1;
        res.addUnit("aoBanana", kBananaUnit, 512, 512);
        res.addUnit("aoBanana-x2", kBananaUnitX2, 1024, 1024);
    }
    // g_scale is global, and TearDown also runs after a failed ASSERT, so a test that set 2 cannot
    // pass it on to the next one.
    void TearDown() override { g_scale = 1; }

    TempResources res;
    FakeClockEngine eng{res.dir().string()};
    CAnimFactory af;
};

// The first frame line reads 35 30 33 63 2 446 103 103. Its first pair is the trim offset and its
// third pair the sheet position, so after the swap x, y is 2, 446 and the source offset is 35, 30.
// A swap done again for the second sprite would bring 35 back as x.
TEST_F(Factory, SwapsThePackersOrderOnceAndKeepsTheUnit) {
    auto a = af.getSprite("aoBanana");
    auto b = af.getSprite("aoBanana");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(af.unitReads(), 1);
    EXPECT_EQ(a->sheet(), b->sheet());  // one sheet per set while its sprites live...
    EXPECT_EQ(a->sheet()->texture(), b->sheet()->texture());  // ...over one picture
    for (const auto& s : {a, b}) {
        const eng::SheetFrame& f = s->sheet()->frames().at(0);
        EXPECT_EQ(f.x, 2);
        EXPECT_EQ(f.y, 446);
        EXPECT_EQ(f.sourceX, 35);
        EXPECT_EQ(f.sourceY, 30);
        EXPECT_EQ(f.width, 33);
        EXPECT_EQ(f.sourceWidth, 103);
    }
    // The kept unit has its flag cleared, which marks the exchange as done.
    EXPECT_FALSE(af.unit("aoBanana")->reverse);
    EXPECT_EQ(a->xScale, 1);
    EXPECT_EQ(a->name, "aoBanana");
    EXPECT_FALSE(a->isPlaying());  // the caller selects and plays
}

// With reverse false the first pair is already the sheet position, so 32, 62 must come through as
// x, y and 1, 1 as the trim offset.
TEST_F(Factory, UnitInTheSheetsOrderIsUsedAsItIs) {
    res.addUnit("aoClock", "reverse false\nsheet 128 128\nframe 32 62 28 28 1 1 30 30\nindex def/c1.png 1\n",
                128, 128);
    auto s = af.getSprite("aoClock");
    ASSERT_TRUE(s);
    const eng::SheetFrame& f = s->sheet()->frames().at(0);
    EXPECT_EQ(f.x, 32);
    EXPECT_EQ(f.y, 62);
    EXPECT_EQ(f.sourceX, 1);
    EXPECT_EQ(f.sourceY, 1);
}

// The caller asks for the plain name, and g_scale alone decides that the -x2 unit is read. That
// unit has no reverse record, yet its pairs are swapped too: 2, 894 comes out as the position.
TEST_F(Factory, PictureScaleTwoTakesTheX2UnitAndHalvesTheSprite) {
    g_scale = 2;
    auto s = af.getSprite("aoBanana");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sheet()->sheetWidth(), 1024);
    EXPECT_EQ(s->sheet()->frames().at(0).x, 2);
    EXPECT_EQ(s->sheet()->frames().at(0).y, 894);
    EXPECT_EQ(s->sheet()->texture()->width(), 1024);
    EXPECT_FLOAT_EQ(s->xScale, 0.5f);
    EXPECT_FLOAT_EQ(s->yScale, 0.5f);
    // The 206-pixel box shows at its logical 103 points.
    EXPECT_FLOAT_EQ(s->contentBounds().width(), 103);
    ASSERT_NE(af.unit("aoBanana-x2"), nullptr);
}

// There are five index lines but four different keys, because fk_4.png is listed twice. The
// sequence therefore counts 4 frames, starting from frame 1.
TEST_F(Factory, DuplicateIndexKeyTakesTheLaterFrame) {
    res.addUnit("fly_killer",
                "sheet 512 1024\n"
                "frame 244 75 256 164 2 732 500 500\nframe 0 0 10 10 2 2 500 500\n"
                "frame 0 0 10 10 20 2 500 500\nframe 0 0 10 10 40 2 500 500\nframe 0 0 10 10 40 2 500 500\n"
                "index def/fk_1.png 1\nindex def/fk_2.png 2\nindex def/fk_3.png 3\n"
                "index def/fk_4.png 4\nindex def/fk_4.png 5\n",
                512, 1024);
    auto s = af.getSprite("fly_killer");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->sequences().size(), 1u);
    EXPECT_EQ(s->sequences()[0].name, "def");
    EXPECT_EQ(s->sequences()[0].start, 1);
    EXPECT_EQ(s->sequences()[0].count, 4);
    EXPECT_DOUBLE_EQ(s->sequences()[0].time, 375);
}

// Everything that yields no sprite says why in the log, once.
TEST_F(Factory, NoSpriteWithAReason) {
    res.addUnit("aoNoPicture", "sheet 64 64\nframe 0 0 8 8 0 0 8 8\nindex a/a.png 1\n", 64, 64, false);
    res.addUnit("aoBroken", "sheet 64 64\nframe 0 0 8 8\nindex a/a.png 1\n", 64, 64);
    // The frame starts at x 60 and is 8 wide, so it would end at 68 on a sheet 64 wide. reverse
    // false keeps 60 as the position.
    res.addUnit("aoOutside", "reverse false\nsheet 64 64\nframe 60 0 8 8 0 0 8 8\nindex a/a.png 1\n", 64, 64);
    res.addUnit("aoOnlyNormal", "sheet 64 64\nframe 0 0 8 8 0 0 8 8\nindex a/a.png 1\n", 64, 64);
    struct Case {
        const char* set;
        int scale;
        const char* reason;
    };
    const Case cases[] = {
        {"aoMenuWorm", 1, "aoMenuWorm\" (data/anims/aoMenuWorm.txt is missing)"},
        {"aoMenuWorm", 2, "aoMenuWorm-x2\" (data/anims/aoMenuWorm-x2.txt is missing)"},
        {"aoOnlyNormal", 2, "aoOnlyNormal-x2.txt is missing"},
        {"aoNoPicture", 1, "no sheet picture for sprite set \"aoNoPicture\""},
        {"aoBroken", 1, "aoBroken.txt line 2: frame needs eight whole numbers"},
        {"aoOutside", 1, "frame 1 lies outside its 64x64 sheet"},
    };
    for (const Case& c : cases) {
        // A new capture for each case makes sure that the reason found was logged by this very
        // call. It ends with the loop body, before the next one takes the sink.
        LogCapture log;
        g_scale = c.scale;
        EXPECT_EQ(af.getSprite(c.set), nullptr) << c.set;
        EXPECT_TRUE(log.contains(c.reason)) << c.set << ": " << (log.lines().empty() ? "" : log.lines()[0]);
    }
    g_scale = 1;
    EXPECT_EQ(af.getSprite(""), nullptr);
    // This set failed at scale 2, where its -x2 unit is missing. A miss belongs to that unit and
    // not to the set, so the plain unit still loads at scale 1.
    EXPECT_NE(af.getSprite("aoOnlyNormal"), nullptr);
    // A missing unit is looked for once, and no reason is given twice.
    const int reads = af.unitReads();
    // Both sets asked for below were refused at scale 1 in the loop above. The result must stay
    // null, but with no further read and no further line in the log.
    LogCapture log;
    EXPECT_EQ(af.getSprite("aoMenuWorm"), nullptr);
    EXPECT_EQ(af.getSprite("aoNoPicture"), nullptr);
    EXPECT_EQ(af.unitReads(), reads);
    EXPECT_TRUE(log.lines().empty());
}

// Each text has one mistake, and the expected error is matched as a part of the whole message. A
// missing sheet record and an index beyond the last frame concern the unit as a whole, so their
// expected texts give no line number.
TEST(SpriteSetParse, MalformedUnitsNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"frame 0 0 1 1 0 0 1 1\n", "has no sheet record"},
        {"sheet 64\n", "line 1: sheet needs a positive width and height"},
        {"sheet 64 64\nframe 0 0 0 1 0 0 1 1\n", "line 2: frame sizes must be positive"},
        {"sheet 64 64\nframe 0 0 x 1 0 0 1 1\n", "line 2: frame needs eight whole numbers"},
        {"sheet 64 64\nframe 0 0 1 1 0 0 1 1 9\n", "line 2: unexpected '9'"},
        {"sheet 64 64\nreverse yes\n", "line 2: reverse needs true or false"},
        {"sheet 64 64\nindex a/a.png\n", "line 2: index needs a key and a frame number"},
        {"sheet 64 64\nframe 0 0 1 1 0 0 1 1\nindex a/a.png 2\n", "index a/a.png names frame 2 of 1"},
        {"sheet 64 64\nframes 1\n", "line 2: unknown record 'frames'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(CAnimFactory::parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// The text mixes a comment line, an empty line, an indented record, a comment after a record and
// carriage returns, none of which may end up in a value.
TEST(SpriteSetParse, CommentsBlankLinesAndWindowsLineEnds) {
    std::string error;
    auto d = CAnimFactory::parse("# head\r\n\r\n  sheet 8 8  # size\r\nframe 0 0 1 1 0 0 1 1\r\n"
                                 "index a/a.png 1\r\nindex b/b.png 1\r\nindex a/a.png 1\r\n",
                                 error);
    ASSERT_TRUE(d) << error;
    // parse only reports the flag; the swap is the factory's later step, after which its unit
    // shows false.
    EXPECT_TRUE(d->reverse);  // missing counts as true
    EXPECT_EQ(d->frames.size(), 1u);
    // Three index lines with two different keys leave two entries.
    EXPECT_EQ(d->frameIndex.size(), 2u);
}

}  // namespace
