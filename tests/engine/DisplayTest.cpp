// Reference points, transforms, content bounds and stacking of the display list.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/Engine.h"
#include "tests/support/engine/EngineHarness.h"

using namespace eng;

namespace {

// Builds small scenes through the display factories and reads back bounds, positions and child
// order. A scene object made with a null parent goes on the stage of the fixture's harness, and
// each test gets a new harness, so nothing carries over between tests. The groups and the stage
// hold their children themselves; a test keeps its own pointer only where it needs the object
// later. Coordinates are compared within 0.001 to leave room for float rounding in rotated and
// scaled cases.
void expectBounds(const Bounds& b, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(b.xMin, x0, 1e-3);
    EXPECT_NEAR(b.yMin, y0, 1e-3);
    EXPECT_NEAR(b.xMax, x1, 1e-3);
    EXPECT_NEAR(b.yMax, y1, 1e-3);
}

class DisplayTest : public ::testing::Test {
protected:
    EngineHarness h;
};

}  // namespace

TEST_F(DisplayTest, NewRectPlacesTopLeftAndCentresTheReferencePoint) {
    auto r = display::newRect(nullptr, 10, 20, 100, 40);
    // The arguments give the top-left corner and the size, while x and y hold the centre: 10 + 100
    // / 2 = 60 and 20 + 40 / 2 = 40.
    EXPECT_FLOAT_EQ(r->x, 60);
    EXPECT_FLOAT_EQ(r->y, 40);
    expectBounds(r->contentBounds(), 10, 20, 110, 60);
}

struct RefCase {
    RefPoint where;
    float refX, refY;  // where x, y end up: the named point of the box on screen
};

