// The shipped sprite sets, as the build generates them, through the factory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "AnimFixture.h"
#include "anim/CAnimFactory.h"
#include "anim/CAnimObject.h"
#include "frame/Globals.h"

namespace {


// Sixteen names, which fill the gallery's four by four grid exactly; a longer list needs more rows
// there.
const char* const kShipped[] = {"aoApple", "aoBanana", "aoOrange",    "aoPear",   "aoFly",
                                "aoScrew", "aoMeenScrew", "ao_Draco", "ao_Scorp", "ao_Wasp",
                                "aoDeath", "aoBomb",  "fly_killer",  "aoSSendConnecting", "aoAttack",
                                "aoClock"};

// One unit file stands for the whole generated set.
bool assetsPresent() {
    return std::filesystem::exists(std::filesystem::path(POMVALE_TEST_RES_DIR) / "data/anims/aoBanana.txt");
}

class Catalogue : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so a build without the generated
        // assets reports skipped tests and not failed ones.
        if (!assetsPresent()) GTEST_SKIP() << "no generated sprite sets in " POMVALE_TEST_RES_DIR;
        g_scale = 1;
    }
    void TearDown() override { g_scale = 1; }
    FakeClockEngine eng{POMVALE_TEST_RES_DIR};
    CAnimFactory af;
};

TEST_F(Catalogue, EveryShippedSetYieldsASpriteAtBothScales) {
    for (int scale : {1, 2}) {
        g_scale = scale;
        for (const char* set : kShipped) {
            // aoAttack is expected at scale 2 only, so at scale 1 a null sprite is the right
            // answer for it.
            const bool expected = scale == 2 || std::string(set) != "aoAttack";
            auto s = af.getSprite(set);
            EXPECT_EQ(s != nullptr, expected) << set << " at scale " << scale;
            if (!s) continue;
            EXPECT_FALSE(s->sequences().empty()) << set;
            // Every sequence lies inside the sheet's frames.
            for (const auto& q : s->sequences())
                EXPECT_LE(q.start + q.count - 1, int(s->sheet()->frames().size())) << set << " " << q.name;
        }
    }
}

// The sizes are measured on screen, after the sprite has been scaled for its pictures. At scale 2
// the object draws at half size, so 313 by 116 comes from a box of 626 by 232 pixels. The two
// units have boxes of different proportions, hence one expected size for each scale.
TEST_F(Catalogue, ConnectingIndicatorBoxPerScale) {
    struct Case {
        int scale;
        float w, h;
    };
    for (const Case c : {Case{1, 208, 83}, Case{2, 313, 116}}) {
        g_scale = c.scale;
        CAnimObject o("aoSSendConnecting", &af, 240, 150, 0, Value(true));
        ASSERT_TRUE(o.sprite);
        o.setAnim("Idle");
        const eng::Bounds b = o.sprite->contentBounds();
        EXPECT_FLOAT_EQ(b.width(), c.w) << "scale " << c.scale;
        EXPECT_FLOAT_EQ(b.height(), c.h) << "scale " << c.scale;
    }
}

// Pins start, count, time and loop of chosen sequences. For example, "boom" covers frames 14 to 43
// in 750 ms, 25 ms a frame, and its loop of 1 means one pass. The same rows are checked at both
// scales, so the two units of a set must agree in the order and number of their frames.
TEST_F(Catalogue, WorkedSequencesOfTheShippedData) {
    struct Case {
        const char* set;
        const char* seq;
        int start, count;
        double time;
        int loop;
    };
    const Case cases[] = {
        {"aoBanana", "Spawn", 47, 19, 1500, 0}, {"aoPear", "Idle1", 35, 10, 1500, 0},
        {"aoBomb", "boom", 14, 30, 750, 1},     {"aoFly", "Move", 15, 9, 1500, 0},
        {"fly_killer", "def", 1, 4, 375, 0},    {"aoSSendConnecting", "Idle", 1, 3, 150, 0},
        {"ao_Wasp", "Attack1", 1, 16, 1500, 0}, {"aoDeath", "idle", 1, 19, 750, 1},
    };
    for (int scale : {1, 2}) {
        g_scale = scale;
        for (const Case& c : cases) {
            auto s = af.getSprite(c.set);
            ASSERT_TRUE(s) << c.set;
            // Looked up by name, so the order of the sequences in the list does not matter.
            auto it = std::find_if(s->sequences().begin(), s->sequences().end(),
                                   [&](const eng::SpriteSequence& q) { return q.name == c.seq; });
            ASSERT_NE(it, s->sequences().end()) << c.set << " " << c.seq;
            EXPECT_EQ(it->start, c.start) << c.set;
            EXPECT_EQ(it->count, c.count) << c.set;
            EXPECT_DOUBLE_EQ(it->time, c.time) << c.set;
            EXPECT_EQ(it->loop, c.loop) << c.set;
        }
    }
    // Biters strike on the ninth frame of their attack.
    for (const char* biter : {"aoMeenScrew", "ao_Draco", "ao_Scorp", "ao_Wasp"}) {
        auto s = af.getSprite(biter);
        ASSERT_TRUE(s) << biter;
        // numFrames is read for the selected sequence, so the attack has to be selected first.
        EXPECT_TRUE(s->setSequence("Attack1")) << biter;
        EXPECT_GE(s->numFrames(), 9) << biter;
    }
}

