// A plain scenery object's behaviour types, its moves, its points and where taps go.
#include <algorithm>
#include <set>
#include <vector>

#include "tests/gameplay/SceneryFixture.h"

namespace {

// One frame at 60 a second, about 16.7 ms. The timing checks allow two or three frames either way,
// as a change of state is only noticed from one step to the next.
constexpr double kFrame = 1000.0 / 60;
constexpr double kPass = 1500;  // a sequence without a timing entry

Value list(std::initializer_list<Value> items) { return Value::list(items); }

}  // namespace

// Type 2 acts on taps alone. Each tap plays the next entry of the list, and the last entry is no
// action but the look that stays: with three entries, two taps play Fix and Flicker, and Finish
// follows the second without a tap of its own.
TEST_F(SceneryFixture, TapToActPlaysOneActionPerTapThenKeepsTheFinalLook) {
    play(list({lamp(nullptr, 2, list({"Fix", "Flicker", "Finish"}))}));
    auto obj = object("aoLSLamp");
    ASSERT_TRUE(obj);
    EXPECT_EQ(seq(*obj), "Start");
    EXPECT_EQ(obj->sprite->xScale, 1);  // drawn as made: not mirrored, no depth scale

    game->tap(240, 160);
    EXPECT_EQ(obj->state, CBackGroundObj::kAction);
    EXPECT_EQ(seq(*obj), "Fix");
    EXPECT_EQ(bgObjCount(), 1);
    EXPECT_EQ(bgObjScores(), kBGObjPoints);
    EXPECT_EQ(missed(), 0);
    // While the action plays the object takes no tap: it is a missed one.
    game->tap(240, 160);
    EXPECT_EQ(bgObjCount(), 1);
    EXPECT_EQ(missed(), 1);

    EXPECT_NEAR(untilState(*obj, CBackGroundObj::kIdle), kPass, 3 * kFrame);
    EXPECT_EQ(seq(*obj), "Start");
    game->tap(240, 160);
    EXPECT_EQ(seq(*obj), "Flicker");
    EXPECT_GT(untilState(*obj, CBackGroundObj::kFinal), 0);
    EXPECT_EQ(seq(*obj), "Finish");
    EXPECT_EQ(bgObjCount(), 2);

    // The final look stays, and takes no more taps.
    game->tap(240, 160);
    game->stepMs(5000);
    EXPECT_EQ(obj->state, CBackGroundObj::kFinal);
    EXPECT_EQ(seq(*obj), "Finish");
    EXPECT_EQ(bgObjCount(), 2);
    EXPECT_EQ(bgObjScores(), 2 * kBGObjPoints);
    // Two counted taps, less two missed ones at 160 points each: the tap during the action and the
    // tap on the final look.
    EXPECT_EQ(level()->recordsTable["Total"].asNumber(), 2 * kBGObjPoints - 2 * 160);
}

// Type 3 goes round from idle to window and back by itself. A tap inside the window turns it into
// an action, and only that moves the object on through its list.
TEST_F(SceneryFixture, TapWindowOpensAfterEachIdleTimeAndOnlyATapInsideItCounts) {
    play(list({lamp(nullptr, 3, list({"Fix", "Fix", "Finish"}), 1000)}));
    auto obj = object("aoLSLamp");
    ASSERT_TRUE(obj);
    restart(*obj);

    // Idle taps are not the object's.
    game->tap(240, 160);
    EXPECT_EQ(missed(), 1);
    // Passes for a wait between 950 and about 1017 ms: 1000 less one frame, with two frames of
    // tolerance.
    EXPECT_NEAR(untilState(*obj, CBackGroundObj::kWindow), 1000 - kFrame, 2 * kFrame);
    EXPECT_EQ(seq(*obj), "Flicker");
    // Untapped, the window closes after its pass and the next opens 1000 ms of idle later.
    EXPECT_NEAR(untilState(*obj, CBackGroundObj::kIdle), kPass, 3 * kFrame);
    EXPECT_EQ(seq(*obj), "Start");
    EXPECT_EQ(bgObjCount(), 0);
    // A window nobody tapped leaves the action number at 1, so the next tap still plays the first
    // Fix; after that action it is 2.
    EXPECT_EQ(obj->animatioNum, 1);
    EXPECT_NEAR(untilState(*obj, CBackGroundObj::kWindow), 1000, 2 * kFrame);

    game->tap(240, 160);
    EXPECT_EQ(obj->state, CBackGroundObj::kAction);
    EXPECT_EQ(seq(*obj), "Fix");
    EXPECT_EQ(bgObjCount(), 1);
    EXPECT_EQ(missed(), 1);
    // The window's own end no longer counts: the action ends once, after its own pass.
    EXPECT_NEAR(untilState(*obj, CBackGroundObj::kIdle), kPass, 3 * kFrame);
    EXPECT_EQ(obj->animatioNum, 2);
    EXPECT_EQ(bgObjCount(), 1);
}

