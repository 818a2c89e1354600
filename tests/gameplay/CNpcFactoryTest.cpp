// The level's characters: the built-in table, the logged refusal of an unknown set, the
// reaction to a tap that does not take it, and the empty list of every real level.
#include "gameplay/CNpcFactory.h"

#include "frame/Log.h"
#include "tests/gameplay/LevelFixture.h"

namespace {

class NpcFactoryTest : public LevelFixture {};

TEST_F(NpcFactoryTest, UnknownSetIsLoggedAndNotAdded) {
    CNpcFactory f(g_af.get());
    f.add("aoNobody", 100, 100);
    EXPECT_TRUE(f.npcs.empty());
    EXPECT_TRUE(game->logged("ERROR: animation aoNobody isn't described properly. Edit animation table in "
                             "CNpcFactory.getAnimations function."));
}

TEST_F(NpcFactoryTest, CharacterReactsToATapInsideItWithoutTakingIt) {
    CNpcFactory f(g_af.get());
    f.add("aoFly", 240, 160);
    ASSERT_EQ(f.npcs.size(), 1u);
    auto npc = f.npcs[0];
    ASSERT_TRUE(npc->sprite);
    EXPECT_EQ(npc->defaultAnimation, "Moves");
    EXPECT_EQ(npc->onTouchAnimation, "AttacksMallet");
    EXPECT_EQ(npc->spriteDir, -1);
    // On the stage, above the layers.
    for (auto* layer : {sg_def.get(), sg_enemy.get(), sg_background.get(), sg_gui.get()})
        EXPECT_NE(npc->sprite->parent(), layer);

    const eng::Bounds b = npc->sprite->contentBounds();
    TapEvent outside;
    outside.x = b.xMax + 1;
    outside.y = 160;
    EXPECT_FALSE(npc->onTouch(outside));

    ObjectWasClicked = false;
    TapEvent inside;
    inside.x = 240;
    inside.y = 160;
    EXPECT_TRUE(npc->onTouch(inside));
    EXPECT_EQ(npc->sprite->sequence(), "AttacksMallet");
    f.onTouch(inside);
    EXPECT_FALSE(ObjectWasClicked);

    f.dispose();
    EXPECT_TRUE(f.npcs.empty());
    EXPECT_FALSE(npc->sprite);
}

TEST_F(NpcFactoryTest, LevelsHaveAnEmptyCharacterListAndMissedTapsStillCount) {
    quiet(1);
    enterAndStart(1);
    auto* npcs = dynamic_cast<CNpcFactory*>(level()->npc.get());
    ASSERT_NE(npcs, nullptr);
    EXPECT_TRUE(npcs->npcs.empty());
    const double before = missed();
    game->tap(300, 150);
    EXPECT_EQ(missed(), before + 1);
}

}  // namespace
