// The toolkit's file form: typed blocks, the line-break escape, what is left out, and files
// in the documents folder only.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "frame/Log.h"
#include "tests/support/engine/EngineHarness.h"
#include "toolkit/tools/Graph.h"
#include "toolkit/tools/Queue.h"
#include "toolkit/tools/Serializer.h"
#include "toolkit/tools/Stack.h"
#include "toolkit/tools/UnorderedArray.h"
#include "toolkit/tools/Vector2d.h"
#include "toolkit/tools/Vector3d.h"

namespace {

using tools::Serializer;

// Collects log lines while it is alive. The sink keeps a pointer to this object, so the destructor
// must put the logger back before the lines vanish. Each line is cut after its first " | ", which
// leaves the message without the prefix.
class LogCapture {
public:
    LogCapture() {
        SetLogSink([this](const std::string& line) { lines.push_back(line.substr(line.find(" | ") + 3)); });
    }
    ~LogCapture() { ResetLogger(); }
    std::vector<std::string> lines;
};

TEST(ToolkitSerializer, StackIsATypedBlockAndComesBackInOrder) {
    auto stack = std::make_shared<tools::Stack>();
    stack->push("a");
    stack->push("b");
    // Values are written from the bottom of the stack to the top, with noindex standing where a
    // table would have a key. Pushing them in reading order therefore rebuilds the same stack.
    EXPECT_EQ(Serializer::toText(stack), "\n%Stack%\nnoindex\na\nnoindex\nb\n%endStack%\n");
    auto back = Serializer::fromText(Serializer::toText(stack)).as<tools::Stack>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->sizeOf(), 2u);
    EXPECT_EQ(back->top().asString(), "b");
    EXPECT_EQ(back->at(1).asString(), "a");
}

TEST(ToolkitSerializer, VectorsAndArraysInsideTables) {
    auto arr = std::make_shared<tools::UnorderedArray>();
    arr->add(10);
    arr->add("x");
    auto queue = std::make_shared<tools::Queue>();
    queue->enqueue("first");
    const Value t = Value::table({{"pos", std::make_shared<tools::Vector2d>(3, 4)}, {"arr", arr}, {"q", queue}});
    const std::string text = Serializer::toText(t);
    // Unlike a stack, an array writes its real indexes, counted from 1, so each value returns to
    // its own place.
    EXPECT_NE(text.find("arr\n%UnorderedArray%\n1\n10\n2\nx\n%endUnorderedArray%\n"), std::string::npos) << text;

    const Value back = Serializer::fromText(text);
    auto pos = back["pos"].as<tools::Vector2d>();
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(*pos, tools::Vector2d(3, 4));
    auto arrBack = back["arr"].as<tools::UnorderedArray>();
    ASSERT_NE(arrBack, nullptr);
    EXPECT_EQ(arrBack->at(1).asNumber(), 10);
    EXPECT_EQ(arrBack->at(2).asString(), "x");
    // A queue has no block of its own: it comes back as a plain table of its values.
    ASSERT_TRUE(back["q"].isTable());
    EXPECT_EQ(back["q"][1].asString(), "first");

    // A vector written with only x reads back with y 0.
    auto onlyX = Serializer::fromText("\n%Vector2d%\nx\n3\n%endVector2d%\n").as<tools::Vector2d>();
    ASSERT_NE(onlyX, nullptr);
    EXPECT_EQ(*onlyX, tools::Vector2d(3, 0));
}

TEST(ToolkitSerializer, ScalarsAndNames) {
    const Value t = Value::table({{"lines", "one\ntwo"}, {"n", "12"}, {5, "five"}, {"yes", true}, {"no", false}, {"f", 1.5}});
    const std::string text = Serializer::toText(t);
    // The form gives each name and each value one line. A raw line break would split the value and
    // shift the pairing of all lines after it, hence the %N% escape.
    EXPECT_NE(text.find("lines\none%N%two\n"), std::string::npos);
    const Value back = Serializer::fromText(text);
    EXPECT_EQ(back["lines"].asString(), "one\ntwo");
    EXPECT_TRUE(back["n"].same(12));  // a text that reads as a number comes back a number
    EXPECT_EQ(back[5].asString(), "five");
    EXPECT_TRUE(back["yes"].same(true));
    EXPECT_TRUE(back["no"].same(false));
    EXPECT_TRUE(back["f"].same(1.5));
}