TEST_F(SceneryFixture, CyclingWindowStartsOverIdleTimeAfterItsFinalLook) {
    // With Finish as the second entry, one tapped window already uses up the list, so each round
    // passes through the final look.
    play(list({lamp(nullptr, 4, list({"Fix", "Finish"}), 1000)}));
    auto obj = object("aoLSLamp");
    ASSERT_TRUE(obj);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // No restart comes before this loop, so how much of the first idle time is left is not
        // fixed here; a wait of zero passes too.
        ASSERT_GT(untilState(*obj, CBackGroundObj::kWindow), -1);
        game->tap(240, 160);
        EXPECT_EQ(seq(*obj), "Fix");  // the first action every round
        EXPECT_GT(untilState(*obj, CBackGroundObj::kFinal), 0);
        EXPECT_EQ(seq(*obj), "Finish");
        EXPECT_NEAR(untilState(*obj, CBackGroundObj::kIdle), 1000, 2 * kFrame);
        EXPECT_EQ(seq(*obj), "Start");
        // The number is back at 1 after the final look. Had it stayed at 2, the second round's tap
        // would not play Fix again.
        EXPECT_EQ(obj->animatioNum, 1);
    }
    EXPECT_EQ(bgObjCount(), 2);
}

TEST_F(SceneryFixture, IdleActionWithoutAListPlaysActionEveryIdleTimeForEver) {
    // Built by hand because the entry must have no list of actions: the sequence played is then
    // the one named Action, and no last entry exists to bring a final look.
    play(list({Value::table({{"spriteName", "aoEmbarkment"}, {"name", "aoEMship"}, {"x", 240}, {"y", 160},
                             {"idleTime", 1000}, {"backObjType", 1}})}));
    auto obj = object("aoEMship");
    ASSERT_TRUE(obj);
    restart(*obj);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        EXPECT_NEAR(untilState(*obj, CBackGroundObj::kAction), 1000, 2 * kFrame);
        EXPECT_EQ(seq(*obj), "Action");
        // Nothing to tap in this type: the tap is a missed one.
        game->tap(240, 160);
        EXPECT_NEAR(untilState(*obj, CBackGroundObj::kIdle), kPass - kFrame, 3 * kFrame);
        EXPECT_EQ(seq(*obj), "Start");
    }
    EXPECT_EQ(bgObjCount(), 0);
    // One missed tap from each of the four rounds.
    EXPECT_EQ(missed(), 4);
}

TEST_F(SceneryFixture, AnObjectWithoutIdleTimeOrTypeStandsStill) {
    struct Case { int type; double idleTime; };
    // Types 1 and 3 run on their idle time, which is 0 here; type 0 has an idle time but no
    // behaviour to spend it on. The 3000 ms below would hold six idle times of 500.
    for (const Case c : {Case{1, 0}, Case{3, 0}, Case{0, 500}}) {
        SCOPED_TRACE(c.type);
        play(list({lamp(nullptr, c.type, list({"Fix", "Finish"}), c.idleTime)}));
        auto obj = object("aoLSLamp");
        ASSERT_TRUE(obj);
        game->stepMs(3000);
        EXPECT_EQ(obj->state, CBackGroundObj::kIdle);
        EXPECT_EQ(seq(*obj), "Start");
        // Each case leaves the level before the next one is played, so that no case starts inside
        // the level of the one before.
        gsMgr->SetState("MainMenu");
        game->step();
    }
}

