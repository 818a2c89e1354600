// The enemy base under the spawner: depth scale, the death overlay, the silent escape of a
// split copy, attack permission and the debug quota change.
#include "tests/gameplay/LevelFixture.h"

#include "gameplay/CCurve.h"
#include "gameplay/CDeathAnimObj.h"

namespace {

// A creature that only walks its path, for the parts of the base the fruits do not use.
class CTestWalker : public CEnemy {
public:
    using CEnemy::CEnemy;
    const char* className() const override { return "CTestWalker"; }
};

}  // namespace

TEST_F(LevelFixture, DepthScaleFollowsTheHeightOnTheScreen) {
    quiet();
    enterAndStart();
    auto apple = addApple(240, 160);
    struct Case { float y; double scale; };
    for (const Case c : {Case{80, 0.7}, Case{160, 1.0}, Case{240, 1.3}}) {
        apple->setPos(240, c.y);
        EXPECT_NEAR(apple->curScale, c.scale, 1e-9) << c.y;
        EXPECT_NEAR(std::fabs(apple->sprite->xScale), c.scale, 1e-6) << c.y;
    }
}

TEST_F(LevelFixture, WithTheDeathOverlayTheObjectGoesWhenThePuffEnds) {
    quiet();
    enterAndStart();
    Value params = spawner()->settingParams("CFruitaoApple").copy(true);
    params.set("deathAnim", Value::table({{"add_anim", 1}}));
    auto apple = addApple(240, 160, params);
    game->step();
    game->tap(240, 160);
    ASSERT_EQ(apple->state, CEnemy::kDying);
    ASSERT_EQ(level()->dao_pool.size(), 1u);
    EXPECT_FALSE(apple->sprite->isPlaying());  // holds the first frame of its death
    EXPECT_EQ(fruitsKilled(), 1);              // booked at once, not when it goes
    for (int i = 0; i < 600 && !level()->dao_pool.empty(); ++i) game->step();
    EXPECT_TRUE(level()->dao_pool.empty());
    EXPECT_TRUE(apple->isDisposed());
    EXPECT_EQ(spawner()->findByName(apple->name), nullptr);
}

TEST_F(LevelFixture, AnEscapingCopyLeavesWithoutPointsAndGivesItsPlaceBack) {
    quiet();
    enterAndStart();
    CEnemyFactory::RegisterClass("CTestWalker", [](const EnemyArgs& a) { return std::make_shared<CTestWalker>(a); });
    CEnemyFactory* f = spawner();
    f->ReInitEnemySettings(Value::list({Value::table({{"nameOfClass", "CTestWalker"}, {"quMax", 5}, {"quOnScreen", 5},
                                                      {"speed", 4}, {"animName", "aoApple"}})}));
    auto* s = f->setting("CTestWalker");
    s->className = "CTestWalker";
    s->animName = "aoApple";
    auto walker = f->addEnemy("CTestWalker", 240, 160, Value(), "", Value::table({{"objType", 2}}));
    ASSERT_TRUE(walker && walker->moveCtrl);
    EXPECT_EQ(walker->moveCtrl->type, 2);
    EXPECT_EQ(s->quCurrent, 1);
    for (int i = 0; i < 60 * 30 && !walker->isDisposed(); ++i) game->step();
    EXPECT_TRUE(walker->isDisposed());
    EXPECT_EQ(s->quCurrent, 0);
    EXPECT_EQ(s->quCurrentSecMode, 0);  // not below 0
    EXPECT_EQ(level()->recordsTable["Total"].asNumber(), 0);
}

TEST_F(LevelFixture, CreaturesMayNotStrikeDuringTheCountdown) {
    entry().set("OnStartScripts", Value());
    enterLevel();
    game->stepMs(700);
    ASSERT_TRUE(level()->isLoading);
    EXPECT_FALSE(spawner()->DoesEnemiesCanAttack(240, 160));
    game->stepMs(4200);
    EXPECT_TRUE(spawner()->DoesEnemiesCanAttack(240, 160));
}

