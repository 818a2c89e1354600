// The level's screen effects: cracks and the damage they bring, the splash, and the thrown
// objects that land or are tapped away.
#include <set>
#include <string>

#include "engine/Audio.h"
#include "gameplay/CBullet.h"
#include "gameplay/CBulletMng.h"
#include "gameplay/CLightning.h"
#include "tests/gameplay/LevelFixture.h"

namespace {

// Each test calls start() first; the helpers then look up the level, its effects manager and the
// audio log afresh on every call, so they follow the game when one level replaces another.
class Effects : public LevelFixture {
protected:
    void start() {
        quiet();
        enterAndStart();
        ASSERT_NE(bm(), nullptr);
        // Emptied here so that played() counts only what sounds after the level has begun.
        audio()->clearLog();
    }
    // Null when there is no level or when its bm is of another type, which is why start() asserts
    // on it.
    CBulletMng* bm() const { return level() ? dynamic_cast<CBulletMng*>(level()->bm.get()) : nullptr; }
    eng::RecordingAudio* audio() const { return dynamic_cast<eng::RecordingAudio*>(&game->engine().audio()); }
    // Counts log entries whose path contains the given text. Loading a sound is logged too and is
    // left out; every other operation on the file counts as a play.
    int played(const std::string& file) const {
        int n = 0;
        for (const auto& e : audio()->log()) n += e.path.find(file) != std::string::npos && e.op != "loadSound";
        return n;
    }
    double hpCount() const { return level()->recordsTable["HP"]["count"].asNumber(); }
    double hpScores() const { return level()->recordsTable["HP"]["scores"].asNumber(); }
};

TEST_F(Effects, CrackStaysWhereTheStrikeLandedAndCostsTheDamageOfItsKey) {
    start();
    struct Case {
        const char* key;
        double min, max;  // damage; 0, 0: none
    };
    const Case cases[] = {
        {"Mallet", 80, 120},
        {"", 20, 60},  // no key: the level's "def"
        {"NoSuchKey", 0, 0},
    };
    // The three strikes share one level, so health and bookings are compared with their values
    // just before each strike, not with those at the start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const double health = level()->health, hp = hpScores(), hits = hpCount();
        const size_t before = bm()->cracks.size();
        bm()->addCrack(120, 200, c.key);
        ASSERT_EQ(bm()->cracks.size(), before + 1);  // even without damage
        const auto& crack = bm()->cracks.back();
        EXPECT_EQ(crack->parent(), sg_cracks.get());
        EXPECT_EQ(crack->x, 120);
        EXPECT_EQ(crack->y, 200);
        EXPECT_EQ(crack->width(), 80);
        EXPECT_EQ(crack->height(), 80);
        const double taken = hpScores() - hp;
        if (c.max == 0) {
            EXPECT_EQ(hpCount(), hits);
            EXPECT_EQ(level()->health, health);
        } else {
            EXPECT_EQ(hpCount(), hits + 1);
            EXPECT_GE(taken, c.min);
            EXPECT_LE(taken, c.max);
            // The damage is random within its range, so the exact check is that the health lost
            // equals the amount booked under "HP".
            EXPECT_EQ(level()->health, health - taken);
        }
    }
    // One sound per strike, the one without damage included.
    EXPECT_EQ(played("crack.wav"), 3);

    // The look is drawn at random: any of the three pictures, turned 1 to 180 whole degrees.
    std::set<std::string> pictures;
    // The unknown key costs no health, so forty strikes leave the level running. With the three
    // cracks above that makes 43 draws; if the pictures are equally likely, the chance of missing
    // one is below one in a million.
    for (int i = 0; i < 40; ++i) bm()->addCrack(240, 160, "NoSuchKey");
    for (const auto& c : bm()->cracks) {
        pictures.insert(c->path().substr(c->path().rfind('/') + 1));
        EXPECT_GE(c->rotation, 1);
        EXPECT_LE(c->rotation, 180);
        EXPECT_EQ(c->rotation, float(int(c->rotation)));
    }
    EXPECT_EQ(pictures, (std::set<std::string>{"crack_01.png", "crack_02.png", "crack_03.png"}));
}

TEST_F(Effects, UnderTheShieldAStrikeOnlyPlaysTheCrackSound) {
    start();
    const double health = level()->health;
    // Counted down by game time: 1000 is used up by the 1050 ms stepped below.
    level()->invulnerable = 1000;
    bm()->addCrack(200, 150, "Mallet");
    EXPECT_EQ(played("crack.wav"), 1);
    EXPECT_TRUE(bm()->cracks.empty());
    EXPECT_EQ(hpCount(), 0);
    EXPECT_EQ(level()->health, health);

    // Once it has run out the glass cracks again.
    game->stepMs(1050);
    ASSERT_LE(level()->invulnerable, 0);
    bm()->addCrack(200, 150, "Mallet");
    EXPECT_EQ(bm()->cracks.size(), 1u);
    EXPECT_EQ(hpCount(), 1);
}

