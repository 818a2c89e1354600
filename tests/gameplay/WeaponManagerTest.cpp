// The weapons of a level: the charges file, the buttons, the thumb strike, the bomb, the
// shield, and the no-charges dialog with its video offer.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "frame/AdTable.h"
#include "frame/MainConfig.h"
#include "frame/Serializer.h"
#include "gameplay/CBomb.h"
#include "gameplay/CBulletMng.h"
#include "gameplay/CCountBadge.h"
#include "gameplay/CLightning.h"
#include "gameplay/CWeaponManager.h"
#include "online/admanager.h"
#include "tests/gameplay/LevelFixture.h"

namespace {

struct Spot {
    float x, y;
};
// Buttons of the column at the right edge, top to bottom.
constexpr Spot kShield{455, 75}, kThumb{455, 125}, kBomb{455, 175};

// A plain CEnemy with no damage code of its own, so a hit goes through the base class. The fruits
// here lose one point to a hit, so they can't show how strong a blast is.
class CWeaponTarget : public CEnemy {
public:
    using CEnemy::CEnemy;
    const char* className() const override { return "CWeaponTarget"; }
};

// Fixture for the weapon tests. A test writes the charges file with charge() first and then calls
// start(), as the level reads its charges on entry. A later charge() changes the file alone until
// refreshButtons() is called.
class Weapons : public LevelFixture {
protected:
    // The main config is shared by all tests in the process, and one test here switches weapons
    // off in it. Without the reset, the tests after that one would run without buttons.
    void TearDown() override {
        LevelFixture::TearDown();
        ResetMainConfig();
    }
    // A charges file with these counts; everything else as shipped.
    void charge(int thumb, int bomb, int shield) {
        // Starting from the defaults keeps each weapon's other fields, such as img. A table
        // without them counts as outdated and would be replaced by the defaults, losing these
        // counts.
        Value t = DefaultWeaponSettings();
        t["BigThumb"].set("count", thumb);
        t["Bomb"].set("count", bomb);
        t["Shield"].set("count", shield);
        // A failed ASSERT in a helper leaves the helper, not the test that called it; the test
        // runs on, already marked as failed.
        ASSERT_TRUE(Save("WeaponSettings.cfg", t));
    }
    void start() {
        quiet();
        enterAndStart();
        // The tests dereference wm() without a check of their own, so a missing manager is
        // reported here. It exists even with weapons switched off; it then has no buttons.
        ASSERT_NE(wm(), nullptr);
    }
    // A creature that stands still with `life` points and takes a hit's full damage.
    CEnemyPtr target(float x, float y, int life) {
        CEnemyFactory::RegisterClass("CWeaponTarget", [](const EnemyArgs& a) { return std::make_shared<CWeaponTarget>(a); });
        // The setting is made by the first call in a level; further targets share it, with room
        // for 50 on the screen.
        if (!spawner()->setting("CWeaponTarget"))
            spawner()->ReInitEnemySettings(Value::list({Value::table(
                {{"nameOfClass", "CWeaponTarget"}, {"quMax", 50}, {"quOnScreen", 50}, {"speed", 0}, {"animName", "aoApple"}})}));
        auto* s = spawner()->setting("CWeaponTarget");
        s->className = "CWeaponTarget";
        s->animName = "aoApple";
        auto e = spawner()->addEnemy("CWeaponTarget", x, y, Value(), "",
                                     Value::table({{"lifebar", Value::table({{"life", life}})}}));
        // With speed 0 there should be no move controller, and the distances the tests rely on
        // hold only if the target stays put. EXPECT is used because ASSERT can't be used in a
        // function that returns a value.
        EXPECT_TRUE(e && !e->moveCtrl);
        return e;
    }
    // Null when no level is running or when the level holds another kind of weapons object.
    CWeaponManager* wm() const { return level() ? dynamic_cast<CWeaponManager*>(level()->weapons.get()) : nullptr; }
    CBulletMng* bm() const { return level() ? dynamic_cast<CBulletMng*>(level()->bm.get()) : nullptr; }
    // Reads the file anew at each call, so it shows what was saved and not what the manager holds
    // in memory. The fallback of -1 keeps an absent count from passing as zero charges.
    int stored(const char* weapon) const { return game->load("WeaponSettings.cfg")[weapon]["count"].asInt(-1); }
    void tap(Spot s) { game->tap(s.x, s.y); }
    std::string normalPicture(const char* weapon) const {
        // at() throws for a weapon without a button, while a button without a normal picture gives
        // an empty path.
        const auto& b = wm()->buttons.at(weapon);
        return b && b->img1 ? b->img1->path() : "";
    }
    static bool endsWith(const std::string& s, const std::string& tail) {
        // The size test comes first because the subtraction would wrap around for a tail longer
        // than the path. Matching the end tells "fly_icon.png" from "fly_icon_zero.png".
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
    // Visible badge pictures of the weapons column.
    std::vector<eng::Image*> badges() const {
        // Looks at direct children of the column only. The pointers are borrowed from the gui, so
        // fetch them again after anything that rebuilds the badges.
        std::vector<eng::Image*> out;
        for (const auto& c : wm()->gui->children())
            if (auto* i = dynamic_cast<eng::Image*>(c.get()); i && i->isVisible && i->path().find("count_badge") != std::string::npos)
                out.push_back(i);
        return out;
    }
    // Visible count texts in the weapons column.
    std::vector<std::string> shownCounts() const {
        std::vector<std::string> out;
        for (const auto& c : wm()->gui->children())
            if (auto* t = dynamic_cast<eng::Text*>(c.get()); t && t->isVisible) out.push_back(t->text());
        return out;
    }
};

TEST_F(Weapons, MissingOrOutdatedChargesFileGivesTheDefaultsAndWritesThem) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file (the fresh documents folder has none)
    };
    // The missing-file case must come first: each pass leaves a written file behind, which the
    // next case overwrites with its own text.
    const Case cases[] = {
        {"missing", nullptr},
        {"not the file format", "garbage\n\x01\x02 not a table"},
        {"no Shield", "\n%table%\nBomb\n%table%\ncount\n4\nimg\nbomb\n%endtable%\n%endtable%\n"},
        {"Shield without img", "\n%table%\nShield\n%table%\ncount\n4\n%endtable%\n%endtable%\n"},
    };
    quiet();
    ASSERT_FALSE(game->fileExists("WeaponSettings.cfg"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.text) game->writeFile("WeaponSettings.cfg", c.text);
        enterAndStart();
        // The whole file is replaced, not patched: the Bomb count of 4 in the third case is lost,
        // and all three weapons come out with the zero look.
        EXPECT_TRUE(game->load("WeaponSettings.cfg").deepEquals(DefaultWeaponSettings()));
        for (const char* w : {"BigThumb", "Bomb", "Shield"}) {
            EXPECT_TRUE(endsWith(normalPicture(w), "_icon_zero.png")) << w;
            EXPECT_FALSE(wm()->buttons.at(w)->img2) << w;
        }
        EXPECT_TRUE(shownCounts().empty());
        // Leaving for the menu ends this level, so the next pass enters a new one and reads the
        // file again.
        gsMgr->SetState("MainMenu");
        game->step();
    }
}