// Asking for one of these names must give null at both scales; an object made with such a name
// simply has no sprite.
TEST_F(Catalogue, SetsThatAreNotShipped) {
    for (int scale : {1, 2}) {
        g_scale = scale;
        for (const char* set : {"aoMallet", "aoBat", "aoGhost", "aoWitch", "aoFruit", "aoSandStream2",
                                "aoLightening", "aoMenuBannanaLV"})
            EXPECT_EQ(af.getSprite(set), nullptr) << set;
    }
}

// One sprite of every shipped set playing its first sequence, at both picture scales, written
// as pictures to look at: set POMVALE_ANIM_GALLERY to a folder to have them made.
TEST_F(Catalogue, Gallery) {
    const char* out = std::getenv("POMVALE_ANIM_GALLERY");
    // Without the variable the test is skipped, so an ordinary run writes no pictures.
    if (!out) GTEST_SKIP() << "set POMVALE_ANIM_GALLERY=<folder> to write the gallery";
    std::filesystem::create_directories(out);
    for (int scale : {1, 2}) {
        g_scale = scale;
        auto scene = eng::display::newGroup();
        auto bg = eng::display::newRect(scene.get(), 0, 0, eng::kScreenW, eng::kScreenH);
        bg->setFillColor({0.85f, 0.9f, 0.8f, 1});
        std::vector<std::unique_ptr<CAnimObject>> objects;
        const int cols = 4;
        const float cw = eng::kScreenW / cols, ch = eng::kScreenH / 4;
        int i = 0;
        for (const char* set : kShipped) {
            // Cells fill row by row: the sixth set, i = 5, lands in column 1 of row 1, both
            // counted from 0.
            const float cx = cw * float(i % cols) + cw / 2, cy = ch * float(i / cols) + ch / 2;
            ++i;
            auto label = eng::display::newText(scene.get(), set, cx - cw / 2 + 2, cy - ch / 2 + 1,
                                               eng::display::nativeSystemFont(), 9);
            label->setTextColor({0.1f, 0.1f, 0.1f, 1});
            auto o = std::make_unique<CAnimObject>(set, &af, cx, cy + 5, 1, Value(true));
            // i has already moved on, so a set without a sprite keeps its label and leaves its
            // cell empty.
            if (!o->sprite) continue;
            scene->insert(o->sprite);
            // The first sequence is the one with the lowest start frame, wherever it stands in the
            // list.
            auto first = std::min_element(
                o->sprite->sequences().begin(), o->sprite->sequences().end(),
                [](const eng::SpriteSequence& a, const eng::SpriteSequence& b) { return a.start < b.start; });
            o->setAnim(first->name);
            // Fit the frame's box into its cell.
            const float w = o->sprite->width() * float(o->curScale), h = o->sprite->height() * float(o->curScale);
            // w and h are the size at a requested scale of 1, so the ratio can be passed to
            // setScale as it is, which divides by the picture scale again. The cap of 1 means that
            // large sprites shrink and small ones are not enlarged.
            o->setScale(std::min(1.0f, std::min((cw - 6) / w, (ch - 14) / h)));
            objects.push_back(std::move(o));
        }
        // Seven steps are 70 ms of the fake clock, so the sprites have been playing for a moment
        // when the picture is taken.
        eng.step(7);
        const std::string file = std::string(out) + "/anims_x" + std::to_string(scale) + ".png";
        EXPECT_TRUE(eng.engine().screenshot(file)) << file;
        // Sprites and scene are removed before the next scale, or the first gallery would still be
        // on the display in the second picture.
        for (auto& o : objects) o->dispose();
        scene->removeSelf();
    }
}

}  // namespace
