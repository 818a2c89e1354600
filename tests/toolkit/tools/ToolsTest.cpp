// The utility functions of the toolkit: copies, listings, numbers, rectangles, texts, files
// and the tween chain.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Engine.h"
#include "frame/Log.h"
#include "tests/support/engine/EngineHarness.h"
#include "toolkit/tools/Stack.h"
#include "toolkit/tools/Vector2d.h"
#include "toolkit/tools/tools.h"

namespace {


TEST(ToolsRandom, RangeOrTheFixedAnswers) {
    EngineHarness h;
    // When the lower bound is not below the upper one, nothing is drawn and the first bound is the
    // answer, as in (5, 2) giving 5. The pair (5, 0) is the exception and gives 0.
    struct Case {
        long a, b, expected;
    } fixed[] = {{5, 0, 0}, {3, 3, 3}, {5, 2, 5}, {-3, -3, -3}, {0, 0, 0}};
    for (const auto& c : fixed) EXPECT_EQ(tools::random(c.a, c.b), c.expected) << c.a << ", " << c.b;

    std::set<long> seen;
    // The range -3 to 0 holds four values. With even draws, the chance that one of them is absent
    // after 400 tries is negligible, so the count of 4 below is a stable check.
    for (int i = 0; i < 400; ++i) {
        const long n = tools::random(-3, 0);
        ASSERT_GE(n, -3);
        ASSERT_LE(n, 0);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 4u);  // both ends included
}

TEST(ToolsRect, TouchingRectanglesOverlap) {
    // The fields are left, right, top and bottom, with y growing downwards. Edges belong to the
    // rectangle, so a shared coordinate is already an overlap, while a gap of 1 is not.
    const tools::Rect a{0, 10, 0, 10};
    struct Case {
        tools::Rect b;
        bool overlaps;
    } cases[] = {
        {{10, 20, 0, 10}, true},   // shares the right edge
        {{-10, 0, 0, 10}, true},   // shares the left edge
        {{0, 10, 10, 20}, true},   // shares the bottom edge
        {{10, 20, 10, 20}, true},  // one corner
        {{2, 8, 2, 8}, true},      // inside
        {{11, 20, 0, 10}, false},  // right of it
        {{-10, -1, 0, 10}, false},
        {{0, 10, 11, 20}, false},  // below
        {{0, 10, -20, -1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tools::isRectIntersect(a, c.b), c.overlaps) << c.b.left << "," << c.b.right << "," << c.b.top << "," << c.b.bottom;
}

TEST(ToolsNumbers, FiniteAndXor) {
    EXPECT_TRUE(tools::isFinite(0));
    // This is close to the largest magnitude a double can hold, but still finite.
    EXPECT_TRUE(tools::isFinite(-1e308));
    EXPECT_FALSE(tools::isFinite(tools::huge));
    EXPECT_FALSE(tools::isFinite(-tools::huge));
    EXPECT_FALSE(tools::isFinite(std::numeric_limits<double>::quiet_NaN()));

    // When the first argument is nil or false the result is the second argument itself, whatever
    // its type. Otherwise it is a boolean, true only if the second argument is nil or false.
    EXPECT_TRUE(tools::xor_(Value(), 0).same(0));
    EXPECT_TRUE(tools::xor_(1, Value()).same(true));
    EXPECT_TRUE(tools::xor_(1, 2).same(false));
    EXPECT_TRUE(tools::xor_(false, Value()).isNil());  // b itself
    EXPECT_TRUE(tools::xor_(Value(), false).same(false));
}

TEST(ToolsText, UrlEncodeAndDecode) {
    // No text gives no result, which differs from the empty text in the table below: that one
    // encodes to an empty text.
    EXPECT_FALSE(tools::url_encode(std::nullopt).has_value());
    struct Case {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"a b", "a+b"},
        {"&", "%26"},
        {"one\ntwo", "one%0D%0Atwo"},
        {"Az09", "Az09"},
        {"-_.~", "%2D%5F%2E%7E"},
        {"\xc3\xa9", "%C3%A9"},
        {"", ""},
    };
    // Each case must survive the round trip. The line break goes out as %0D%0A, and decoding has
    // to fold that pair back into a single \n. The accented letter is escaped byte by byte, and
    // even - _ . and ~ are escaped.
    for (const auto& c : cases) {
        EXPECT_EQ(tools::url_encode(std::string(c.text)).value(), c.encoded) << c.text;
        EXPECT_EQ(tools::url_decode(c.encoded), c.text) << c.encoded;
    }
    // %2b and %2B both give a plus sign, while a bare + gives a space. %zz is not hexadecimal and
    // %4 is cut short, so both are copied through unchanged.
    EXPECT_EQ(tools::url_decode("%2b%2B+%zz%4"), "++ %zz%4");  // either case; bad escapes stay
}

TEST(ToolsText, ExplodeKeepsEmptyPieces) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(tools::explode(",", "a,,b"), (Pieces{"a", "", "b"}));
    // An empty text still yields one piece, the empty one. An empty separator, checked last,
    // yields no list at all.
    EXPECT_EQ(tools::explode(",", ""), (Pieces{""}));
    EXPECT_EQ(tools::explode(",", ",a,"), (Pieces{"", "a", ""}));
    EXPECT_EQ(tools::explode(".", "menu.play.extra"), (Pieces{"menu", "play", "extra"}));  // plain, not a pattern
    EXPECT_EQ(tools::explode("::", "a::b:c"), (Pieces{"a", "b:c"}));
    EXPECT_FALSE(tools::explode("", "abc").has_value());
}

TEST(ToolsGeometry, PolarAnglesTurnClockwiseOnScreen) {
    auto [x0, y0] = tools::pollar2decart(0, 10);
    EXPECT_NEAR(x0, 10, 1e-9);
    EXPECT_NEAR(y0, 0, 1e-9);
    // y is 10 times the sine of 90 degrees, which is 10. The cosine of 90 degrees comes out as a
    // tiny non-zero number in floating point, hence the tolerance on x.
    auto [x1, y1] = tools::pollar2decart(90, 10);  // straight down with y pointing down
    EXPECT_NEAR(x1, 0, 1e-9);
    EXPECT_NEAR(y1, 10, 1e-9);
}

TEST(ToolsTables, DeepcopyLeavesObjectsAndFunctionsOut) {
    int calls = 0;
    const Value inner = Value::table({{"n", 1}});
    const Value source = Value::table({{"inner", inner},
                                         {"obj", std::make_shared<tools::Stack>()},
                                         {"fn", [&calls] { ++calls; }},
                                         {"text", "t"},
                                         {1, true}});
    // Functions are copied only for the boolean true. A 1 or the text "true" does not count, and
    // neither does leaving the flag out.
    for (const Value& flag : {Value(), Value(1), Value("true")}) {
        const Value copy = tools::deepcopy(source, flag);
        EXPECT_FALSE(copy.has("obj"));
        EXPECT_FALSE(copy.has("fn")) << "flag " << flag.toString();
        EXPECT_EQ(copy["text"].asString(), "t");
        EXPECT_TRUE(copy[1].same(true));
        // For tables same compares identity, so this proves that the nested table was copied and
        // not shared.
        EXPECT_FALSE(copy["inner"].same(inner));  // a new table
        EXPECT_EQ(copy["inner"]["n"].asNumber(), 1);
    }
    const Value withFunctions = tools::deepcopy(source, true);
    ASSERT_TRUE(withFunctions["fn"].isFunction());
    withFunctions["fn"].call();
    EXPECT_EQ(calls, 1);  // shared, not copied
    EXPECT_FALSE(withFunctions.has("obj"));

    EXPECT_TRUE(tools::deepcopy(Value()).isNil());
    // Every entry counts, whether its key is a text or a number and whether or not deepcopy would
    // keep its value.
    EXPECT_EQ(tools::TableSize(source), 5u);
}

// Redirects the log into lines for as long as it lives, keeping of each line only what follows the
// first " | ". It must be destroyed before anything else relies on the normal log, which is why
// the listings below open their own scopes.
class LogCapture {
public:
    LogCapture() {
        SetLogSink([this](const std::string& line) { lines.push_back(line.substr(line.find(" | ") + 3)); });
    }
    ~LogCapture() { ResetLogger(); }
    std::vector<std::string> lines;
};

TEST(ToolsTables, Listings) {
    const Value t = Value::table({{"a", 1}, {"sub", Value::table({{"b", "x"}})}, {"o", std::make_shared<tools::Stack>()}});
    {
        LogCapture log;
        tools::printtable(t);
        EXPECT_EQ(log.lines, (std::vector<std::string>{"\ta = 1", "\tsub =  = ", "\t\tb = x", "\to = object"}));
    }
    {
        LogCapture log;
        tools::printtable(t, 1, 1);  // the nested table would be deeper than allowed
        EXPECT_EQ(log.lines, (std::vector<std::string>{"\ta = 1", "\tsub =  = ", "\to = object"}));
        log.lines.clear();
        // Starting at level 2 with a limit of 1 is already too deep, so not even the outer table
        // is listed.
        tools::printtable(t, 2, 1);
        EXPECT_TRUE(log.lines.empty());
    }

    const Value loop = Value::table({{"n", 1}});
    // The table now contains itself, so a listing that followed every nested table would never
    // end.
    loop.set("self", loop);
    loop.set("sub", Value::table({{"k", "v"}}));
    // table_print writes to standard output and not to the log, so LogCapture would not see it.
    testing::internal::CaptureStdout();
    tools::table_print(loop);
    const std::string out = testing::internal::GetCapturedStdout();
    // Everything printed before the self entry has to be the line for n, which also fixes the
    // order of the listing.
    EXPECT_EQ(out.substr(0, out.find("[self]")), "[n] => 1\n");
    EXPECT_NE(out.find("[self] => table: "), std::string::npos);  // listed once, not again
    EXPECT_NE(out.find("[sub] => table\n    (\n       [k] => v\n    )\n"), std::string::npos) << out;
    loop.set("self", Value());  // a table that holds itself is never freed
}

TEST(ToolsFiles, FileExist) {
    EngineHarness h;
    h.writeDocument("here.txt", "x");
    EXPECT_TRUE(tools::fileExist("here.txt"));
    EXPECT_FALSE(tools::fileExist("missing.txt"));
    // The file exists in the documents folder, and only the path that leads out of it makes the
    // answer false.
    EXPECT_FALSE(tools::fileExist("../here.txt"));  // no path outside the folder
    EXPECT_FALSE(tools::fileExist("/etc/hostname"));
    // The same name is found among the resources but not in the documents folder, which is the
    // place searched by default.
    EXPECT_TRUE(tools::fileExist("build.cfg", eng::Base::Resource));
    EXPECT_FALSE(tools::fileExist("build.cfg"));
}

// What the tween chain needs of a control.
struct FakeControl {
    eng::GroupPtr display_group = eng::display::newGroup();
    eng::TweenId trans = 0;
    bool inputAccept = false;
};

// Sets only the target x and the duration in milliseconds; the other fields keep their defaults.
tools::TweenStep step(float x, double time) {
    tools::TweenStep s;
    s.x = x;
    s.time = time;
    return s;
}

TEST(ToolsTweens, StepsPlayOneAfterAnother) {
    EngineHarness h;
    auto rect = eng::display::newRect(nullptr, 0, 0, 10, 10);
    rect->x = 0;
    std::vector<eng::DisplayPtr> done;
    auto first = step(100, 100);
    first.onComplete = [] { FAIL() << "the chain replaces the steps' own hooks"; };
    tools::transitionsQueue(rect, {first, step(50, 100)}, [&](const eng::DisplayPtr& d) { done.push_back(d); });
    h.advanceMs(110);
    // The second step leads from 100 back to 50 and has only just started, so x is still near 100.
    EXPECT_NEAR(rect->x, 100, 10);  // first step over, second just begun
    EXPECT_TRUE(done.empty());
    h.advanceMs(110);
    EXPECT_FLOAT_EQ(rect->x, 50);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0], rect);

    tools::transitionsQueue(rect, {}, [&](const eng::DisplayPtr& d) { done.push_back(d); });  // nothing to play
    h.advanceMs(200);
    // The count stays at 1: an empty chain does not call the done callback, so a caller must not
    // wait for it.
    EXPECT_EQ(done.size(), 1u);
}

