// The fly: its own wide path and shadow, a strike at the end of "AttacksMallet" that cracks
// the glass where the fly is then, and no strikes while attacks are not allowed.
#include "gameplay/creatures/CFly.h"

#include "tests/gameplay/CreatureFixture.h"

namespace {

class FlyTest : public CreatureFixture {
protected:
    Value flies(double attackMin, double attackMax, Value extra = Value::table()) {
        extra.set("Attack", span(attackMin, attackMax));
        return Value::list({creature("CFly", 5, 1, extra)});
    }
    std::shared_ptr<CFly> addFly(float x = 240, float y = 160) {
        return std::static_pointer_cast<CFly>(add("CFly", x, y));
    }
};

TEST_F(FlyTest, StrikesAtTheEndOfItsAttackWhileFlyingOn) {
    startWith(flies(600, 600));
    auto fly = addFly();
    ASSERT_TRUE(fly->sprite);
    EXPECT_EQ(fly->state, CEnemy::kAppear);
    EXPECT_EQ(sequenceOf(fly), "Spawn");
    EXPECT_FALSE(fly->canMove);

    ASSERT_TRUE(stepUntil([&] { return sequenceOf(fly) == "AttacksMallet"; }));
    EXPECT_EQ(fly->state, CEnemy::kAppear);
    const double healthBefore = level()->health;
    const float xAtStart = fly->sprite->x, yAtStart = fly->sprite->y;
    // No crack while the blow is being drawn back; the fly keeps flying meanwhile.
    while (sequenceOf(fly) == "AttacksMallet") {
        EXPECT_TRUE(recorder->cracks.empty());
        game->step();
    }
    EXPECT_TRUE(fly->sprite->x != xAtStart || fly->sprite->y != yAtStart);
    ASSERT_EQ(recorder->cracks.size(), 1u);
    EXPECT_EQ(recorder->cracks[0].key, "CFly");
    EXPECT_FLOAT_EQ(recorder->cracks[0].x, float(fly->posX));
    EXPECT_FLOAT_EQ(recorder->cracks[0].y, float(fly->posY));
    const double lost = healthBefore - level()->health;
    EXPECT_GE(lost, 100);
    EXPECT_LE(lost, 101);
    EXPECT_EQ(fly->state, CEnemy::kNormal);
    EXPECT_EQ(sequenceOf(fly), "Move");
    EXPECT_EQ(fly->attackTimer, 0);
}

TEST_F(FlyTest, KilledDuringItsStrikeLeavesNoCrack) {
    startWith(flies(300, 300));
    auto fly = addFly();
    ASSERT_TRUE(stepUntil([&] { return sequenceOf(fly) == "AttacksMallet"; }));
    game->tap(fly->sprite->x, fly->sprite->y);
    EXPECT_EQ(fly->state, CEnemy::kDying);
    game->stepMs(2000);
    EXPECT_TRUE(recorder->cracks.empty());
    EXPECT_EQ(level()->recordsTable["Worms"]["scores"].asNumber(), 1100);
}

TEST_F(FlyTest, WaitsThroughTheCountdown) {
    entry(1).set("enemies", flies(300, 300));
    entry(1).set("OnStartScripts", Value());
    enterLevel(1);
    game->stepMs(600);  // the spawner is there, the countdown runs
    ASSERT_TRUE(level()->isLoading);
    auto fly = addFly();
    game->stepMs(2500);
    ASSERT_TRUE(level()->isLoading);
    EXPECT_EQ(fly->state, CEnemy::kNormal);
    EXPECT_EQ(fly->attackTimer, 0);
    EXPECT_TRUE(recorder->cracks.empty());
    ASSERT_TRUE(stepUntil([&] { return !recorder->cracks.empty(); }, 5000));
    EXPECT_FALSE(level()->isLoading);
}

TEST_F(FlyTest, ShadowFollowsOnTheGroundAndEvenACopyNeverEscapes) {
    startWith(flies(100000, 100000));
    auto fly = addFly(240, 100);
    ASSERT_TRUE(fly->shadow);
    EXPECT_EQ(fly->shadow->parent(), sg_shadows.get());
    EXPECT_FLOAT_EQ(fly->shadow->y, 100 + CFly::kShadowDrop);
    ASSERT_TRUE(stepUntil([&] { return fly->spawned; }));
    game->stepMs(500);
    EXPECT_NEAR(fly->shadow->x, fly->sprite->x, 0.01);
    EXPECT_NEAR(fly->shadow->y, fly->sprite->y + CFly::kShadowDrop * fly->depthScale(), 0.01);
    EXPECT_FLOAT_EQ(fly->shadow->xScale, float(fly->depthScale()));
    ASSERT_TRUE(fly->moveCtrl);
    EXPECT_EQ(fly->moveCtrl->type, 0);

    auto copy = spawner()->addEnemy("CFly", 200, 150, Value(), "", Value::table({{"objType", 2}}));
    ASSERT_TRUE(copy && copy->moveCtrl);
    EXPECT_EQ(copy->moveCtrl->type, 0);

    fly->dispose();
    EXPECT_FALSE(fly->shadow);
}

// The shadow lies as far below the fly, and as large, at both picture scales: curScale is
// halved at scale 2 for the double-size sprite art, which the shadow does not have.
class FlyShadowAtScale : public FlyTest, public ::testing::WithParamInterface<int> {
protected:
    int pictureScale() const override { return GetParam(); }
};

TEST_P(FlyShadowAtScale, LiesSeventyPointsBelowAtMiddleDepth) {
    startWith(flies(100000, 100000));
    auto fly = addFly(240, 100);
    ASSERT_TRUE(fly->shadow);
    ASSERT_TRUE(stepUntil([&] { return fly->spawned; }));
    fly->setPos(240, 160);
    EXPECT_NEAR(fly->shadow->y - fly->sprite->y, 70, 0.5);
    const eng::Bounds b = fly->shadow->contentBounds();
    EXPECT_NEAR(b.width(), 40 * fly->depthScale(), 0.5);
    EXPECT_NEAR(fly->depthScale(), 1.0, 0.02);
}

INSTANTIATE_TEST_SUITE_P(PictureScales, FlyShadowAtScale, ::testing::Values(1, 2));

}  // namespace
