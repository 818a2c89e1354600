// What the cracks hide: the coverage the crack pictures paint by their own pixels, and the
// play area the crack share is taken of.
#include <gtest/gtest.h>

#include "devtools/balance/Glass.h"
#include "engine/Engine.h"
#include "frame/Globals.h"
#include "tests/support/game/GameHarness.h"

namespace {

eng::Bounds around(float x, float y, float half) { return {x - half, y - half, x + half, y + half}; }

TEST(BalanceGlass, ThePlayAreaLeavesOutTheStripsShownOverIt) {
    struct Case {
        float x, y;
        bool in;
        const char* what;
    } cases[] = {
        {240, 160, true, "the middle"},     {240, 20, false, "the top strip"},
        {455, 100, false, "the weapons"},   {455, 250, true, "below the weapons"},
        {100, 300, false, "the banner"},    {420, 300, true, "beside the banner"},
        {-1, 160, false, "off the screen"}, {240, 320, false, "below the screen"},
    };
    for (const Case& c : cases) EXPECT_EQ(balance::InPlayArea(c.x, c.y), c.in) << c.what;
}

TEST(BalanceGlass, CracksCoverByTheirOwnPixels) {
    GameHarness g;  // the crack pictures come from the resource folder
    auto cracks = eng::display::newGroup(nullptr);
    auto crack = [&](float x, float y, float rotation) {
        auto c = eng::display::newImageRect(cracks.get(), spritesPath + "crack_01.png", 80, 80);
        ASSERT_TRUE(c);
        c->x = x;
        c->y = y;
        c->rotation = rotation;
    };
    balance::Glass glass;
    crack(150, 150, 0);
    glass.look(*cracks);
    // Thin lines: a crack covers a little of its own box, and nothing beside it.
    const double one = glass.covered(around(150, 150, 40));
    EXPECT_GT(one, 0.02);
    EXPECT_LT(one, 0.25);
    EXPECT_EQ(glass.covered(around(300, 150, 30)), 0);
    const double share = glass.playAreaShare();
    EXPECT_GT(share, 0);

    // A pile of them buries what lies under its middle.
    for (int i = 1; i < 20; ++i) crack(300, 150, float(9 * i));
    glass.look(*cracks);
    EXPECT_EQ(glass.cracks(), 20);
    EXPECT_GT(glass.covered(around(300, 150, 15)), 0.5);
    EXPECT_GT(glass.playAreaShare(), share);
    EXPECT_EQ(glass.covered(around(150, 150, 40)), one) << "a crack is painted once";

    // The next level starts without any.
    cracks->removeAll();
    glass.look(*cracks);
    EXPECT_EQ(glass.covered(around(300, 150, 15)), 0);
    EXPECT_EQ(glass.playAreaShare(), 0);
    cracks->removeSelf();
}

}  // namespace