TEST_F(Weapons, ChargesShowOnTheButtonsAndEveryUseIsWrittenBackWithTheOtherFieldsUnchanged) {
    // The radius and the Extra table stand for data that play doesn't touch. They would vanish if
    // the manager saved just the counts it knows instead of the full table.
    Value t = DefaultWeaponSettings();
    t["BigThumb"].set("count", 2);
    t["BigThumb"].set("radius", 77);  // stored, never used in play
    t["Bomb"].set("count", 1);
    t.set("Extra", Value::table({{"note", "kept"}}));
    ASSERT_TRUE(Save("WeaponSettings.cfg", t));
    start();
    EXPECT_TRUE(endsWith(normalPicture("BigThumb"), "fly_icon.png"));
    EXPECT_TRUE(endsWith(normalPicture("Bomb"), "bomb_icon.png"));
    EXPECT_TRUE(endsWith(normalPicture("Shield"), "shield_icon_zero.png"));
    ASSERT_TRUE(wm()->labels.count("BigThumb"));
    EXPECT_EQ(wm()->labels.at("BigThumb")->text(), "2");

    tap(kThumb);
    // Nothing stands here, yet the strike still costs a charge: 2 becomes 1 on the label and in
    // the file.
    game->tap(100, 100);
    EXPECT_EQ(wm()->labels.at("BigThumb")->text(), "1");
    const Value saved = game->load("WeaponSettings.cfg");
    EXPECT_EQ(saved["BigThumb"]["count"].asInt(), 1);
    EXPECT_EQ(saved["BigThumb"]["radius"].asInt(), 77);
    EXPECT_EQ(saved["Bomb"]["count"].asInt(), 1);
    EXPECT_EQ(saved["Extra"]["note"].asString(), "kept");
}

