// The light switch: a missed window puts the light out, a tapped one keeps it.
#include "gameplay/CBackGroundObjSwitcher.h"
#include "tests/gameplay/SceneryFixture.h"

namespace {

constexpr double kFrame = 1000.0 / 60;
constexpr double kIdle = 1000;

}  // namespace

class SwitcherTest : public SceneryFixture {
protected:
    // Its behaviour type is not read: 0 here.
    static Value switcherLevel() {
        return Value::list({lamp("CBackGroundObjSwitcher", 0, Value::list({"Fix", "Start"}), kIdle)});
    }
    bool dark() const { return spawner()->switcherOffImg->isVisible; }
    bool shaded() const { return spawner()->switcherOnImg->isVisible; }
};

TEST_F(SwitcherTest, AMissedWindowDarkensTheScreenUntilIdleTimeLater) {
    play(switcherLevel(), Value::table({{"BGswitcher", true}}));
    auto lamp = object<CBackGroundObjSwitcher>("aoLSLamp");
    ASSERT_TRUE(lamp);
    ASSERT_TRUE(spawner()->switcherOffImg && spawner()->switcherOnImg);
    // Above every group of the level: on the stage itself.
    EXPECT_EQ(spawner()->switcherOffImg->parent(), &game->engine().stage());
    restart(*lamp);

    EXPECT_NEAR(untilState(*lamp, CBackGroundObj::kWindow), kIdle - kFrame, 2 * kFrame);
    EXPECT_EQ(seq(*lamp), "Flicker");
    EXPECT_FALSE(dark());
    EXPECT_GT(untilState(*lamp, CBackGroundObj::kFinal), 0);
    EXPECT_EQ(seq(*lamp), "Finish");
    EXPECT_TRUE(dark());
    EXPECT_FALSE(shaded());
    // Nothing to tap in the dark.
    game->tap(240, 160);
    EXPECT_EQ(missed(), 1);

    EXPECT_NEAR(untilState(*lamp, CBackGroundObj::kIdle), kIdle, 2 * kFrame);
    EXPECT_EQ(seq(*lamp), "Start");
    EXPECT_FALSE(dark());
    EXPECT_TRUE(shaded());
    EXPECT_EQ(lamp->animatioNum, 1);

    // Tapped in time, the light holds.
    ASSERT_GT(untilState(*lamp, CBackGroundObj::kWindow), 0);
    game->tap(240, 160);
    EXPECT_EQ(lamp->state, CBackGroundObj::kAction);
    EXPECT_EQ(seq(*lamp), "Fix");
    EXPECT_EQ(missed(), 1);
    // Its report names its own class, which the score table does not list.
    EXPECT_EQ(bgObjCount(), 0);
    EXPECT_EQ(level()->recordsTable["Total"].asNumber(), -160);
    stepUntil([&] { return lamp->state == CBackGroundObj::kIdle; }, 6000);
    EXPECT_FALSE(dark());
    EXPECT_TRUE(shaded());
}

TEST_F(SwitcherTest, WithoutTheOverlaysItsCycleChangesNothingOnTheScreen) {
    play(switcherLevel());
    auto lamp = object<CBackGroundObjSwitcher>("aoLSLamp");
    ASSERT_TRUE(lamp);
    EXPECT_FALSE(spawner()->switcherOffImg);
    EXPECT_FALSE(spawner()->switcherOnImg);
    restart(*lamp);
    EXPECT_GT(untilState(*lamp, CBackGroundObj::kFinal), 0);
    EXPECT_EQ(seq(*lamp), "Finish");
    EXPECT_GT(untilState(*lamp, CBackGroundObj::kIdle), 0);
}

TEST_F(SwitcherTest, DarknessAndLampStandStillInThePause) {
    play(switcherLevel(), Value::table({{"BGswitcher", true}}));
    auto lamp = object<CBackGroundObjSwitcher>("aoLSLamp");
    ASSERT_TRUE(lamp);
    restart(*lamp);
    ASSERT_GT(untilState(*lamp, CBackGroundObj::kFinal), 0);
    level()->PauseApp();
    game->stepMs(3000);
    EXPECT_EQ(lamp->state, CBackGroundObj::kFinal);
    EXPECT_TRUE(dark());
    level()->ResumeApp();
    EXPECT_NEAR(untilState(*lamp, CBackGroundObj::kIdle), kIdle, 2 * kFrame);
}