TEST_F(Effects, CracksLastTheWholeLevelAndTheNextRunStartsWithout) {
    start();
    bm()->addCrack(100, 100, "NoSuchKey");
    bm()->addCrack(300, 200, "NoSuchKey");
    game->stepMs(20000);
    ASSERT_EQ(bm()->cracks.size(), 2u);
    for (const auto& c : bm()->cracks) EXPECT_TRUE(c->isOnStage());

    gsMgr->SetState("Gameplay", Value::table({{"action", "current"}}));
    // One step is enough to empty the crack group, while the new level needs more time before its
    // manager can be asked for. bm() must be called again then, as the old manager belongs to the
    // level that was left.
    game->step();
    EXPECT_EQ(sg_cracks->numChildren(), 0u);
    game->stepMs(600);
    ASSERT_NE(bm(), nullptr);
    EXPECT_TRUE(bm()->cracks.empty());
}

TEST_F(Effects, SplashSpringsUpAfterItsDelayAndGoesWithTheEndOfTheFlash) {
    start();
    bm()->addLightning(200, 150);
    EXPECT_EQ(played("mallet_die.wav"), 1);
    ASSERT_EQ(bm()->lightenings.size(), 1u);
    auto fx = bm()->lightenings.back();
    ASSERT_TRUE(fx->splash && fx->anim && fx->anim->sprite);
    // Both on the stage itself, above every group.
    EXPECT_EQ(fx->splash->parent(), &game->engine().stage());
    EXPECT_EQ(fx->anim->sprite->parent(), &game->engine().stage());
    EXPECT_EQ(fx->splash->x, 200);
    EXPECT_EQ(fx->splash->y, 150);
    EXPECT_EQ(fx->anim->sprite->sequence(), "def");
    EXPECT_TRUE(fx->anim->sprite->isPlaying());

    // At 140 ms the splash still has its starting size, by 250 ms it has grown to full size, and
    // at 400 ms the flash of 375 ms is over.
    game->stepMs(140);
    EXPECT_FLOAT_EQ(fx->splash->xScale, CLightning::kStartScale);
    game->stepMs(110);
    EXPECT_FLOAT_EQ(fx->splash->xScale, 1);
    EXPECT_FLOAT_EQ(fx->splash->yScale, 1);

    // The flash's pass takes 375 ms: then both go out of sight; the effect stays listed.
    game->stepMs(150);
    EXPECT_FALSE(fx->isPlaying());
    // The two end differently: the splash pointer is emptied, while the flash keeps its sprite and
    // only hides it.
    EXPECT_FALSE(fx->splash);
    ASSERT_TRUE(fx->anim->sprite);
    EXPECT_FALSE(fx->anim->sprite->isVisible);
    EXPECT_EQ(bm()->lightenings.size(), 1u);
}

