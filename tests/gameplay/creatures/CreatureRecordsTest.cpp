// The creature records and what is made from them: the keys, the worms' targets, the shared
// score and damage tables, the timings the animation factory plays and the sound table; and
// the start-up check, which names the kind whose record is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "anim/CAnimFactory.h"
#include "frame/Globals.h"
#include "frame/SoundData.h"
#include "gameplay/creatures/Creatures.h"
#include "gameplay/levels/LevelEntries.h"

namespace {

using creatures::Look;
using creatures::Strike;

// The check looks for each look's sprite files here, and its message about missing art quotes this
// path.
const std::string kAnims = std::string(POMVALE_TEST_RES_DIR) + "/" + animsPath;

TEST(CreatureRecords, KeysNamesAndLooksFindTheirKinds) {
    const CreatureKind* fly = creatures::named("fly");
    const CreatureKind* biter = creatures::named("biter");
    ASSERT_TRUE(fly && biter);
    EXPECT_EQ(creatures::ofKey("CFly"), fly);
    // A kind keyed by look is found by the start of the key, so "CMeenScrewao_Wasp" leads to the
    // biter. The fly would wrongly claim "CFly2" if it were matched that way.
    EXPECT_EQ(creatures::ofKey("CFly2"), nullptr);  // keyed alone: exactly its key
    EXPECT_EQ(creatures::ofKey("CMeenScrewao_Wasp"), biter);
    EXPECT_EQ(creatures::ofKey("CMeenScrew"), biter);  // an entry that picks among all its looks
    EXPECT_EQ(creatures::ofKey("CFruitaoApple"), creatures::named("fruit"));
    EXPECT_EQ(creatures::ofKey("CScrew"), creatures::named("worm"));
    EXPECT_EQ(creatures::ofKey("CBackGroundObj"), nullptr);
    EXPECT_EQ(creatures::ofLook("ao_Scorp"), biter);
    EXPECT_EQ(creatures::ofLook("aoLightSwitch"), nullptr);
    // The look is appended only for a kind keyed by look; a kind keyed alone keeps its bare key
    // whatever look is passed.
    EXPECT_EQ(creatures::keyOf(*biter, "ao_Draco"), "CMeenScrewao_Draco");
    EXPECT_EQ(creatures::keyOf(*fly, "aoFly"), "CFly");
}

// Kinds added later come after these.
TEST(CreatureRecords, WormsTryTheFlyThenEachBiterLook) {
    const std::vector<std::string> first = {"CFly", "CMeenScrewaoMeenScrew", "CMeenScrewao_Draco", "CMeenScrewao_Scorp",
                                            "CMeenScrewao_Wasp"};
    const std::vector<std::string>& targets = creatures::wormTargets();
    // The range built below reads first.size() elements, so a shorter list has to stop the test
    // here.
    ASSERT_GE(targets.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(targets.begin(), targets.begin() + long(first.size())), first);
}

// The shipped kinds' points and strikes, and what is no creature's (a kind added later adds
// its own).
TEST(CreatureRecords, TheSharedTablesCarryTheirPointsAndStrikes) {
    const levels::SharedTables t = levels::SharedTables::make();
    const std::pair<const char*, int> scores[] = {
        {"aoApple", 210},     {"aoBanana", 350},    {"aoPumpkin", 1000},   {"aoOrange", 280},  {"aoPear", 250},
        {"CFruit", 250},      {"CFruit2", 300},     {"CMeenScrew", 750},   {"CMeenScrew2", 750}, {"CScrew", 500},
        {"CScrew2", 500},     {"ao_Wasp", 1500},    {"ao_Draco", 2500},    {"ao_Scorp", 2000}, {"aoMeenScrew", 750},
        {"CFly", 1100},       {"CFly2", 1100},      {"CBullet", 1950},     {"CBackGroundObj", 4123},
    };
    // The default of -1 makes a missing key fail, since no expected score is negative.
    for (const auto& [key, points] : scores) EXPECT_EQ(t.scores[key].asNumber(-1), points) << key;

    // Mallet, Knife and def are not creature keys; the other rows are creature strikes, keyed as
    // the spawner keys them, with the look where the kind has several.
    const std::pair<const char*, Strike> withCreatures[] = {
        {"Mallet", {80, 120}},           {"Knife", {75, 100}},           {"def", {20, 60}},
        {"CMeenScrewao_Wasp", {70, 71}}, {"CMeenScrewao_Draco", {200, 210}}, {"CMeenScrewao_Scorp", {50, 60}},
        {"CMeenScrewaoMeenScrew", {20, 30}}, {"CFly", {100, 101}},
    };
    for (const auto& [key, range] : withCreatures) {
        EXPECT_EQ(t.damagesWithCreatures[key]["min"].asNumber(-1), range.min) << key;
        EXPECT_EQ(t.damagesWithCreatures[key]["max"].asNumber(-1), range.max) << key;
    }
    EXPECT_EQ(t.damagesWithoutCreatures.items().size(), 3u);
    // A creature's strike belongs only in the table with creatures, so the fly's key must find
    // nothing here.
    EXPECT_TRUE(t.damagesWithoutCreatures["CFly"].isNil());
}

// The pointer leads into the caller's vector and is good only as long as that vector lives. An
// unknown name gives null, which callers must test before use.
const eng::SpriteSequence* sequence(const std::vector<eng::SpriteSequence>& seqs, const std::string& name) {
    for (const auto& s : seqs)
        if (s.name == name) return &s;
    return nullptr;
}

TEST(CreatureRecords, TheLooksTimingsAreWhatTheAnimationFactoryPlays) {
    creatures::all();
    SpriteSetData d;
    // One made-up frame per folder, numbered from 1, is enough: sequences are named after their
    // folders, and the time compared is that of a whole pass, not of a frame.
    for (const char* folder : {"Spawn", "Move", "Turn", "Death", "Transformed", "Attack1"})
        d.frameIndex.push_back({std::string(folder) + "/f.png", int(d.frameIndex.size() + 1)});
    struct Case {
        const char* set;
        const char* seq;
        double ms;  // one pass as played
        int loop;
    };
    // The "-x2" sets must find the timings of their base set: ao_Wasp and ao_Wasp-x2 both turn in
    // 225 ms.
    for (const Case c : {Case{"aoFly", "Spawn", 450, 0}, Case{"aoFly", "Turn", 450, 0}, Case{"aoFly", "Move", 1500, 0},
                         Case{"aoScrew", "Death", 45, 0}, Case{"aoScrew", "Spawn", 900, 0},
                         Case{"aoScrew", "Transformed", 1500, 0}, Case{"ao_Wasp", "Turn", 225, 0},
                         Case{"ao_Wasp-x2", "Turn", 225, 0}, Case{"aoMeenScrew-x2", "Death", 450, 0},
                         Case{"ao_Draco", "Attack1", 1500, 0}, Case{"aoApple", "Move", 1500, 0}}) {
        const auto seqs = CAnimFactory::buildSequences(c.set, d);
        const auto* s = sequence(seqs, c.seq);
        ASSERT_NE(s, nullptr) << c.set << " " << c.seq;
        EXPECT_DOUBLE_EQ(s->time, c.ms) << c.set << " " << c.seq;
        EXPECT_EQ(s->loop, c.loop) << c.set << " " << c.seq;
    }
    // Every timing a record gives is played so.
    for (const CreatureKind* k : creatures::all())
        for (const Look& l : *k->looks)
            for (const creatures::Timing& t : *l.timings) {
                const auto seqs = CAnimFactory::buildSequences(*l.set, d);
                const auto* s = sequence(seqs, t.sequence);
                ASSERT_NE(s, nullptr) << *l.set << " " << t.sequence;
                // Records hold times before scaling, so the expected pass is the record's time
                // multiplied by timeFactor. The fixed figures above are already scaled and would
                // catch a changed factor, which this comparison would follow.
                EXPECT_DOUBLE_EQ(s->time, t.time * CAnimFactory::timeFactor) << *l.set << " " << t.sequence;
            }
}

TEST(CreatureRecords, TheirSoundsAreInTheSoundTable) {
    creatures::all();
    MakeSoundData();
    for (const CreatureKind* k : creatures::all())
        for (const creatures::Sound& s : {*k->appears, *k->dies})
            EXPECT_EQ(SoundData[s.entry]["name"].asString(), s.file) << *k->name << " " << s.entry;
    // The loop compares the table with the records, so a wrong file name in a record could pass
    // it; this literal name pins one of them.
    EXPECT_EQ(SoundData["FlyDie"]["name"].asString(), "sounds/fly_die.wav");
}

// The shipped records pass; a record changed in one field is refused with the kind named.
TEST(CreatureRecordCheck, NamesTheKindAndWhatIsWrong) {
    // An empty string means no fault was found. The cases below rely on this, since each expects
    // its own change to be the only thing wrong.
    ASSERT_EQ(creatures::check(creatures::all(), kAnims), "");

    const CreatureKind& fly = *creatures::named("fly");
    // A kind holds its looks as a span and does not own them, so these arrays are static to
    // outlive the copies made below.
    static constexpr Look kHarmless[] = {
        {.set = "aoFly", .points = std::nullopt, .strike = std::nullopt, .timings = creatures::kDefaultTimings}};
    static constexpr Look kUndrawn[] = {
        {.set = "aoPaperMoth", .points = 900, .strike = Strike{10, 20}, .timings = creatures::kDefaultTimings}};
    static constexpr Look kTwo[] = {kUndrawn[0], kUndrawn[0]};
    // A copy of the fly with its own name, key and look, valid in every field and lacking only its
    // art. It keeps the fly's sounds, which is allowed because both entry and file are the same.
    auto paperMoth = [&] {
        CreatureKind k = fly;
        k.name = "paper moth";
        k.key = "CPaperMoth";
        k.looks = std::span<const Look>(kUndrawn);
        return k;
    };
    struct Case {
        const char* what;
        CreatureKind kind;
        std::string message;
        bool art = false;  // checked against the resource folder (the made-up look has no art)
    };
    std::vector<Case> cases;
    {
        // The fly strikes, so a look without a strike range leaves its blow with no cost to take.
        CreatureKind k = fly;
        k.looks = std::span<const Look>(kHarmless);
        cases.push_back(
            {"a striker that costs nothing", k, "creature \"fly\": its look \"aoFly\" strikes without a damage"});
    }
    cases.push_back({"a look without its art", paperMoth(),
                     "creature \"paper moth\": its sprite set \"aoPaperMoth\" is not in " + kAnims +
                         " (aoPaperMoth.txt, .png, -x2.txt, -x2.png)",
                     true});
    {
        CreatureKind k = paperMoth();
        // The moth inherits from the fly that it is keyed alone. With two looks, one key would
        // have to stand for both.
        k.looks = std::span<const Look>(kTwo);
        cases.push_back(
            {"a kind keyed alone with two looks", k, "creature \"paper moth\": a kind keyed alone has one look"});
    }
    {
        CreatureKind k = paperMoth();
        k.looks = std::span<const Look>{};
        cases.push_back({"no look", k, "creature \"paper moth\": it has no look"});
    }
    {
        CreatureKind k = paperMoth();
        k.item = "Moths";
        cases.push_back({"an item the record has not", k,
                         "creature \"paper moth\": its kills book \"Moths\", which is no item of the level record"});
    }
    {
        CreatureKind k = paperMoth();
        // The key begins with "CFruit", so a search by the start of the key would find the fruit
        // as well as the moth.
        k.key = "CFruitPaperMoth";
        cases.push_back({"a key another kind's key holds", k,
                         "creature \"paper moth\": its key \"CFruitPaperMoth\" and \"fruit\"'s \"CFruit\" hold one another"});
    }
    {
        CreatureKind k = paperMoth();
        // A look must lead back to a single kind, as ofLook returns just one.
        k.looks = fly.looks;
        cases.push_back({"another kind's look", k, "creature \"paper moth\": its look \"aoFly\" is \"fly\"'s"});
    }
    {
        CreatureKind k = paperMoth();
        // Only the name is taken; the key stays "CPaperMoth", so this kind joins the list beside
        // the fly instead of replacing it.
        k.name = "fly";
        cases.push_back({"a name taken", k, "creature \"fly\": a second kind of that name"});
    }
    {
        CreatureKind k = paperMoth();
        // Sharing an entry is refused only when the files differ, because the sound table holds
        // one file per entry.
        k.dies = creatures::Sound{"FlyDie", "sounds/paper_moth_die.wav"};
        cases.push_back({"a sound entry taken with another file", k,
                         "creature \"paper moth\": its sound \"FlyDie\" is \"fly\"'s with another file"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fly changed takes the fly's place; another kind joins the list.
        std::vector<const CreatureKind*> kinds(creatures::all().begin(), creatures::all().end());
        // The choice goes by key, not by name. The harmless fly has the key "CFly" and replaces
        // the shipped one, which avoids a false report of a duplicate; the kind that merely
        // borrows the name "fly" is added, so that the duplicate is found.
        if (std::string_view(*c.kind.key) == *fly.key) std::replace(kinds.begin(), kinds.end(), &fly, &c.kind);
        else kinds.push_back(&c.kind);
        // An empty folder skips the search for art. Otherwise the undrawn look could be reported
        // in place of the fault the case is about.
        EXPECT_EQ(creatures::check(kinds, c.art ? kAnims : ""), c.message);
    }
    // Without the folder only the fields are checked.
    const CreatureKind undrawn = paperMoth();
    std::vector<const CreatureKind*> kinds(creatures::all().begin(), creatures::all().end());
    kinds.push_back(&undrawn);
    // The same moth fails above when the folder is given, so its missing art is its only fault and
    // the base of the other cases is sound.
    EXPECT_EQ(creatures::check(kinds, ""), "");
}

}  // namespace
