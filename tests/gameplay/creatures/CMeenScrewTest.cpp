// The biter: it stops to strike, the crack comes with the ninth frame of "Attack1" and costs
// the damage of its look's key; it walks on afterwards and scores by its look.
#include "gameplay/creatures/CMeenScrew.h"

#include "tests/gameplay/CreatureFixture.h"

namespace {

class MeenScrewTest : public CreatureFixture {
protected:
    // Equal ends of the span fix the wait before a strike at attackMs. The key is "CMeenScrew"
    // followed by the look, such as "CMeenScrewao_Wasp".
    static Value biters(const std::string& look, double attackMs) {
        return creature("CMeenScrew" + look, 5, 1, Value::table({{"Attack", span(attackMs, attackMs)}}), look.c_str());
    }
};

TEST_F(MeenScrewTest, EachLookStandsToStrikeAndCracksOnTheNinthFrame) {
    struct Case { const char* look; int min, max; };
    for (const Case c : {Case{"aoMeenScrew", 20, 30}, Case{"ao_Draco", 200, 210}, Case{"ao_Scorp", 50, 60},
                         Case{"ao_Wasp", 70, 71}}) {
        SCOPED_TRACE(c.look);
        const std::string key = std::string("CMeenScrew") + c.look;
        startWith(Value::list({biters(c.look, 500)}));
        auto biter = std::static_pointer_cast<CMeenScrew>(add(key, 240, 160));
        ASSERT_TRUE(biter->sprite);
        EXPECT_EQ(sequenceOf(biter), "Spawn");
        EXPECT_FALSE(biter->canMove);

        std::string seqAtCrack;
        int frameAtCrack = 0;
        // Sequence and frame are read inside the callback, at the moment of the crack; by the time
        // stepUntil returns, the sprite may already show a later frame.
        recorder->onCrack = [&](const SeenCrack&) {
            seqAtCrack = biter->sprite->sequence();
            frameAtCrack = biter->sprite->frame();
        };
        ASSERT_TRUE(stepUntil([&] { return sequenceOf(biter) == "Attack1"; }));
        EXPECT_EQ(biter->state, CEnemy::kAttack);
        EXPECT_FALSE(biter->canMove);
        const float x = biter->sprite->x, y = biter->sprite->y;
        const double healthBefore = level()->health;

        ASSERT_TRUE(stepUntil([&] { return !recorder->cracks.empty(); }, 3000));
        EXPECT_EQ(seqAtCrack, "Attack1");
        EXPECT_EQ(frameAtCrack, CMeenScrew::kBlowFrame);
        EXPECT_EQ(recorder->cracks[0].key, key);
        EXPECT_FLOAT_EQ(recorder->cracks[0].x, x);
        EXPECT_FLOAT_EQ(recorder->cracks[0].y, y);
        // The cost varies within the look's range, so both ends are checked: ao_Draco may take
        // anything from 200 to 210.
        const double lost = healthBefore - level()->health;
        EXPECT_GE(lost, c.min);
        EXPECT_LE(lost, c.max);

        // Standing through the rest of the blow, then walking on; one crack for one blow.
        ASSERT_TRUE(stepUntil([&] { return sequenceOf(biter) != "Attack1"; }, 3000));
        EXPECT_FLOAT_EQ(biter->sprite->x, x);
        EXPECT_EQ(recorder->cracks.size(), 1u);
        EXPECT_EQ(biter->state, CEnemy::kNormal);
        EXPECT_TRUE(biter->canMove);
        EXPECT_EQ(sequenceOf(biter), "Move");
        // The level is left before the next look starts its own, with two steps for the change of
        // state to run.
        gsMgr->SetState("MainMenu");
        game->step(2);
    }
}

TEST_F(MeenScrewTest, KilledBeforeTheBlowPlacesNoCrackAndScoresByItsLook) {
    startWith(Value::list({biters("ao_Draco", 300)}));
    auto biter = add("CMeenScrewao_Draco", 240, 160);
    ASSERT_TRUE(stepUntil([&] { return sequenceOf(biter) == "Attack1"; }));
    // The tap has to land before the blow. Were the sprite already next to kBlowFrame, a crack
    // could come first and the test would prove nothing.
    ASSERT_LT(biter->sprite->frame(), CMeenScrew::kBlowFrame - 1);
    game->tap(biter->sprite->x, biter->sprite->y);
    EXPECT_EQ(biter->state, CEnemy::kDying);
    // One pass of ao_Draco's "Attack1" lasts 1500 ms, so a blow that outlived its biter would have
    // shown its crack within this wait.
    game->stepMs(2000);
    EXPECT_TRUE(recorder->cracks.empty());
    EXPECT_EQ(level()->recordsTable["Worms"]["scores"].asNumber(), 2500);
}

TEST_F(MeenScrewTest, NoStrikeDuringTheCountdown) {
    entry(1).set("enemies", Value::list({biters("ao_Wasp", 300)}));
    // The entry is changed before enterLevel, and its start scripts are emptied so that they play
    // no part in the countdown.
    entry(1).set("OnStartScripts", Value());
    enterLevel(1);
    game->stepMs(600);
    ASSERT_TRUE(level()->isLoading);
    auto biter = std::static_pointer_cast<CMeenScrew>(add("CMeenScrewao_Wasp", 240, 160));
    // This is far longer than the 300 ms strike wait. The level still loading afterwards shows
    // that the whole wait fell within the countdown.
    game->stepMs(2500);
    ASSERT_TRUE(level()->isLoading);
    // Zero means the strike time has not run at all, rather than having run out with the blow held
    // back.
    EXPECT_EQ(biter->attackTimer, 0);
    EXPECT_NE(sequenceOf(biter), "Attack1");
    EXPECT_TRUE(recorder->cracks.empty());
}

}  // namespace
