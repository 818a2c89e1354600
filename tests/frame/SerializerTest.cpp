/*
 * Pins down the line-based text that saved values are written in, and the file layer that puts
 * such texts in the documents folder. The format cases go through SerializeToText and
 * DeserializeFromText in memory, mostly as tables of cases compared by exact text or by
 * deepEquals. The SaveAndLoad cases make a FrameEnv first, since Save and Load work on its
 * documents folder and report to its log. They then check both the value returned and the file
 * left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "frame/CRateMgr.h"
#include "frame/Serializer.h"
#include "tests/frame/FrameEnv.h"

namespace {

struct WriteCase {
    const char* what;
    Value value;
    const char* text;
};

// A text opens with an empty line, then keys and values take a line each, with list items keyed
// from 1. Numbers come out as printf's %.14g gives them: 12345678901234 has 14 digits and stays
// whole, while 1e14 needs 15 and turns into 1e+14.
TEST(SavedFileFormat, WritesValuesLineByLine) {
    const WriteCase cases[] = {
        {"empty table", Value::table(), "\n%table%\n%endtable%\n"},
        {"lone number", 5, "\n5\n"},
        {"lone string", "hello", "\nhello\n"},
        {"lone boolean", false, "\nfalse\n"},
        {"results record",
         Value::table({{1, Value::table({{"Total", 1500}, {"Passed", true}})}}),
         "\n%table%\n1\n%table%\nTotal\n1500\nPassed\ntrue\n%endtable%\n%endtable%\n"},
        {"number forms",
         Value::list({20, 0.5, 1.05, 1000000, 1e14, 0.00001, 12345678901234.0, -3}),
         "\n%table%\n1\n20\n2\n0.5\n3\n1.05\n4\n1000000\n5\n1e+14\n6\n1e-05\n7\n12345678901234\n8\n-3\n%endtable%\n"},
        {"fractional number key", Value::table({{2.5, "x"}}), "\n%table%\n2.5\nx\n%endtable%\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(SerializeToText(c.value), c.text) << c.what;
}

struct ReadCase {
    const char* what;
    const char* text;
    Value expected;
};

// The text carries no type marks, so a line's look decides: a stored string "12" comes back as the
// number 12, and "007" loses its zeros. Blanks around a number are allowed (" 0x1F " is 1 * 16 +
// 15 = 31), but "True" stays a text because just the lower-case words are booleans.
TEST(SavedFileFormat, ReadsTypesFromTheTextAlone) {
    const ReadCase cases[] = {
        {"string that looks like a number", "\n%table%\na\n12\n%endtable%\n", Value::table({{"a", 12}})},
        {"leading zeros", "\n%table%\na\n007\n%endtable%\n", Value::table({{"a", 7}})},
        {"booleans", "\n%table%\na\ntrue\nb\nfalse\n%endtable%\n", Value::table({{"a", true}, {"b", false}})},
        {"hexadecimal and blanks", "\n%table%\na\n 0x1F \n%endtable%\n", Value::table({{"a", 31}})},
        {"exponent and sign", "\n%table%\na\n-1.5e2\nb\n.5\nc\n1.\n%endtable%\n",
         Value::table({{"a", -150}, {"b", 0.5}, {"c", 1}})},
        {"texts that are not numbers", "\n%table%\na\n1e\nb\n0x\nc\n.\nd\n1 2\ne\nTrue\n%endtable%\n",
         Value::table({{"a", "1e"}, {"b", "0x"}, {"c", "."}, {"d", "1 2"}, {"e", "True"}})},
        {"number keys make a list", "\n%table%\n1\nx\n2\ny\n%endtable%\n", Value::list({"x", "y"})},
        {"lone number", "\n5\n", 5},
        {"empty file is an empty table", "", Value::table()},
        {"a single empty line is nothing", "\n", Value()},
        {"truncated inside a table keeps what was read", "\n%table%\na\n1\nb\n%table%\nc\n2\n",
         Value::table({{"a", 1}, {"b", Value::table({{"c", 2}})}})},
        {"no final line feed", "\n%table%\na\n1\n%endtable%", Value::table({{"a", 1}})},
    };
    for (const auto& c : cases) {
        Value got = DeserializeFromText(c.text);
        EXPECT_TRUE(got.deepEquals(c.expected)) << c.what << ": got " << SerializeToText(got);
    }
}

TEST(SavedFileFormat, TableLevelsHoldAtMostAThousandEntries) {
    for (int n : {1000, 1001, 1500}) {
        Value big = Value::table();
        // The last entry is a table, so for n = 1001 the entry past the limit spans several lines.
        // The reader has to skip it as a whole; if its end marker closed "big" instead, "after"
        // would be read into the wrong level.
        for (int i = 1; i <= n; ++i) big.set(i, i == n ? Value::table({{"inner", 1}}) : Value(i * 2));
        Value root = Value::table({{"big", big}, {"after", 7}});
        Value back = DeserializeFromText(SerializeToText(root));
        EXPECT_EQ(back["big"].size(), 1000u) << n;
        // Entry 999 holds 999 * 2 = 1998 in all three runs, so the cut takes entries from the end.
        EXPECT_EQ(back["big"][999].asNumber(), 1998) << n;
        // Whatever is past the limit stays in its own level.
        EXPECT_EQ(back.size(), 2u) << n;
        EXPECT_EQ(back["after"].asNumber(), 7) << n;
    }
}

TEST(SavedFileFormat, DeepNestingRoundTrips) {
    Value root = Value::table();
    // t walks down the chain while root keeps its top, which relies on a copied table Value
    // referring to the same table. Twenty levels stay far below the 200 that a later case uses as
    // too deep.
    Value t = root;
    for (int i = 0; i < 20; ++i) {
        Value inner = Value::table({{"depth", i}});
        t.set("next", inner);
        t = inner;
    }
    EXPECT_TRUE(DeserializeFromText(SerializeToText(root)).deepEquals(root));
}

TEST(SavedFileFormat, HostileNestingDoesNotExhaustTheStack) {
    std::string text = "\n";
    // Makes 400000 opening markers and no end marker. A reader that went one call deeper per
    // marker without a limit would run out of stack here; the check is just that it returns with a
    // table.
    for (int i = 0; i < 200000; ++i) text += "%table%\n%table%\n";
    Value v = DeserializeFromText(text);
    EXPECT_TRUE(v.isTable());
}

// A line feed written as it stands would add a line: "lines" would become a key, "b" its value and
// 1 the next key. The writer puts a blank in its place, so the pairs stay aligned but the break
// itself is not restored.
TEST(SavedFileFormat, LineBreaksInTextsDoNotShiftLaterEntries) {
    Value t = Value::table({{"a", "two\nlines"}, {"b", 1}});
    Value back = DeserializeFromText(SerializeToText(t));
    EXPECT_EQ(back["a"].asString(), "two lines");
    EXPECT_EQ(back["b"].asNumber(), 1);
}

// A number that is not finite cannot be read back as a number: it is never written, and a
// line that overflows counts as missing, so its key takes its default. The words for such
// numbers are texts like any other.
TEST(SavedFileFormat, NumbersThatAreNotFiniteAreNeverWrittenAndReadAsMissing) {
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity is used both as a value and as a key: either one drops the whole pair, which leaves
    // just d in the text.
    const Value t = Value::table({{"a", inf}, {"b", -inf}, {"c", std::nan("")}, {"d", 1}, {inf, "x"}});
    EXPECT_EQ(SerializeToText(t), "\n%table%\nd\n1\n%endtable%\n");

    // 300 hexadecimal F digits come to about 2 to the power 1200, beyond the largest double at
    // about 2 to the power 1024. The string has a name because ReadCase keeps a bare pointer into
    // it.
    const std::string hugeHex = "\n%table%\na\n0x" + std::string(300, 'F') + "\nd\n1\n%endtable%\n";
    const ReadCase cases[] = {
        {"too large for a number", "\n%table%\na\n1e999\nd\n1\n%endtable%\n", Value::table({{"d", 1}})},
        {"an overflowing hexadecimal number", hugeHex.c_str(), Value::table({{"d", 1}})},
        {"the words are texts", "\n%table%\na\ninf\nb\n-inf\nc\nNaN\nd\n Infinity \ninf\n1\n%endtable%\n",
         Value::table({{"a", "inf"}, {"b", "-inf"}, {"c", "NaN"}, {"d", " Infinity "}, {"inf", 1}})},
        {"an earlier value stays", "\n%table%\nd\n1\nd\n1e999\n%endtable%\n", Value::table({{"d", 1}})},
        {"a key that is not finite", "\n%table%\n1e999\nx\nd\n1\n%endtable%\n", Value::table({{"d", 1}})},
        {"a lone value", "\n1e999\n", Value()},
        {"words that only start like one", "\n%table%\na\ninfo\nb\nnano\n%endtable%\n",
         Value::table({{"a", "info"}, {"b", "nano"}})},
    };
    for (const auto& c : cases) {
        Value got = DeserializeFromText(c.text);
        EXPECT_TRUE(got.deepEquals(c.expected)) << c.what << ": got " << SerializeToText(got);
    }
}

// A name or a title that reads like such a word comes back as it went.
TEST(SavedFileFormat, WordsForNumbersThatAreNotFiniteRoundTripAsTexts) {
    // The words appear in several spellings and also as a key, since keys and values are both told
    // apart by their text.
    const Value t = Value::table({{"name", "Nan"}, {"title", "Infinity"}, {"short", "inf"}, {"nan", "-INF"}});
    EXPECT_TRUE(DeserializeFromText(SerializeToText(t)).deepEquals(t)) << SerializeToText(t);
}

TEST(SaveAndLoad, ACounterTooLargeForANumberRestartsFromItsDefault) {
    FrameEnv env;
    // 1e999 overflows and reads as missing, so runCounts falls back to its default and init counts
    // this run on top, giving 1.
    env.writeDoc("rate.txt", "\n%table%\nrunCounts\n1e999\ncrashes\n0\n%endtable%\n");
    CRateMgr rate;
    rate.init();
    EXPECT_EQ(rate.data["runCounts"].asNumber(), 1);
    rate.SaveData();
    EXPECT_EQ(env.readDoc("rate.txt").find("inf"), std::string::npos) << env.readDoc("rate.txt");
    // Nothing but a number that is not finite: nothing to write, the old file stays.
    EXPECT_FALSE(Save("rate.txt", std::numeric_limits<double>::infinity()));
    EXPECT_EQ(Load("rate.txt")["runCounts"].asNumber(), 1);
}

TEST(SaveAndLoad, RoundTripThroughTheDocumentsFolder) {
    FrameEnv env;
    Value t = Value::table({{"Sound", false}, {"name", "Pomvale"}, {"n", 3}});
    ASSERT_TRUE(Save("MainSettings.cfg", t));
    // The expected text also fixes the order of the keys: they are written as they were put in,
    // not sorted.
    EXPECT_EQ(env.readDoc("MainSettings.cfg"), "\n%table%\nSound\nfalse\nname\nPomvale\nn\n3\n%endtable%\n");
    EXPECT_TRUE(Load("MainSettings.cfg").deepEquals(t));
}

// A missing file is the rule on a first run: news once a run; what is there but not a file
// is a fault.
TEST(SaveAndLoad, MissingFileIsNothingAndNewsOnceARun) {
    FrameEnv env;
    // Puts the test at the start of a run as far as the news is concerned, so the first Load logs
    // a line and the second stays silent.
    ForgetSavedFileNews();
    EXPECT_TRUE(Load("rate.txt").isNil());
    EXPECT_TRUE(Load("uid.cfg").isNil());
    ASSERT_EQ(env.log.size(), 1u);
    EXPECT_NE(env.log[0].find(" | Info: Can't find file rate.txt to serialize"), std::string::npos) << env.log[0];
    // The name exists but is a folder, so this is a warning and is logged although the news for
    // the run is already used up.
    std::filesystem::create_directory(env.docs + "/folder.cfg");
    EXPECT_TRUE(Load("folder.cfg").isNil());
    ASSERT_EQ(env.log.size(), 2u);
    EXPECT_NE(env.log[1].find(" | WARNING: Can't find file folder.cfg to serialize"), std::string::npos) << env.log[1];
}

// What the game never writes (a level past the entry limit, nesting past the depth limit)
// counts as missing, and the next save keeps the file beside the new one.
TEST(SaveAndLoad, ADamagedFileReadsAsMissingAndIsKeptAsideByTheNextSave) {
    std::string wide = "\n%table%\n", deep = "\n%table%\n";
    // Counting from 0 up to and including the limit makes one entry too many.
    for (int i = 0; i <= kMaxEntriesPerLevel; ++i) wide += std::to_string(i) + "\n1\n";
    wide += "%endtable%\n";
    for (int i = 0; i < 200; ++i) deep += "k\n%table%\n";
    for (const std::string& text : {wide, deep}) {
        // A new environment for each text, so the copy kept aside for the first cannot answer for
        // the second.
        FrameEnv env;
        env.writeDoc("x.cfg", text);
        EXPECT_TRUE(Load("x.cfg").isNil());
        EXPECT_TRUE(env.logged("x.cfg is damaged"));
        EXPECT_FALSE(env.docExists("x.cfg.damaged"));  // only a save moves it
        ASSERT_TRUE(Save("x.cfg", Value::table({{"a", 1}})));
        EXPECT_EQ(env.readDoc("x.cfg.damaged"), text);
        EXPECT_EQ(Load("x.cfg")["a"].asNumber(), 1);
        // Were this save to move the file aside again, the damaged original would be replaced by
        // the first good save.
        ASSERT_TRUE(Save("x.cfg", Value::table({{"a", 2}})));  // once aside, a plain save again
        EXPECT_EQ(env.readDoc("x.cfg.damaged"), text);
    }
    // Exactly at the limit is a file like any other.
    std::string full = "\n%table%\n";
    for (int i = 1; i <= kMaxEntriesPerLevel; ++i) full += std::to_string(i) + "\n1\n";
    FrameEnv env;
    env.writeDoc("x.cfg", full + "%endtable%\n");
    EXPECT_EQ(Load("x.cfg").size(), size_t(kMaxEntriesPerLevel));
}

TEST(SaveAndLoad, FailedWriteKeepsTheOldFile) {
    FrameEnv env;
    ASSERT_TRUE(Save("rate.txt", Value::table({{"runCounts", 1}})));
    std::string before = env.readDoc("rate.txt");
    // Set after the first Save, which has to succeed to leave an old file. The second save then
    // fails under way, and the unchanged contents show that new text is not written straight over
    // the old file.
    env.engine().files().failWritesAfter(5);
    EXPECT_FALSE(Save("rate.txt", Value::table({{"runCounts", 2}, {"crashes", 0}})));
    env.engine().files().failWritesAfter(-1);
    EXPECT_EQ(env.readDoc("rate.txt"), before);
}

TEST(SaveAndLoad, NamesOutsideTheDocumentsFolderAreRefused) {
    FrameEnv env;
    // A table is something Save would otherwise write, so the refusal comes from the name.
    EXPECT_FALSE(Save("../escape.cfg", Value::table()));
    EXPECT_TRUE(Load("../escape.cfg").isNil());
}

TEST(SaveAndLoad, SavingNothingKeepsTheFile) {
    FrameEnv env;
    ASSERT_TRUE(Save("x.cfg", 5));
    // Nil has no text form, unlike the lone number 5, so Save returns false and does not empty the
    // file.
    EXPECT_FALSE(Save("x.cfg", Value()));
    EXPECT_EQ(Load("x.cfg").asNumber(), 5);
}

}  // namespace