TEST(ToolkitSerializer, EmptyBlocksReadBackAsNothing) {
    EXPECT_EQ(Serializer::toText(Value::table()), "\n%table%\n%endtable%\n");
    EXPECT_TRUE(Serializer::fromText("\n%table%\n%endtable%\n").isNil());
    // The nested empty table reads back as nil, and a nil value leaves no entry, so its key
    // disappears while k survives.
    const Value back = Serializer::fromText(Serializer::toText(Value::table({{"empty", Value::table()}, {"k", 1}})));
    EXPECT_FALSE(back.has("empty"));
    EXPECT_TRUE(back["k"].same(1));
    EXPECT_TRUE(Serializer::fromText("").isNil());
    EXPECT_TRUE(Serializer::fromText(Serializer::toText(std::make_shared<tools::Stack>())).isNil());
}

TEST(ToolkitSerializer, WhatIsLeftOut) {
    LogCapture log;
    // The function, the two objects and the keys __hidden and a__b are dropped, yet a__1 stays.
    // The last two bad keys would damage the block itself: an empty name, and a name equal to the
    // end marker.
    const Value t = Value::table({{"fn", [] {}},
                                    {"__hidden", 1},
                                    {"a__b", 2},
                                    {"a__1", 3},
                                    {"graph", std::make_shared<tools::Graph>()},
                                    {"v3", std::make_shared<tools::Vector3d>(1, 2, 3)},
                                    {"", "would replace the table"},
                                    {"%endtable%", "would end it"},
                                    {"kept", "yes"}});
    const Value back = Serializer::fromText(Serializer::toText(t));
    ASSERT_TRUE(back.isTable());
    std::vector<std::string> keys;
    for (const auto& [k, v] : back.items()) keys.push_back(k.toString());
    EXPECT_EQ(keys, (std::vector<std::string>{"a__1", "kept"}));
    int objectWarnings = 0;
    // The comparison adds 1 for a line that starts with the warning and 0 otherwise. The expected
    // 2 are the Graph and the Vector3d; functions and refused keys give no such warning.
    for (const auto& line : log.lines) objectWarnings += line.rfind("Warning: trying to save Object", 0) == 0;
    EXPECT_EQ(objectWarnings, 2);
}

// The toolkit's form shares the game's number rule: numbers that are not finite are left
// out when writing, and read as missing.
TEST(ToolkitSerializer, NumbersThatAreNotFiniteAreLeftOut) {
    const double inf = std::numeric_limits<double>::infinity();
    auto stack = std::make_shared<tools::Stack>();
    stack->push(inf);
    stack->push(2);
    // Infinity appears as a value, inside a stack and as a key. Each time the whole entry goes,
    // name and value together, so the lines that remain still pair up.
    const Value t = Value::table({{"a", -inf}, {"s", stack}, {inf, "x"}, {"k", 1}});
    EXPECT_EQ(Serializer::toText(t), "\n%table%\ns\n%Stack%\nnoindex\n2\n%endStack%\nk\n1\n%endtable%\n");
    // Read in pairs: a has a missing value, -1e999 is a missing name and takes x with it, and k is
    // 1. The second k has a missing value and must not erase the 1 already read.
    const Value back = Serializer::fromText("\n%table%\na\n1e999\n-1e999\nx\nk\n1\nk\n1e999\n%endtable%\n");
    std::vector<std::string> keys;
    for (const auto& [k, v] : back.items()) keys.push_back(k.toString());
    EXPECT_EQ(keys, std::vector<std::string>{"k"});
    EXPECT_TRUE(back["k"].same(1));
    // The words for such numbers are texts.
    const Value words = Serializer::fromText("\n%table%\nname\nNan\ninf\n-Infinity\n%endtable%\n");
    EXPECT_TRUE(words["name"].same("Nan"));
    EXPECT_TRUE(words["inf"].same("-Infinity"));
}

