// The worm: crawling out, walking, its change into a fly or a biter through the spawner, the
// cut-short emergence when its fruit is squashed, and its widened hit area.
#include "gameplay/creatures/CScrew.h"

#include "frame/Globals.h"
#include "tests/gameplay/CreatureFixture.h"

namespace {

class ScrewTest : public CreatureFixture {
protected:
    static Value worms(double transformMs, double speed = 1) {
        return creature("CScrew", 10, speed, Value::table({{"Transform", span(transformMs, transformMs)}}));
    }
    // A fly only worms make, with room for `onScreen` at a time; it never strikes here.
    static Value targetFly(int onScreen) {
        Value e = creature("CFly", onScreen, 1, Value::table({{"Attack", span(100000, 100000)}}));
        e["Params"]["Spawn"].set("onlyScrew", 1);
        return e;
    }
    std::shared_ptr<CScrew> addWorm(float x, float y, const Value& facing = Value(false)) {
        return std::static_pointer_cast<CScrew>(add("CScrew", x, y, facing));
    }
};

TEST_F(ScrewTest, CrawlsOutWalksAndTurnsIntoAFlyInItsPlace) {
    startWith(Value::list({worms(800), targetFly(1)}));
    auto worm = addWorm(200, 150);
    ASSERT_TRUE(worm->sprite);
    EXPECT_EQ(worm->state, CEnemy::kAppear);
    EXPECT_EQ(sequenceOf(worm), "Spawn");
    EXPECT_FALSE(worm->canMove);
    EXPECT_EQ(worm->spriteDir, 1);
    const double scale = worm->curScale;

    // Out of the fruit: a step aside in its facing direction and down, then walking.
    ASSERT_TRUE(stepUntil([&] { return worm->spawned; }));
    EXPECT_EQ(worm->state, CEnemy::kNormal);
    EXPECT_TRUE(worm->canMove);
    EXPECT_NEAR(worm->posX, 200 + 60 * scale, 0.5);
    EXPECT_NEAR(worm->posY, 150 + 60 * scale, 0.5);
    EXPECT_LE(worm->flyTimer, 1);

    ASSERT_TRUE(stepUntil([&] { return sequenceOf(worm) == "Transformed"; }));
    EXPECT_EQ(worm->state, CEnemy::kAppear);
    EXPECT_FALSE(worm->canMove);
    EXPECT_EQ(worm->enemyClassToSpawn, "CFly");
    // Its place among the flies is held while it changes.
    EXPECT_EQ(spawner()->getQuEnemiesByTypeOnScreen("CFly"), 1);
    EXPECT_FALSE(spawner()->CanAddEnemy("CFly", "screw"));

    const float x = float(worm->posX), y = float(worm->posY);
    ASSERT_TRUE(stepUntil([&] { return worm->isDisposed(); }));
    auto fly = findKind("CFly");
    ASSERT_TRUE(fly);
    EXPECT_EQ(fly->nameOfClass, "CFly");
    EXPECT_FLOAT_EQ(float(fly->posX), x);
    EXPECT_FLOAT_EQ(float(fly->posY), y);
    EXPECT_EQ(sequenceOf(fly), "Spawn");
    EXPECT_EQ(spawner()->getQuEnemiesByTypeOnScreen("CScrew"), 0);
    // A change is no kill, and the worm's creation is not given back.
    EXPECT_EQ(level()->recordsTable["Worms"]["count"].asInt(), 0);
    EXPECT_EQ(spawner()->setting("CScrew")->quCurrent, 1);
    EXPECT_EQ(spawner()->setting("CFly")->quCurrent, 1);
}

TEST_F(ScrewTest, ChangeTimeRunsOnlyWhileATargetIsFree) {
    // No room for flies at first: the worm walks and its change time stands.
    startWith(Value::list({worms(500), targetFly(0)}));
    auto worm = addWorm(200, 150);
    ASSERT_TRUE(stepUntil([&] { return worm->spawned; }));
    game->stepMs(3000);
    EXPECT_LE(worm->flyTimer, 1);
    EXPECT_EQ(worm->state == CEnemy::kNormal || worm->state == CEnemy::kTurning, true);
    EXPECT_TRUE(worm->enemyClassToSpawn.empty());

    // Room again: its time runs out and it changes.
    spawner()->ChangeMaxQuEnemies("CFly", 1);
    ASSERT_TRUE(stepUntil([&] { return worm->enemyClassToSpawn == "CFly"; }, 2000));
}

TEST_F(ScrewTest, WithoutAnyTargetKeyWormsJustWalk) {
    startWith(Value::list({worms(300)}));
    auto worm = addWorm(200, 150);
    game->stepMs(4000);
    EXPECT_FALSE(worm->isDisposed());
    EXPECT_LE(worm->flyTimer, 1);
    EXPECT_TRUE(worm->enemyClassToSpawn.empty());
}

TEST_F(ScrewTest, TwoWormsCannotBothTakeTheLastPlace) {
    startWith(Value::list({worms(300), targetFly(1)}));
    auto first = addWorm(150, 150);
    auto second = addWorm(300, 150);
    ASSERT_TRUE(stepUntil([&] { return !first->enemyClassToSpawn.empty() || !second->enemyClassToSpawn.empty(); }));
    EXPECT_NE(first->enemyClassToSpawn.empty(), second->enemyClassToSpawn.empty());
    game->stepMs(3000);
    EXPECT_EQ(spawner()->getQuEnemiesByTypeOnScreen("CFly"), 1);
    EXPECT_EQ(spawner()->getQuEnemiesByTypeOnScreen("CScrew"), 1);
}

TEST_F(ScrewTest, PicksAmongTheFreeBiterLooks) {
    Value wasps = creature("CMeenScrewao_Wasp", 1, 1, Value::table({{"Attack", span(100000, 100000)}}), "ao_Wasp");
    startWith(Value::list({worms(300), wasps}));
    auto worm = addWorm(200, 150);
    ASSERT_TRUE(stepUntil([&] { return !worm->enemyClassToSpawn.empty(); }));
    EXPECT_EQ(worm->enemyClassToSpawn, "CMeenScrewao_Wasp");
    EXPECT_EQ(worm->state, CEnemy::kAttack);  // the biter's change state
    ASSERT_TRUE(stepUntil([&] { return worm->isDisposed(); }));
    auto biter = findKind("CMeenScrew");
    ASSERT_TRUE(biter);
    EXPECT_EQ(biter->animName, "ao_Wasp");
}

TEST_F(ScrewTest, KilledWhileChangingBecomesNothing) {
    startWith(Value::list({worms(300), targetFly(1)}));
    auto worm = addWorm(200, 150);
    ASSERT_TRUE(stepUntil([&] { return sequenceOf(worm) == "Transformed"; }));
    game->tap(worm->sprite->x, worm->sprite->y);
    EXPECT_EQ(worm->state, CEnemy::kDying);
    game->stepMs(2000);
    EXPECT_EQ(findKind("CFly"), nullptr);
    EXPECT_EQ(level()->recordsTable["Worms"]["scores"].asNumber(), 500);
    EXPECT_TRUE(spawner()->CanAddEnemy("CFly", "screw"));
}

TEST_F(ScrewTest, SquashedFruitCutsItsLastWormsEmergenceShort) {
    Value apples = entry(1)["enemies"][1].copy(true);
    apples["Params"]["Spawn"].set("minTime", 0);
    // It neither hides nor lets worms of its own out during the test.
    apples["Params"].set("Hide", span(100000, 100000));
    apples["Params"].set("Worm", span(100000, 100000));
    startWith(Value::list({apples, worms(100000)}));
    auto apple = addApple(100, 200);
    ASSERT_TRUE(stepUntil([&] { return apple->state == CEnemy::kNormal; }));

    // Two worms of this fruit: only the last one it let out is told.
    auto older = std::static_pointer_cast<CScrew>(
        spawner()->addEnemy("CScrew", 380, 120, Value(true), "", Value(), apple.get()));
    ASSERT_TRUE(stepUntil([&] { return older->spawned; }));
    auto last = std::static_pointer_cast<CScrew>(
        spawner()->addEnemy("CScrew", 380, 190, Value(true), "", Value(), apple.get()));
    ASSERT_TRUE(last && !last->spawned);
    const double x = last->posX, y = last->posY, scale = last->curScale;

    // Straight to the fruit, so the flag can be seen before the next update.
    TapEvent squash;
    squash.x = 100;
    squash.y = 200;
    ObjectWasClicked = false;
    apple->onTouch(squash);
    ASSERT_EQ(apple->state, CEnemy::kDying);
    EXPECT_TRUE(last->stopspawnAnimation);
    EXPECT_FALSE(older->stopspawnAnimation);
    game->step();
    EXPECT_FALSE(last->stopspawnAnimation);
    EXPECT_TRUE(last->spawned);
    EXPECT_EQ(last->state, CEnemy::kNormal);
    EXPECT_TRUE(last->canMove);
    EXPECT_EQ(sequenceOf(last), "Move");
    // 15 aside in its facing direction (left), from where it stood, then onto its first leg.
    EXPECT_NEAR(last->posX, x - 15 * scale, 3);
    EXPECT_NEAR(last->posY, y, 3);

    // A worm that has already appeared goes on as it was.
    older->stopspawnAnimation = true;
    const double ox = older->posX;
    game->step();
    EXPECT_FALSE(older->stopspawnAnimation);
    EXPECT_NEAR(older->posX, ox, 3);
}

TEST_F(ScrewTest, HitAreaIsWidenedAtTheSidesAndMoreAboveAndBelow) {
    startWith(Value::list({worms(100000, 0)}));  // a standing worm
    auto worm = addWorm(240, 160);
    ASSERT_TRUE(stepUntil([&] { return worm->spawned; }));
    const eng::Bounds b = worm->sprite->contentBounds();
    const float cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
    struct Case { float x, y; bool hit; };
    for (const Case c : {Case{b.xMin - 4, cy, true}, Case{b.xMin - 6, cy, false}, Case{b.xMax + 4, cy, true},
                         Case{b.xMax + 6, cy, false}, Case{cx, b.yMin - 14, true}, Case{cx, b.yMin - 16, false},
                         Case{cx, b.yMax + 14, true}, Case{cx, b.yMax + 16, false}}) {
        TapEvent e;
        e.x = c.x;
        e.y = c.y;
        EXPECT_EQ(worm->isTouched(e), c.hit) << c.x << "," << c.y;
    }
    // A widened tap uses the plain circle test against the picture.
    TapEvent wide;
    wide.x = b.xMin - 12;
    wide.y = cy;
    wide.radius = 10;
    EXPECT_FALSE(worm->isTouched(wide));
    wide.radius = 14;
    EXPECT_TRUE(worm->isTouched(wide));
}

}  // namespace
