// The rating screen's figures: what each build variant shows, the fidget's timing, removal.
#include <gtest/gtest.h>

#include <string>

#include "frame/Globals.h"
#include "screens/CMenuCharacters.h"
#include "tests/support/game/GameHarness.h"

namespace {

class MenuCharactersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.stepUntilState("MainMenu")); }
    void TearDown() override { version = "standart"; }
    GameHarness g;
};

TEST_F(MenuCharactersTest, TheStandardVariantShowsSixFiguresSettling) {
    CMenuCharacters figures;
    const char* sets[] = {"aoMenuFly", "aoMenuOrange", "aoMenuBannana", "aoMenuAple", "aoMenuPear", "aoMenuWorm"};
    ASSERT_EQ(figures.characters.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const CAnimObject& f = *figures.characters[i];
        EXPECT_EQ(f.animName, sets[i]);
        ASSERT_NE(f.sprite, nullptr) << sets[i];
        EXPECT_EQ(f.sprite->parent(), sg_gui.get()) << sets[i];
        EXPECT_EQ(f.sprite->sequence(), "Static") << sets[i];
        EXPECT_TRUE(f.sprite->isPlaying()) << sets[i];
        EXPECT_GT(f.sprite->xScale, 0) << sets[i];  // as drawn
    }
    EXPECT_EQ(figures.state, CMenuCharacters::DrawWait);
    EXPECT_EQ(figures.picture, nullptr);

    // "Static" plays once and rests.
    g.stepMs(1000);
    for (const auto& f : figures.characters) {
        EXPECT_FALSE(f->sprite->isPlaying()) << f->animName;
        EXPECT_EQ(f->sprite->frame(), f->sprite->numFrames()) << f->animName;
    }

    figures.dispose();
    EXPECT_TRUE(figures.characters.empty());
    for (const auto& c : sg_gui->children()) EXPECT_NE(c->kind(), eng::DisplayObject::Kind::Sprite);
}

TEST_F(MenuCharactersTest, OneFigureFidgetsTwoUpdatesAfterTheWaitRunsOut) {
    CMenuCharacters figures;
    g.stepMs(1000);  // every figure has settled
    figures.Update(16);
    ASSERT_EQ(figures.state, CMenuCharacters::Waiting);
    const double wait = figures.time;
    EXPECT_GE(wait, 1000);
    EXPECT_LE(wait, 3000);
    EXPECT_EQ(wait, double(int(wait)));  // whole milliseconds

    figures.Update(wait - 10);
    EXPECT_EQ(figures.state, CMenuCharacters::Waiting);
    figures.Update(10);  // the wait runs out
    EXPECT_EQ(figures.state, CMenuCharacters::Waiting);
    figures.Update(16);
    EXPECT_EQ(figures.state, CMenuCharacters::Fidget);
    for (const auto& f : figures.characters) EXPECT_EQ(f->sprite->sequence(), "Static");
    figures.Update(16);
    EXPECT_EQ(figures.state, CMenuCharacters::DrawWait);
    int fidgeting = 0;
    for (const auto& f : figures.characters) fidgeting += f->sprite->sequence() == "Idle1" && f->sprite->isPlaying();
    EXPECT_EQ(fidgeting, 1);

    // The fidget plays once and the figure rests on its last frame.
    g.stepMs(500);
    for (const auto& f : figures.characters)
        if (f->sprite->sequence() == "Idle1") {
            EXPECT_FALSE(f->sprite->isPlaying());
            EXPECT_EQ(f->sprite->frame(), f->sprite->numFrames());
        }
}

TEST_F(MenuCharactersTest, OtherVariantsShowNoFigures) {
    for (const char* variant : {"test", "halloween"}) {
        version = variant;
        CMenuCharacters figures;
        EXPECT_TRUE(figures.characters.empty()) << variant;
        EXPECT_EQ(figures.state, CMenuCharacters::None) << variant;
        figures.Update(5000);
        figures.Update(5000);
        EXPECT_EQ(figures.state, CMenuCharacters::None) << variant;
        EXPECT_EQ(figures.time, 0) << variant;
        figures.dispose();
    }
    // The seasonal picture is not among this build's pictures: its absence is logged, and
    // nothing else happens.
    EXPECT_TRUE(g.logged("halloweenmenu.png"));
}

TEST_F(MenuCharactersTest, TheSecondBananaIsAskedForWhenChosen) {
    CMenuCharacters figures(true);
    ASSERT_EQ(figures.characters.size(), 6u);
    EXPECT_EQ(figures.characters[2]->animName, "aoMenuBannanaLV");
    // That set is not shipped: the figure has no sprite, and a fidget of it does nothing.
    EXPECT_EQ(figures.characters[2]->sprite, nullptr);
    for (int i = 0; i < 200; ++i) figures.Update(100);
}

}  // namespace