TEST_F(Weapons, WithoutChargesEveryButtonOpensTheNoChargesDialogAndTheTapIsNotMissed) {
    start();
    for (Spot s : {kShield, kThumb, kBomb}) {
        tap(s);
        ASSERT_TRUE(level()->noChargesPopup) << s.y;
        EXPECT_TRUE(level()->GameIsPaused);
        EXPECT_EQ(missed(), 0);
        // Answering false turns the video down and lets the game run on, so the next button is
        // tried in an unpaused level.
        level()->onNoChargesPopup(Value(false));
        EXPECT_FALSE(level()->GameIsPaused);
    }
    // The shield works at the tap itself, so an empty one must be shown to give no protection,
    // besides leaving nothing armed.
    EXPECT_EQ(level()->invulnerable, 0);
    EXPECT_TRUE(wm()->activeWeapon.empty());
}

TEST_F(Weapons, ThumbStrikeHitsEverythingInItsRadiusAndOverEmptyGroundIsAMissedTap) {
    charge(2, 0, 0);
    start();
    // Both apples are within 100 points of the tap, though not under the finger.
    auto left = addApple(170, 160);
    auto right = addApple(310, 160);
    // The tap will be at (240, 160). The two apples lie 70 points to either side of it; this one
    // is 180 across and 130 down, about 222 points away.
    auto far = addApple(60, 290);
    game->step();

    tap(kThumb);
    EXPECT_EQ(wm()->activeWeapon, "BigThumb");
    EXPECT_TRUE(wm()->buttons.at("BigThumb")->img2->isVisible);  // the armed look
    EXPECT_EQ(stored("BigThumb"), 2);                            // arming costs nothing
    game->tap(240, 160);
    EXPECT_EQ(left->state, CEnemy::kDying);
    EXPECT_EQ(right->state, CEnemy::kDying);
    EXPECT_NE(far->state, CEnemy::kDying);
    EXPECT_EQ(missed(), 0);
    EXPECT_EQ(stored("BigThumb"), 1);
    EXPECT_TRUE(wm()->activeWeapon.empty());
    EXPECT_FALSE(wm()->buttons.at("BigThumb")->img2->isVisible);
    // The size is checked here so that the growth to 2 below proves the last entry is the second
    // strike's splash.
    ASSERT_EQ(bm()->lightenings.size(), 1u);

    // The last charge over empty ground: the splash still shows, the tap is a miss, and the
    // button turns to its zero look at once.
    tap(kThumb);
    game->tap(100, 100);
    EXPECT_EQ(missed(), 1);
    EXPECT_EQ(bm()->lightenings.size(), 2u);
    EXPECT_TRUE(bm()->lightenings.back()->isPlaying());
    EXPECT_EQ(stored("BigThumb"), 0);
    EXPECT_TRUE(endsWith(normalPicture("BigThumb"), "fly_icon_zero.png"));
    EXPECT_FALSE(wm()->buttons.at("BigThumb")->img2);
    EXPECT_TRUE(shownCounts().empty());
    tap(kThumb);
    EXPECT_TRUE(level()->noChargesPopup);
}

TEST_F(Weapons, ArmingAnotherWeaponReplacesTheArmedOne) {
    charge(1, 1, 0);
    start();
    tap(kThumb);
    tap(kBomb);
    EXPECT_EQ(wm()->activeWeapon, "Bomb");
    EXPECT_TRUE(wm()->buttons.at("Bomb")->img2->isVisible);
    EXPECT_FALSE(wm()->buttons.at("BigThumb")->img2->isVisible);
    EXPECT_TRUE(wm()->buttons.at("BigThumb")->img1->isVisible);
    game->tap(240, 160);
    EXPECT_EQ(wm()->bombs.size(), 1u);
    // The charge goes at use, not at arming, so the weapon that was replaced keeps its one charge.
    EXPECT_EQ(stored("BigThumb"), 1);
    EXPECT_EQ(stored("Bomb"), 0);
}

