// Sequence records built from a set's frame index and the timing table.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "anim/CAnimFactory.h"
#include "anim/cfgAnimation.h"

namespace {

// An index of `count` keys per folder, numbered on from `first`.
struct Folder {
    std::string name;
    int first, count;
};

SpriteSetData indexOf(const std::vector<Folder>& folders) {
    SpriteSetData d;
    for (const auto& f : folders)
        for (int i = 0; i < f.count; ++i)
            d.frameIndex.emplace_back(f.name + "/" + f.name + std::to_string(i) + ".png", f.first + i);
    return d;
}

const eng::SpriteSequence* find(const std::vector<eng::SpriteSequence>& seqs, const std::string& name) {
    for (const auto& s : seqs)
        if (s.name == name) return &s;
    return nullptr;
}

struct Expected {
    std::string name;
    int start, count;
    double time;
    int loop;
};

struct Case {
    const char* set;
    std::vector<Folder> folders;
    std::vector<Expected> expected;
};

// Names the case in test output by its set and folders instead of its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.set << " {";
    for (const auto& f : c.folders) *os << ' ' << f.name;
    *os << " }";
}

class SequenceRecords : public testing::TestWithParam<Case> {};

TEST_P(SequenceRecords, StartCountTimeAndLoopPerFolder) {
    const Case& c = GetParam();
    const auto seqs = CAnimFactory::buildSequences(c.set, indexOf(c.folders));
    ASSERT_EQ(seqs.size(), c.expected.size());
    for (const auto& e : c.expected) {
        const auto* s = find(seqs, e.name);
        ASSERT_NE(s, nullptr) << e.name;
        EXPECT_EQ(s->start, e.start) << e.name;
        EXPECT_EQ(s->count, e.count) << e.name;
        EXPECT_DOUBLE_EQ(s->time, e.time) << e.name;
        EXPECT_EQ(s->loop, e.loop) << e.name;
    }
}

const std::vector<Folder> kBanana = {{"Death", 1, 15}, {"Hided", 16, 1}, {"Hiding", 17, 19},
                                     {"Idle1", 36, 10}, {"Move", 46, 1},  {"Spawn", 47, 19}};
const std::vector<Expected> kBananaSeqs = {{"Death", 1, 15, 1500, 0}, {"Hided", 16, 1, 1500, 0},
                                           {"Hiding", 17, 19, 1500, 0}, {"Idle1", 36, 10, 1500, 0},
                                           {"Move", 46, 1, 1500, 0},   {"Spawn", 47, 19, 1500, 0}};
const std::vector<Folder> kBomb = {{"bomb", 1, 13}, {"boom", 14, 30}};
const std::vector<Expected> kBombSeqs = {{"bomb", 1, 13, 450, 0}, {"boom", 14, 30, 750, 1}};

INSTANTIATE_TEST_SUITE_P(
    Sets, SequenceRecords,
    testing::Values(
        // No timing entry: every sequence 1500 ms per pass, endless.
        Case{"aoBanana", kBanana, kBananaSeqs},
        // The double-resolution unit takes the timings of its set.
        Case{"aoBanana-x2", kBanana, kBananaSeqs},
        Case{"aoBomb", kBomb, kBombSeqs},
        Case{"aoBomb-x2", kBomb, kBombSeqs},
        // Sequences the entry leaves out take the defaults.
        Case{"aoAttack-x2", {{"default", 1, 11}, {"Start", 12, 1}},
             {{"default", 1, 11, 45, 0}, {"Start", 12, 1, 1500, 0}}},
        // Names match with their letter case.
        Case{"aoBomb", {{"Boom", 1, 2}}, {{"Boom", 1, 2, 1500, 0}}},
        Case{"aobomb", {{"boom", 1, 2}}, {{"boom", 1, 2, 1500, 0}}},
        Case{"aoMenuWorm-x2", {{"Static", 1, 1}, {"Idle1", 2, 5}},
             {{"Static", 1, 1, 450, 1}, {"Idle1", 2, 5, 75, 1}}}));

TEST(SequenceRecordsFromKeys, FolderIsTheFirstRunOfLettersAndDigits) {
    SpriteSetData d;
    d.frameIndex = {{"Idle/connect_01.png", 1}, {"Idle/connect_03.png", 2}, {"Idle/connect_04.png", 3},
                    {"Start/aoLightening_9.png", 7}, {"Start/aoLightening_10.png", 6},
                    {"__/x.png", 5}, {"--", 8}};
    const auto seqs = CAnimFactory::buildSequences("aoSSendConnecting", d);
    ASSERT_EQ(seqs.size(), 3u);  // Idle, Start, x; "--" has no letter or digit and is skipped
    const auto* idle = find(seqs, "Idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->start, 1);
    EXPECT_EQ(idle->count, 3);
    EXPECT_DOUBLE_EQ(idle->time, 150);
    // The start is the smallest number, whatever the order of the entries.
    const auto* start = find(seqs, "Start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->start, 6);
    EXPECT_EQ(start->count, 2);
    // Leading separators are passed over to reach the folder.
    ASSERT_NE(find(seqs, "x"), nullptr);
    EXPECT_EQ(find(seqs, "x")->start, 5);
}

TEST(TimingTable, DefEntryIsItsOwnAndNoSetLookupReachesIt) {
    using cfgAnimation::animations;
    EXPECT_EQ(animations.def.time, 1000);
    EXPECT_EQ(animations.def.loop, 0);
    EXPECT_EQ(animations.entry("def"), nullptr);
    // An empty entry is an entry.
    ASSERT_NE(animations.entry("aoFruit"), nullptr);
    EXPECT_TRUE(animations.entry("aoFruit")->empty());
    EXPECT_EQ(animations.find("aoFruit", "Idle1"), nullptr);
}

}  // namespace