TEST_F(LevelFixture, DebugQuotaChangeKeysByExactSettingsKey) {
    enterAndStart();
    CEnemyFactory* f = spawner();
    // Level 1's keys are "CFruitaoApple" and the like: the class name alone changes nothing.
    f->ChangeMaxQuEnemies("CFruit", 1);
    EXPECT_EQ(f->setting("CFruitaoApple")->quOnScreen, 1);
    f->ChangeMaxQuEnemies("CFruitaoApple", 2);
    EXPECT_EQ(f->setting("CFruitaoApple")->quOnScreen, 3);
    f->ChangeMaxQuEnemies("CFruitaoApple", -10);
    EXPECT_EQ(f->setting("CFruitaoApple")->quOnScreen, 0);
}

namespace {

// Removes the named objects (itself among them, perhaps) from inside its own update.
class CRemover : public CEnemy {
public:
    using CEnemy::CEnemy;
    const char* className() const override { return "CRemover"; }
    void update(double dt) override {
        ++updates;
        for (const auto& n : victims) worm_fact->removeEnemy(n);
        victims.clear();
        CEnemy::update(dt);
    }
    std::vector<std::string> victims;
    int updates = 0;
};

}  // namespace

TEST_F(LevelFixture, ObjectsMayRemoveThemselvesAndOthersDuringTheUpdate) {
    quiet();
    enterAndStart();
    CEnemyFactory::RegisterClass("CRemover", [](const EnemyArgs& a) { return std::make_shared<CRemover>(a); });
    CEnemyFactory* f = spawner();
    f->ReInitEnemySettings(Value::list({Value::table({{"nameOfClass", "CRemover"}, {"quMax", 9}, {"quOnScreen", 9},
                                                      {"speed", 0}, {"animName", "aoApple"}})}));
    f->setting("CRemover")->className = "CRemover";
    f->setting("CRemover")->animName = "aoApple";
    auto a = std::static_pointer_cast<CRemover>(f->addEnemy("CRemover", 100, 150));
    auto b = std::static_pointer_cast<CRemover>(f->addEnemy("CRemover", 200, 150));
    auto c = std::static_pointer_cast<CRemover>(f->addEnemy("CRemover", 300, 150));
    // The oldest removes itself and the newest; the middle one still runs, the newest not.
    a->victims = {a->name, c->name};
    game->step();
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(b->updates, 1);
    EXPECT_EQ(c->updates, 0);
    EXPECT_TRUE(a->isDisposed());
    EXPECT_TRUE(c->isDisposed());
    ASSERT_EQ(f->objects().size(), 1u);
    EXPECT_EQ(f->objects()[0], b);
    // A worm that turns replaces itself: a name that matches nothing gives a new object at (0, 0).
    f->mutateEnemy(b->name, "CRemover");
    EXPECT_TRUE(b->isDisposed());
    ASSERT_EQ(f->objects().size(), 1u);
    EXPECT_FLOAT_EQ(float(f->objects()[0]->posX), 200);
    f->mutateEnemy("nobody", "CRemover");
    EXPECT_FLOAT_EQ(float(f->objects().back()->posX), 0);
    EXPECT_FLOAT_EQ(float(f->objects().back()->posY), 0);
    CEnemyFactory::RegisterClass("CRemover", nullptr);
}

namespace {

class LevelAtDoubleScale : public LevelFixture {
protected:
    int pictureScale() const override { return 2; }
};

}  // namespace

TEST_F(LevelAtDoubleScale, FruitsKeepTheirLogicalSizeAndHitArea) {
    ASSERT_EQ(g_scale, 2);
    quiet();
    enterAndStart();
    auto apple = addApple(240, 160);
    game->step();
    // The double-size art is shown at half scale: the same box on the logical screen.
    EXPECT_NEAR(apple->curScale, 0.5, 1e-9);
    const eng::Bounds b = apple->sprite->contentBounds();
    EXPECT_GT(b.width(), 10);
    EXPECT_LT(b.width(), 200);
    game->tap(b.xMax - 1, (b.yMin + b.yMax) / 2);
    EXPECT_EQ(apple->state, CEnemy::kDying);
    EXPECT_EQ(missed(), 0);
}