TEST_F(Weapons, BombBurnsTwoSecondsThenBlastsEverythingInReachForFiveLifePoints) {
    charge(0, 1, 0);
    start();
    // The bomb goes to (240, 160). This target is 60 points away and the apple about 57, both in
    // reach; the far target is about 222 away. With 8 life points a hit of 5 leaves 3, so the
    // damage can be read off exactly.
    auto nearby = target(300, 160, 8);
    auto far = target(60, 290, 8);
    auto apple = addApple(200, 200);  // a fruit loses one point to any hit
    game->step();

    tap(kBomb);
    game->tap(240, 160);
    EXPECT_EQ(missed(), 0);  // placing takes the tap
    EXPECT_EQ(nearby->life, 8);
    ASSERT_EQ(wm()->bombs.size(), 1u);
    auto bomb = wm()->bombs.front();
    ASSERT_TRUE(bomb->sprite);
    EXPECT_EQ(bomb->sprite->parent(), sg_bullet.get());
    EXPECT_EQ(bomb->sprite->sequence(), "bomb");
    EXPECT_EQ(stored("Bomb"), 0);

    // Two stages: after 2000 ms the picture changes to "boom" but life is still 8, and the damage
    // comes about 200 ms later. The extra 20 ms below cover one frame.
    game->stepMs(2000);
    EXPECT_EQ(bomb->mode, CBomb::kExploding);
    EXPECT_EQ(bomb->sprite->sequence(), "boom");
    EXPECT_EQ(nearby->life, 8);
    game->stepMs(200 + 20);
    EXPECT_EQ(bomb->mode, CBomb::kDone);
    EXPECT_EQ(nearby->life, 3);
    EXPECT_EQ(far->life, 8);
    EXPECT_EQ(apple->state, CEnemy::kDying);
    EXPECT_EQ(missed(), 0);  // the blast is no tap of the player's

    // Once "boom" has played the picture goes; the spent bomb stays until the level ends.
    game->stepMs(1000);
    EXPECT_FALSE(bomb->sprite);
    EXPECT_EQ(wm()->bombs.size(), 1u);
    EXPECT_EQ(nearby->life, 3);
}

TEST_F(Weapons, FuseThatRunsOutDuringAPauseGoesOffAtTheFirstUpdateAfterIt) {
    charge(0, 1, 0);
    start();
    // Exactly as many life points as the blast takes: 5 - 5 = 0 has to kill.
    auto victim = target(250, 170, 5);
    game->step();
    tap(kBomb);
    game->tap(240, 160);
    auto bomb = wm()->bombs.front();
    level()->PauseApp();
    // The pause outlasts the two-second fuse, but the mode changes only in an update, and none
    // reaches the bomb now. The time still counts, which is why a single step after resuming sets
    // it off.
    game->stepMs(5000);
    EXPECT_EQ(bomb->mode, CBomb::kFuse);
    level()->ResumeApp();
    game->step();
    EXPECT_EQ(bomb->mode, CBomb::kExploding);
    game->stepMs(250);
    EXPECT_EQ(bomb->mode, CBomb::kDone);
    EXPECT_EQ(victim->state, CEnemy::kDying);
}