TEST_F(SceneryFixture, AMoveStartsWithItsSequenceAndStandsStillInThePause) {
    Value e = lamp(nullptr, 2, list({"Fix", "Fix", "Finish"}));
    // The move is keyed by the name of the sequence it goes with, so tapping the lamp into Fix is
    // what sets it off.
    e.set("moving", Value::table({{"Fix", Value::table({{"time", 600}, {"x", 300}, {"y", 200}, {"rotation", 20}})}}));
    play(list({e}));
    auto obj = object("aoLSLamp");
    ASSERT_TRUE(obj);
    game->tap(240, 160);
    game->stepMs(300);
    const float x = obj->sprite->x;
    // Halfway through the 600 ms, between 240 and 300, x should be near 270. The bounds are wide
    // because only being on the way matters here, not the exact place.
    EXPECT_GT(x, 250);
    EXPECT_LT(x, 290);

    level()->PauseApp();
    game->stepMs(2000);  // longer than the action's pass
    // Compared exactly: the pause may not let the move creep on by even a frame. The state check
    // beside it shows that the action's own clock is held too.
    EXPECT_EQ(obj->sprite->x, x);
    EXPECT_EQ(obj->state, CBackGroundObj::kAction);
    level()->ResumeApp();

    // 300 ms before the pause and 400 after it make 700, past the move's 600, so the end values
    // must be reached exactly.
    game->stepMs(400);
    EXPECT_FLOAT_EQ(obj->sprite->x, 300);
    EXPECT_FLOAT_EQ(obj->sprite->y, 200);
    EXPECT_FLOAT_EQ(obj->sprite->rotation, 20);
    // It is tapped where it stands now.
    ASSERT_GT(untilState(*obj, CBackGroundObj::kIdle), 0);
    game->tap(300, 200);
    EXPECT_EQ(obj->state, CBackGroundObj::kAction);
    EXPECT_EQ(missed(), 0);
}

TEST_F(SceneryFixture, ScenerySharesTapsWithTheObjectsInFrontOfIt) {
    // Three actions before Finish keep the lamp able to take taps throughout, so an untouched lamp
    // means that the tap never got to it.
    play(list({lamp(nullptr, 2, list({"Fix", "Fix", "Fix", "Finish"}))}));
    auto obj = object("aoLSLamp");
    ASSERT_TRUE(obj);
    auto apple = addApple(240, 160);
    ASSERT_TRUE(apple);
    game->stepMs(1000);  // the apple is up

    // The newer apple takes the tap; the lamp does not see it.
    game->tap(240, 160);
    EXPECT_EQ(apple->state, CEnemy::kDying);
    EXPECT_EQ(obj->state, CBackGroundObj::kIdle);
    EXPECT_EQ(bgObjCount(), 0);
    game->stepMs(1000);

    // A piercing hit reaches both.
    auto apple2 = addApple(240, 160);
    game->stepMs(1000);
    // The strike goes straight to onTouch instead of through game->tap, so the shared click flag
    // is cleared by hand; nothing from the earlier tap can then carry over into it.
    ObjectWasClicked = false;
    TapEvent strike;
    strike.x = 240;
    strike.y = 160;
    strike.radius = 30;
    strike.PierceShot = true;
    spawner()->onTouch(strike);
    EXPECT_EQ(apple2->state, CEnemy::kDying);
    EXPECT_EQ(obj->state, CBackGroundObj::kAction);
    // The lamp's only point-scoring hit is the strike, while the count of two fruits below takes
    // in the apple tapped earlier as well.
    EXPECT_EQ(bgObjCount(), 1);
    EXPECT_EQ(fruitsKilled(), 2);
}