TEST(ToolkitSerializer, BadInputReadsAsFarAsItMakesSense) {
    // A block that never ends, an unknown marker kept as text, a name without a value.
    const Value open = Serializer::fromText("\n%table%\na\n1\nb\n%Stack%\nnoindex\nz\n");
    EXPECT_TRUE(open["a"].same(1));
    ASSERT_NE(open["b"].as<tools::Stack>(), nullptr);
    EXPECT_EQ(open["b"].as<tools::Stack>()->top().asString(), "z");
    EXPECT_EQ(Serializer::fromText("\n%table%\nm\n%Queue%\n%endtable%\n")["m"].asString(), "%Queue%");
    // The name last has no value, so the table stays empty and reads as nil.
    EXPECT_TRUE(Serializer::fromText("\n%table%\nlast").isNil());

    // Nesting deeper than the limit does not exhaust the stack.
    std::string deep = "\n";
    for (int i = 0; i < 100000; ++i) deep += "%table%\nk\n";
    // The result is of no interest here. With one nested call per level, 100000 levels could
    // overflow the call stack, so the check is that the call returns at all.
    EXPECT_NO_FATAL_FAILURE(Serializer::fromText(deep));

    // Past the entry limit the rest of the block is passed over, not spilled into its parent.
    std::string big = "\n%table%\nbig\n%table%\n";
    // Each entry is a table of its own, so the skipped part holds further end markers. If skipping
    // stopped at the first of them, the lines x and 1 of a surplus entry would land in the outer
    // table; the check for x below looks for that.
    for (int i = 0; i < Serializer::kMaxEntriesPerBlock + 5; ++i) big += "k" + std::to_string(i) + "\n%table%\nx\n1\n%endtable%\n";
    big += "%endtable%\nafter\n2\n%endtable%\n";
    const Value read = Serializer::fromText(big);
    EXPECT_EQ(read["big"].size(), size_t(Serializer::kMaxEntriesPerBlock));
    // Finding after in the outer table shows that reading resumed exactly behind the end of big.
    EXPECT_TRUE(read["after"].same(2));
    EXPECT_FALSE(read.has("x"));
}

TEST(ToolkitSerializer, FilesStayInTheDocumentsFolder) {
    EngineHarness h;
    const Value t = Value::table({{"k", "v"}});
    ASSERT_TRUE(Serializer::Save("gui.cfg", t));
    EXPECT_EQ(h.readDocument("gui.cfg").value_or(""), "\n%table%\nk\nv\n%endtable%\n");
    EXPECT_EQ(Serializer::Load("gui.cfg")["k"].asString(), "v");
    EXPECT_TRUE(Serializer::Load("missing.cfg").isNil());

    LogCapture log;
    // The third path enters a subfolder first and then climbs two levels, so looking only at the
    // start of a path would not catch it. An empty name is refused as well.
    for (const char* bad : {"../gui.cfg", "/tmp/gui.cfg", "a/../../gui.cfg", ""}) {
        EXPECT_FALSE(Serializer::Save(bad, t)) << bad;
        EXPECT_TRUE(Serializer::Load(bad).isNil()) << bad;
    }
    EXPECT_FALSE(log.lines.empty());

    // Nothing to write leaves the old file as it was.
    EXPECT_FALSE(Serializer::Save("gui.cfg", Value()));
    // A Graph has no written form, so at the top level it counts as nothing to write, just like
    // nil. Save has to find that out before it touches the existing file.
    EXPECT_FALSE(Serializer::Save("gui.cfg", std::make_shared<tools::Graph>()));
    EXPECT_EQ(Serializer::Load("gui.cfg")["k"].asString(), "v");
}

TEST(ToolkitSerializer, PrintListsTypedBlocksAsTables) {
    auto stack = std::make_shared<tools::Stack>();
    stack->push("a");
    LogCapture log;
    // The first argument does not show up as a name: the listing opens with name = nil. Each level
    // is indented by four spaces, and the stack's value is listed under its index 1 rather than
    // under noindex.
    Serializer::Print(Value("ignored"), Value::table({{"s", stack}, {"n", 1}}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"name = nil", "%table%", "    name = s", "    %table%",
                                                   "        name = 1", "        a", "    %endtable%", "    name = n",
                                                   "    1", "%endtable%"}));
}

}  // namespace