TEST_F(Effects, PausedLevelHoldsTheFlash) {
    start();
    bm()->addLightning(200, 150);
    auto fx = bm()->lightenings.back();
    level()->PauseApp();
    EXPECT_FALSE(fx->anim->sprite->isPlaying());
    // Far longer than the flash's 375 ms, so it would have ended here if the pause did not hold
    // it. The 400 ms after resuming cover a whole pass.
    game->stepMs(1000);
    EXPECT_TRUE(fx->isPlaying());
    level()->ResumeApp();
    EXPECT_TRUE(fx->anim->sprite->isPlaying());
    game->stepMs(400);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(Effects, TargetsKeepClearOfCracksUnlessNoFreePointIsLeft) {
    start();
    bm()->addCrack(100, 100, "NoSuchKey");
    struct Case {
        float x, y;
        bool free;
    };
    // The blocked area around a crack is a square reaching 22 points each way. (122, 122) is about
    // 31 points off in a straight line and still blocked, since neither axis is beyond 22; (78,
    // 123) is free because 23 on one axis is enough.
    for (const Case c : {Case{122, 100, false}, Case{123, 100, true}, Case{100, 78, false}, Case{100, 77, true},
                         Case{122, 122, false}, Case{78, 123, true}}) {
        EXPECT_EQ(bm()->isCoordValid(c.x, c.y), c.free) << c.x << "," << c.y;
    }
}

// The thrown object's sprite set exists only in double resolution.
class ThrownObjects : public Effects {
protected:
    int pictureScale() const override { return 2; }
    // A throw at a fixed target, from (x, y).
    std::shared_ptr<CBullet> throwAt(float x, float y, float tx, float ty) {
        // Equal limits leave the random choice of target a single point. They stay set on the
        // manager after the throw.
        bm()->minX = bm()->maxX = tx;
        bm()->minY = bm()->maxY = ty;
        bm()->shot(x, y);
        EXPECT_FALSE(bm()->bullets.empty());
        return bm()->bullets.empty() ? nullptr : bm()->bullets.back();
    }
    double bulletsBooked() const { return level()->recordsTable["Bullets"]["scores"].asNumber(); }
};

TEST_F(ThrownObjects, FliesToItsTargetAndCracksTheScreenWhenItsFirstPassEnds) {
    start();
    const double thrownAt = game->engine().runMs();
    auto b = throwAt(60, 60, 300, 200);
    ASSERT_TRUE(b && b->sprite);
    EXPECT_EQ(b->sprite->parent(), sg_bullet.get());
    EXPECT_EQ(b->sprite->sequence(), "MoveRight");
    // The sprite's scale is halved because its picture has double resolution: 0.225 becomes 0.1125
    // at the start, and 0.5 becomes 0.25 on arrival.
    EXPECT_NEAR(b->sprite->yScale, 0.225 / 2, 1e-6);

    // By now it has reached its target but its sequence still has about 40 ms to go: arriving
    // alone neither ends it nor cracks the glass.
    game->stepMs(710);
    EXPECT_NEAR(b->sprite->x, 300, 1e-3);
    EXPECT_NEAR(b->sprite->y, 200, 1e-3);
    EXPECT_NEAR(b->sprite->yScale, 0.5 / 2, 1e-6);
    EXPECT_FALSE(b->isDead);
    EXPECT_TRUE(bm()->cracks.empty());

    // One pass of its sequence: 7.5 s at ten times the speed.
    for (int i = 0; i < 10 && !b->isDead; ++i) game->step();
    ASSERT_TRUE(b->isDead);
    EXPECT_NEAR(game->engine().runMs() - thrownAt, 750, 20);
    ASSERT_TRUE(b->sprite);
    EXPECT_FALSE(b->sprite->isVisible);
    ASSERT_EQ(bm()->cracks.size(), 1u);
    EXPECT_EQ(bm()->cracks[0]->x, 300);
    EXPECT_EQ(bm()->cracks[0]->y, 200);
    EXPECT_EQ(hpCount(), 1);
    EXPECT_GE(hpScores(), 80);
    EXPECT_LE(hpScores(), 120);
    // A dead object stays listed until the next step, which drops it and releases its sprite. The
    // test's own pointer keeps the object itself alive to be looked at.
    game->step();
    EXPECT_TRUE(bm()->bullets.empty());
    EXPECT_FALSE(b->sprite);
}

TEST_F(ThrownObjects, ATapUpToTwentyPointsBeyondItsPictureKnocksItAway) {
    start();
    struct Case {
        float beyond;  // points right of the picture's edge
        bool hit;
    };
    std::shared_ptr<CBullet> untouched;
    for (const Case c : {Case{19, true}, Case{21, false}}) {
        SCOPED_TRACE(c.beyond);
        // Start and target are the same point, so the picture's place does not depend on the time
        // flown.
        auto b = throwAt(300, 200, 300, 200);
        ASSERT_TRUE(b && b->sprite);
        b->Pause();  // holds it still where it is
        const eng::Bounds box = b->sprite->contentBounds();
        const double before = missed(), booked = bulletsBooked();
        const size_t splashes = bm()->lightenings.size();
        game->tap(box.xMax + c.beyond, (box.yMin + box.yMax) / 2);
        EXPECT_EQ(b->isDead, c.hit);
        // A tap that reaches nothing is booked as a miss, so each tap changes either the misses or
        // the "Bullets" score, never both.
        EXPECT_EQ(missed(), before + (c.hit ? 0 : 1));
        EXPECT_EQ(bulletsBooked(), booked + (c.hit ? 1950 : 0));
        EXPECT_EQ(bm()->lightenings.size(), splashes + (c.hit ? 1 : 0));
        if (c.hit) {
            game->step();
            EXPECT_TRUE(std::find(bm()->bullets.begin(), bm()->bullets.end(), b) == bm()->bullets.end());
        } else {
            untouched = b;
        }
    }
    // Let go, the untouched one lands; the knocked-away one never does.
    ASSERT_TRUE(untouched);
    untouched->Resume();
    // Well past the 750 ms of a pass. One crack in total shows that the object tapped away left
    // none.
    game->stepMs(2000);
    EXPECT_TRUE(untouched->isDead);
    EXPECT_EQ(bm()->cracks.size(), 1u);
}

TEST_F(ThrownObjects, WithNoFreePointLeftItIsThrownAnyway) {
    start();
    bm()->addCrack(100, 100, "NoSuchKey");
    // The crack covers the only point the limits allow, so no free target can be found.
    auto b = throwAt(300, 200, 100, 100);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->endX, 100);
    EXPECT_EQ(b->endY, 100);
}

}  // namespace