// GoogleTest finds this overload through the argument's type and uses it to print a parameter, so
// a failing case shows the point's name instead of raw bytes.
void PrintTo(const RefCase& c, std::ostream* os) {
    // Indexed by the enum's integer value, so the order here has to match RefPoint's.
    static const char* const names[] = {"TopLeft",    "TopCenter", "TopRight",   "CenterLeft", "Center",
                                        "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    *os << names[int(c.where)];
}

// Joins the harness fixture to a parameter, so each RefCase runs as a test of its own on a fresh
// stage.
class ReferencePointTest : public DisplayTest, public ::testing::WithParamInterface<RefCase> {};

TEST_P(ReferencePointTest, MovingTheReferencePointKeepsTheObjectInPlace) {
    const RefCase c = GetParam();
    auto r = display::newRect(nullptr, 100, 100, 80, 40);
    // Only x and y may change here. For TopLeft they go from the centre (140, 120) to (100, 100),
    // while the box stays at 100..180 by 100..140.
    r->setReferencePoint(c.where);
    expectBounds(r->contentBounds(), 100, 100, 180, 140);
    EXPECT_NEAR(r->x, c.refX, 1e-3);
    EXPECT_NEAR(r->y, c.refY, 1e-3);
    // Scaling now turns about that point: it stays where it is on screen.
    r->xScale = 2;
    r->yScale = 0.5f;
    // The reference point is in local units, so converting it has to land on x, y at any scale.
    // Scaling about the centre instead would put the top-left corner at 140 - 40 * 2 = 60, not
    // 100.
    const Point p = r->localToContent(r->referencePoint().x, r->referencePoint().y);
    EXPECT_NEAR(p.x, c.refX, 1e-3);
    EXPECT_NEAR(p.y, c.refY, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(NinePoints, ReferencePointTest,
                         ::testing::Values(RefCase{RefPoint::TopLeft, 100, 100}, RefCase{RefPoint::TopCenter, 140, 100},
                                           RefCase{RefPoint::TopRight, 180, 100},
                                           RefCase{RefPoint::CenterLeft, 100, 120}, RefCase{RefPoint::Center, 140, 120},
                                           RefCase{RefPoint::CenterRight, 180, 120},
                                           RefCase{RefPoint::BottomLeft, 100, 140},
                                           RefCase{RefPoint::BottomCenter, 140, 140},
                                           RefCase{RefPoint::BottomRight, 180, 140}));

TEST_F(DisplayTest, ArbitraryReferencePointUnderRotationKeepsThePlaceAndTurnsAboutIt) {
    auto r = display::newRect(nullptr, 0, 0, 40, 20);  // centre (20, 10)
    r->rotation = 90;
    const Bounds before = r->contentBounds();
    // Local coordinates start at the centre of the rect. A quarter turn clockwise takes (x, y) to
    // (-y, x), so the corner (-20, -10) becomes (10, -20), and adding the centre (20, 10) gives
    // (30, -10).
    r->setReferencePoint(-20, -10);  // the local top-left corner
    const Bounds after = r->contentBounds();
    expectBounds(after, before.xMin, before.yMin, before.xMax, before.yMax);
    // Rotated 90 degrees clockwise about the centre, the top-left corner sits at (30, -10).
    EXPECT_NEAR(r->x, 30, 1e-3);
    EXPECT_NEAR(r->y, -10, 1e-3);
    r->rotation = 0;  // now about that corner
    // Unturned, the box runs 40 right and 20 down from the corner, which stays at (30, -10).
    expectBounds(r->contentBounds(), 30, -10, 70, 10);
}

TEST_F(DisplayTest, NamedReferencePointFollowsAGrowingText) {
    auto t = display::newText(nullptr, "ab", 50, 60, display::nativeSystemFont(), 20);
    t->setReferencePoint(RefPoint::TopLeft);
    EXPECT_NEAR(t->x, 50, 1e-3);
    const float w1 = t->width();
    // A named point is worked out again from the new size, so the text grows to the right of x =
    // 50. An offset fixed at the old size would let the left edge drift.
    t->setText("a much longer line");
    EXPECT_GT(t->width(), w1);
    const Bounds b = t->contentBounds();
    EXPECT_NEAR(b.xMin, 50, 1e-3);
    EXPECT_NEAR(b.yMin, 60, 1e-3);
}

TEST_F(DisplayTest, ContentBoundsUnderScaleMirrorAndRotation) {
    // Scale applies before rotation, which the last case pins down: 20x20 scaled to 20x40 and then
    // turned is 40 wide and 20 high. The other order would give 20 by 40. At 45 degrees the half
    // extent is 10 * sqrt(2) = 14.1421. Negative scales must still give a minimum below the
    // maximum.
    struct Case {
        float xs, ys, rot;
        float x0, y0, x1, y1;
    } cases[] = {
        {2, 1, 0, 180, 190, 220, 210},      // 20x20 box centred at (200, 200)
        {-1, 1, 0, 190, 190, 210, 210},     // mirrored: same box
        {-2, -0.5f, 0, 180, 195, 220, 205}, // mirrored both ways and scaled
        {1, 1, 45, 200 - 14.1421f, 200 - 14.1421f, 200 + 14.1421f, 200 + 14.1421f},
        {1, 2, 90, 180, 190, 220, 210},     // tall box turned on its side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xs << "," << c.ys << "," << c.rot);
        auto r = display::newRect(nullptr, 190, 190, 20, 20);
        r->xScale = c.xs;
        r->yScale = c.ys;
        r->rotation = c.rot;
        expectBounds(r->contentBounds(), c.x0, c.y0, c.x1, c.y1);
        r->removeSelf();
    }
}

TEST_F(DisplayTest, NestedGroupsComposeAndScreenPointsRoundTrip) {
    auto outer = display::newGroup();
    outer->x = 100;
    outer->y = 50;
    outer->xScale = 2;
    auto inner = display::newGroup(outer.get());
    inner->rotation = 90;
    auto r = display::newRect(inner.get(), 0, 0, 10, 10);
    // Local (5,5) of the group's rect centre -> rotate 90: (-5, 5) -> scale x2: (-10, 5) -> +(100,50)
    const Point p = inner->localToContent(5, 5);
    EXPECT_NEAR(p.x, 90, 1e-3);
    EXPECT_NEAR(p.y, 55, 1e-3);
    const Point back = inner->contentToLocal(p.x, p.y);
    EXPECT_NEAR(back.x, 5, 1e-3);
    EXPECT_NEAR(back.y, 5, 1e-3);
    // The rect covers 0..10 both ways. Turning gives x -10..0 and y 0..10, the outer scale makes x
    // -20..0, and the offset (100, 50) gives 80..100 by 50..60.
    expectBounds(r->contentBounds(), 80, 50, 100, 60);
}

TEST_F(DisplayTest, ZeroScaleDoesNotBreakThePointConversion) {
    auto g = display::newGroup();
    g->xScale = 0;
    // A zero scale has no inverse, and dividing by it would give infinity or NaN. Only finiteness
    // is required, not a particular point.
    const Point p = g->contentToLocal(10, 10);
    EXPECT_TRUE(std::isfinite(p.x));
    EXPECT_TRUE(std::isfinite(p.y));
}

TEST_F(DisplayTest, StackingByInsertionIndexFrontAndBack) {
    auto g = display::newGroup();
    auto a = display::newRect(g.get(), 0, 0, 1, 1);
    auto b = display::newRect(g.get(), 0, 0, 1, 1);
    auto c = display::newRect(g.get(), 0, 0, 1, 1);
    auto order = [&] {
        std::string s;
        // Children are listed from back to front, so the last letter is the object on top.
        for (const auto& ch : g->children()) s += ch == a ? 'a' : ch == b ? 'b' : 'c';
        return s;
    };
    EXPECT_EQ(order(), "abc");
    a->toFront();
    EXPECT_EQ(order(), "bca");
    a->toBack();
    EXPECT_EQ(order(), "abc");
    // Indexes count from zero after the child is taken out: "abc" without c is "ab", and c at 1
    // gives "acb".
    g->insert(1, c);  // re-inserting moves, never duplicates
    EXPECT_EQ(order(), "acb");
    g->insert(99, a);  // clamped to the top
    EXPECT_EQ(order(), "cba");
    // Without an index the child goes on top. It is already in this group, so the count stays at
    // 3.
    g->insert(a);
    EXPECT_EQ(g->numChildren(), 3u);
}

TEST_F(DisplayTest, InsertingIntoAnotherGroupTakesTheChildOut) {
    auto g1 = display::newGroup();
    auto g2 = display::newGroup();
    auto r = display::newRect(g1.get(), 0, 0, 1, 1);
    // An object has one parent at a time. Moving it must not mark it as removed.
    g2->insert(r);
    EXPECT_EQ(g1->numChildren(), 0u);
    EXPECT_EQ(r->parent(), g2.get());
    EXPECT_FALSE(r->isRemoved());
}

TEST_F(DisplayTest, GroupCannotBeInsertedIntoItsOwnDescendant) {
    auto g1 = display::newGroup();
    auto g2 = display::newGroup(g1.get());
    // Accepting this would make the two groups each other's parents, so the call leaves both where
    // they were.
    g2->insert(g1);
    EXPECT_EQ(g1->parent(), &h.stage());
    EXPECT_EQ(g2->parent(), g1.get());
}

TEST_F(DisplayTest, ObjectsOnTheStageAfterTheLayersDrawAbove) {
    auto layer = display::newGroup();
    display::newRect(layer.get(), 0, 0, 100, 100)->name = "inLayer";
    display::newRect(nullptr, 0, 0, 100, 100)->name = "onStage";
    display::newRect(layer.get(), 0, 0, 100, 100)->name = "laterInLayer";
    // Hits are listed from the top down. A layer draws all its children in its own turn, so a rect
    // added to it later still lies below a stage object that follows the layer.
    auto hits = h.objectsAt(50, 50);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0]->name, "onStage");
    EXPECT_EQ(hits[1]->name, "laterInLayer");
}

TEST_F(DisplayTest, RemovedObjectIsDetachedAndStillSafeToQuery) {
    auto g = display::newGroup();
    // Watches the rect without owning it: once r leaves the inner scope, only a reference still
    // held by the group could keep it alive.
    std::weak_ptr<DisplayObject> weak;
    {
        auto r = display::newRect(g.get(), 10, 10, 20, 20);
        weak = r;
        r->removeSelf();
        EXPECT_TRUE(r->isRemoved());
        EXPECT_EQ(r->parent(), nullptr);
        // The group sits unscaled at the origin, so the bounds are the same without the parent.
        expectBounds(r->contentBounds(), 10, 10, 30, 30);
        r->removeSelf();  // twice is harmless
        r->toFront();
        EXPECT_FALSE(r->isOnStage());
    }
    EXPECT_TRUE(weak.expired());  // the group no longer holds it
    auto kept = display::newRect(g.get(), 0, 0, 1, 1);
    g->removeSelf();
    // Drops the test's own hold on the group. The child outlives it through kept, so its parent
    // pointer must be cleared or it would point at a destroyed group.
    g.reset();  // the group goes; its child, still held, is detached
    EXPECT_TRUE(kept->isRemoved());
    EXPECT_EQ(kept->parent(), nullptr);
}

TEST_F(DisplayTest, VisibilityOnStageNeedsEveryParent) {
    auto g = display::newGroup();
    auto r = display::newRect(g.get(), 0, 0, 1, 1);
    EXPECT_TRUE(r->isOnStage());
    g->isVisible = false;
    EXPECT_FALSE(r->isOnStage());
    g->isVisible = true;
    // Made without a factory, so it has no parent and no path up to the stage, although nothing
    // hides it.
    auto loose = std::make_shared<Rect>(1.0f, 1.0f);
    EXPECT_FALSE(loose->isOnStage());
}

TEST_F(DisplayTest, GroupBoundsAreTheUnionOfItsChildren) {
    auto g = display::newGroup();
    EXPECT_EQ(g->width(), 0);
    g->x = 100;
    display::newRect(g.get(), 0, 0, 10, 10);
    display::newRect(g.get(), 30, 20, 10, 10);
    // Children are placed in the group's units: together they span 0..40 by 0..30, and the group's
    // x moves that to 100..140.
    expectBounds(g->contentBounds(), 100, 0, 140, 30);
    EXPECT_FLOAT_EQ(g->width(), 40);
}

TEST_F(DisplayTest, LineStartsAtItsFirstPoint) {
    auto l = display::newLine(nullptr, 10, 20, 50, 80);
    // Appended points count from the line's first point, so (60, 0) lands at (70, 20) and sets the
    // right edge. The bottom edge, 80, still comes from the second point.
    l->append(60, 0);
    EXPECT_FLOAT_EQ(l->x, 10);
    EXPECT_FLOAT_EQ(l->y, 20);
    expectBounds(l->contentBounds(), 10, 20, 70, 80);
}

TEST_F(DisplayTest, MissingPictureGivesNothing) {
    // A picture that cannot be had gives a null pointer and adds nothing to the stage, so callers
    // have to check the result.
    EXPECT_EQ(display::newImageRect(nullptr, "data/sprites/no-such-picture.png", 10, 10), nullptr);
    EXPECT_EQ(display::newImage(nullptr, "../outside.png"), nullptr);
    EXPECT_EQ(h.stage().numChildren(), 0u);
}

TEST_F(DisplayTest, TextMeasuresAndRemeasuresOnChange) {
    auto t = display::newText(nullptr, "Hello", 0, 0, "rolina", 16);
    const float w = t->measuredWidth();
    EXPECT_GT(w, 10);
    EXPECT_GT(t->measuredHeight(), 10);
    const unsigned rev = t->revision();
    t->setSize(32);
    // Twice the size gives about twice the width. The slack of 15% of the old width allows for
    // glyph measures that do not scale exactly.
    EXPECT_NEAR(t->measuredWidth(), 2 * w, w * 0.15);
    EXPECT_NE(t->revision(), rev);
    // Empty text has to measure as zero, not keep the width of the text before it.
    t->setText("");
    EXPECT_EQ(t->measuredWidth(), 0);
}

TEST_F(DisplayTest, UnknownFontFallsBackWithoutCrashing) {
    auto t = display::newText(nullptr, "Hi", 0, 0, "no-such-font", 16);
    EXPECT_GT(t->measuredWidth(), 0);
}
