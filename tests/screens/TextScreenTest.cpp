// How the credits' and rating screens' text follows a finger: the step rule between the limits.
#include <gtest/gtest.h>

#include "screens/CTextScreen.h"

namespace {

TEST(TextScreenStep, LimitsStopTheTextAndNothingMovesItAgainstTheFinger) {
    struct Case {
        const char* what;
        float offset, step, up, down;
        float expected;
    };
    const Case cases[] = {
        {"inside the limits the text follows", 0, -4, 75, -200, -4},
        {"downwards too", -50, 6, 75, -200, -44},
        {"the lower limit stops it", -198, -5, 75, -200, -200},
        {"the upper limit stops it", 72, 5, 75, -200, 75},
        {"no step, no move", 30, 0, 75, -200, 30},
        // Five credits rows: the lower limit (20) lies above the first visit's offset 0.
        {"a text below its lower limit is not pulled down by an upward push", 0, -3, 75, 20, 0},
        {"it follows a downward push", 0, 4, 75, 20, 4},
        // A short rating text: the lower limit (109) lies above the upper one (5).
        {"a short text does not jump down", 0, -3, 5, 109, 0},
        {"it moves down to the upper limit and no further", 3, 4, 5, 109, 5},
        {"between crossed limits it stays", 50, 4, 5, 109, 50},
        {"either way", 50, -4, 5, 109, 50},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CTextScreen::StepOffset(c.offset, c.step, c.up, c.down), c.expected) << c.what;
}

}  // namespace