TEST_F(Weapons, ShieldAddsFiveSecondsAtOnceAndItsBarShrinksOnlyUnderFiveSeconds) {
    charge(0, 0, 2);
    start();
    EXPECT_FALSE(wm()->pb->isVisible);
    tap(kShield);
    tap(kShield);
    EXPECT_TRUE(wm()->activeWeapon.empty());  // never armed
    EXPECT_EQ(stored("Shield"), 0);
    // Two taps add up, 2 x 5000 ms, instead of restarting the time. The tolerance of 40 ms is a
    // little over two frames.
    EXPECT_NEAR(level()->invulnerable, 10000, 40);  // less the frame of the second tap
    game->step();
    EXPECT_TRUE(wm()->pb->isVisible);
    EXPECT_FLOAT_EQ(wm()->pbFill->width(), CWeaponManager::kBarWidth);

    // About 5500 ms remain after this, still above the 5000 at which the bar starts to shrink.
    game->stepMs(4500);
    EXPECT_FLOAT_EQ(wm()->pbFill->width(), CWeaponManager::kBarWidth);
    // Under five seconds left: the bar shrinks in proportion, its ends drawn in to the middle.
    game->stepMs(3000);
    // Read from the level instead of worked out, because taps and rounding to whole frames shift
    // it. Around 2500 ms should be left, which makes the bar about half its full width.
    const double left = level()->invulnerable;
    ASSERT_GT(left, 0);
    ASSERT_LT(left, 5000);
    const float w = float(left / 5000 * CWeaponManager::kBarWidth);
    EXPECT_NEAR(wm()->pbFill->width(), w, 0.6);
    // Each end moves by half of what the width loses, so its tolerance is half of the width's.
    EXPECT_NEAR(wm()->pbLeft->x, CWeaponManager::kBarX - w / 2, 0.3);
    EXPECT_NEAR(wm()->pbRight->x, CWeaponManager::kBarX + w / 2, 0.3);

    game->stepMs(left + 50);
    EXPECT_LE(level()->invulnerable, 0);
    EXPECT_FALSE(wm()->pb->isVisible);
}

TEST_F(Weapons, SwitchedOffTheLevelHasNoWeapons) {
    // Must be set before the level is entered. The shield's spot is then bare ground: the tap
    // counts as missed and the stored charges stay at 3.
    MutableMainConfigForTests().WeaponsEnabled = false;
    charge(3, 3, 3);
    start();
    EXPECT_TRUE(wm()->buttons.empty());
    tap(kShield);
    EXPECT_FALSE(level()->noChargesPopup);
    EXPECT_EQ(level()->invulnerable, 0);
    EXPECT_EQ(missed(), 1);
    EXPECT_EQ(stored("Shield"), 3);
}

TEST_F(Weapons, WatchedVideoGivesEveryWeaponACharge) {
    charge(0, 2, 0);
    start();
    ASSERT_TRUE(adManager && adManager->isAdAvailable());
    tap(kBomb);  // armed before the video
    // The thumb has no charges, so this tap opens the dialog instead of arming it, and the bomb
    // stays armed behind it.
    tap(kThumb);
    ASSERT_TRUE(level()->noChargesPopup && level()->noChargesPopup->btnMiddle);
    // The middle button, at (240, 231) on the screen.
    game->tap(30 + 160 + 50, 50 + 170 + 11);
    EXPECT_FALSE(level()->noChargesPopup);
    game->stepMs(6500);  // the video plays to its end

    EXPECT_EQ(stored("BigThumb"), 1);
    EXPECT_EQ(stored("Bomb"), 3);
    EXPECT_EQ(stored("Shield"), 1);
    EXPECT_TRUE(endsWith(normalPicture("BigThumb"), "fly_icon.png"));
    EXPECT_TRUE(endsWith(normalPicture("Shield"), "shield_icon.png"));
    EXPECT_EQ(wm()->labels.at("Bomb")->text(), "3");
    // One badge a weapon, none of the old ones left behind: two weapons show "1", one "3".
    std::map<std::string, int> counts;
    for (const auto& c : shownCounts()) ++counts[c];
    // A leftover "2" from before the video would make a third key. The next line compares
    // proportions, so it holds however many texts draw one count.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts["1"], 2 * counts["3"]);
    EXPECT_EQ(badges().size(), 3u);
    // The armed weapon stays armed, in its normal look.
    EXPECT_EQ(wm()->activeWeapon, "Bomb");
    EXPECT_FALSE(wm()->buttons.at("Bomb")->img2->isVisible);
    game->tap(240, 160);
    EXPECT_EQ(wm()->bombs.size(), 1u);
    EXPECT_EQ(stored("Bomb"), 2);
}

// At both picture scales.
class WeaponBadges : public Weapons, public ::testing::WithParamInterface<int> {
protected:
    int pictureScale() const override { return GetParam(); }
};