TEST(ToolsTweens, OnAControlTheGroupMovesAndTheDoneCallbackFollowsInput) {
    EngineHarness h;
    struct Case {
        // The callback receives the object only if the control does not accept input at the end
        // and no step forced input on. The forced case sets the flag on the first step alone, and
        // it still counts when the chain ends.
        bool inputAccept, force, expectObject;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        auto control = std::make_shared<FakeControl>();
        control->inputAccept = c.inputAccept;
        auto first = step(30, 50);
        first.forceEnableInput = c.force;
        // The optional tells a callback that never came from one that came with a null object; two
        // of the three cases expect the null.
        std::optional<eng::DisplayPtr> got;
        tools::transitionsQueue(control, {first, step(60, 50)}, [&](const eng::DisplayPtr& d) { got = d; });
        // The id is stored before transitionsQueue returns, so the running tween can be reached
        // through the control from the start.
        const eng::TweenId firstId = control->trans;
        EXPECT_NE(firstId, 0u);
        // Each step lasts 50 ms, so 70 ms falls inside the second one. Another 70 ms makes 140,
        // past the end of the chain at about 100.
        h.advanceMs(70);
        EXPECT_NE(control->trans, firstId);  // the running step is kept in trans
        h.advanceMs(70);
        EXPECT_FLOAT_EQ(control->display_group->x, 60);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got != nullptr, c.expectObject) << c.inputAccept << c.force;
    }
}

}  // namespace