// Checks the shipped level table rather than a made-up one. The data of every level is compared
// with its backdrop's case, but only the first level of each backdrop past the bare ones is
// played, which keeps the run short.
TEST_F(SceneryFixture, EachBackdropBringsItsSceneryIntoItsLevels) {
    struct Case { std::string bg; std::vector<std::string> names; bool overlays; };
    const std::vector<Case> cases = {
        {"Background1", {"aoORrobin"}, false},
        {"Background2", {"aoATCartWheelBack", "aoATCartWheelFront", "aoATCart"}, false},
        {"Background3", {"aoEMship", "aoEMlighthouse"}, false},
        {"Background4", {"aoLSLamp"}, true},
        {"Background5", {"aoFYWagonWheelBack", "aoFYWagonWheelFront", "aoFYWagon"}, false},
        {"Background6", {"aoGHLamp"}, true},
    };
    setEasy(false);
    std::set<std::string> played;
    const Value levels = gameplay()->levels;
    // The level table is indexed from 1, so the loop runs up to and including its length.
    for (size_t n = 1; n <= levels.length(); ++n) {
        const std::string bg = levels[int(n)]["bg"].asString();
        auto c = std::find_if(cases.begin(), cases.end(), [&](const Case& k) { return k.bg == bg; });
        SCOPED_TRACE("level " + std::to_string(n) + " " + bg);
        // A level whose backdrop has no case stops the test here, before c is dereferenced; a new
        // backdrop needs a case of its own.
        ASSERT_NE(c, cases.end());
        // The orchard's first levels, where the game is learnt, are bare.
        if (bg == "Background1" && n <= 3) {
            EXPECT_EQ(levels[int(n)]["backgroundObjects"].length(), 0u);
            continue;
        }
        // A level without the BGswitcher entry reads as false, so leaving it out is the same as
        // having no overlays.
        EXPECT_EQ(levels[int(n)]["additionalData"]["BGswitcher"].asBool(false), c->overlays);
        // One level of each backdrop is played: every object stands there, drawn.
        if (!played.insert(bg).second) continue;
        quiet(int(n));
        enterAndStart(int(n));
        for (const std::string& name : c->names) {
            CEnemyPtr obj = spawner()->findByName(name);
            ASSERT_TRUE(obj && obj->sprite) << name;
            EXPECT_EQ(obj->sprite->sequence(), name + "Start");
            EXPECT_TRUE(obj->sprite->isVisible);
        }
        EXPECT_EQ(spawner()->switcherOffImg != nullptr, c->overlays);
        gsMgr->SetState("MainMenu");
        game->step();
    }
    // The loop only visits backdrops that levels name, so this catches a case that no level uses.
    // For Background1 it also needs a level after the third, since the bare ones never reach the
    // played set.
    EXPECT_EQ(played.size(), cases.size());
}

TEST_F(SceneryFixture, TheEmbankmentsShipTootsTwiceForItsPointsThenFurlsItsSails) {
    // Stays 0 until a level with the ship's backdrop is found, which also ends the loop; the
    // assertion after it stops the test if there is none.
    int n = 0;
    for (size_t i = 1; i <= gameplay()->levels.length() && !n; ++i)
        if (gameplay()->levels[int(i)]["bg"].asString() == "Background3") n = int(i);
    ASSERT_GT(n, 0);
    setEasy(false);
    quiet(n);
    enterAndStart(n);
    auto ship = object("aoEMship");
    ASSERT_TRUE(ship);
    for (int toot = 1; toot <= 2; ++toot) {
        // The position comes from the object itself, so the test holds when the level's data moves
        // the ship.
        game->tap(float(ship->posX), float(ship->posY));
        EXPECT_EQ(seq(*ship), "Action");
        EXPECT_EQ(bgObjScores(), toot * kBGObjPoints);
        // The first toot goes back to idle and can be followed by another; the second goes on to
        // the final look, where the next tap counts as missed.
        ASSERT_GT(untilState(*ship, toot == 1 ? CBackGroundObj::kIdle : CBackGroundObj::kFinal), 0);
    }
    EXPECT_EQ(seq(*ship), "Done");
    game->tap(float(ship->posX), float(ship->posY));
    EXPECT_EQ(bgObjCount(), 2);
    EXPECT_EQ(missed(), 1);
}