// Edges may touch: a box equal to the outer one counts as within.
bool within(const eng::Bounds& inner, const eng::Bounds& outer) {
    return inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin && inner.yMax <= outer.yMax;
}

TEST_P(WeaponBadges, EveryCountSitsOnABadgeWhereTheZeroBadgeSitsAndFitsIt) {
    // The counts sit on both sides of each change of badge: one figure, two figures, then three or
    // more, where 123456 still gets the widest badge.
    struct Case { int count; const char* badge; } cases[] = {
        {1, "count_badge1"}, {9, "count_badge1"}, {10, "count_badge2"}, {99, "count_badge2"},
        {100, "count_badge3"}, {123456, "count_badge3"},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // This rewrites the file behind the running level; the buttons change only when
        // refreshButtons() reads it.
        charge(c.count, c.count, c.count);
        wm()->refreshButtons();  // as after a watched video
        auto pictures = badges();
        ASSERT_EQ(pictures.size(), 3u);
        for (const char* weapon : {"Shield", "BigThumb", "Bomb"}) {
            SCOPED_TRACE(weapon);
            const auto& label = wm()->labels.at(weapon);
            EXPECT_EQ(label->text(), std::to_string(c.count));
            const eng::Bounds button = wm()->buttons.at(weapon)->img1->contentBounds();
            const eng::Bounds figures = label->contentBounds();
            // The badge under these figures: the one whose box holds their middle.
            const eng::Image* badge = nullptr;
            for (auto* b : pictures) {
                const eng::Bounds bb = b->contentBounds();
                const float mx = (figures.xMin + figures.xMax) / 2, my = (figures.yMin + figures.yMax) / 2;
                if (mx > bb.xMin && mx < bb.xMax && my > bb.yMin && my < bb.yMax) badge = b;
            }
            ASSERT_NE(badge, nullptr);
            EXPECT_NE(badge->path().find(c.badge), std::string::npos) << badge->path();
            const eng::Bounds b = badge->contentBounds();
            EXPECT_TRUE(within(b, button));
            // The zero badge's right end and middle.
            EXPECT_NEAR(b.xMax - button.xMin, CCountBadge::kRight, 0.01);
            EXPECT_NEAR((b.yMin + b.yMax) / 2 - button.yMin, CCountBadge::kMiddleY, 0.01);
            // The figures fit the badge across and their ink sits about its middle.
            EXPECT_LE(figures.width(), b.width() - 4);
            const float scale = label->yScale;
            // The text's box can hold empty space above and below the figures, so the middle is
            // taken from the baseline less half a figure's height. Both are unscaled: with a
            // baseline of 12, a height of 8 and a scale of 0.5, the middle lies 4 below the box's
            // top.
            const float inkMiddle = figures.yMin + (label->baseline() - label->figureHeight() / 2) * scale;
            EXPECT_NEAR(inkMiddle, (b.yMin + b.yMax) / 2, 0.6);
        }
    }
}

TEST_P(WeaponBadges, TheBadgeFollowsTheCountDownToTheZeroPicturesOwn) {
    // Ten is the smallest count on the two-figure badge, so the first bomb already forces a change
    // of badge. The other weapons have no charges and add no badges to the count.
    charge(0, 10, 0);
    start();
    tap(kBomb);
    game->tap(100, 100);
    EXPECT_EQ(wm()->labels.at("Bomb")->text(), "9");
    ASSERT_EQ(badges().size(), 1u);
    EXPECT_NE(badges()[0]->path().find("count_badge1"), std::string::npos);  // narrower for one figure
    // Each round arms and places one bomb, taking the count from 9 down to 0.
    for (int i = 0; i < 9; ++i) {
        tap(kBomb);
        game->tap(100, 100 + float(i));
    }
    EXPECT_EQ(stored("Bomb"), 0);
    EXPECT_TRUE(badges().empty());
    EXPECT_TRUE(shownCounts().empty());
    EXPECT_NE(normalPicture("Bomb").find("bomb_icon_zero"), std::string::npos);
}

// Runs each WeaponBadges test twice, with pictureScale() returning 1 and then 2.
INSTANTIATE_TEST_SUITE_P(PictureScales, WeaponBadges, ::testing::Values(1, 2));

}  // namespace
