/*
 * Finds creature kinds in one fixed list of constant records and checks such records for mistakes.
 * Lookups that search the list go through all(), whose first call also hands the looks' timings
 * and the kinds' sounds to the lower tables, so they are in place before any search answers.
 * lookOf and keyOf work on the record passed in and do not trigger that. check takes its own list,
 * so records can be examined without installing them. The lookups return pointers into the records
 * themselves, so callers own nothing.
 */
#include "gameplay/creatures/Creatures.h"

#include <algorithm>
#include <filesystem>

#include "anim/cfgAnimation.h"
#include "frame/SoundData.h"
#include "gameplay/LevelRecord.h"

namespace creatures {

// Each kind's record, in its own file of this folder.
extern const CreatureKind fruit, worm, fly, biter;

namespace {

// The order matters: searches return the first match, and wormTargets lists its keys in this
// order.
constexpr const CreatureKind* kAll[] = {&fruit, &worm, &fly, &biter};

// The timing and sound tables are lower down and know no creature: the records give them
// their part.
void install() {
    // Walks kAll and not all(), because all() is still initialising its static while this runs and
    // must not be entered again.
    for (const CreatureKind* c : kAll) {
        for (const Look& look : *c->looks) {
            if (look.timings->empty()) continue;
            cfgAnimation::SetTimings t;
            // A sequence listed twice in a record keeps its last time and loop.
            for (const Timing& s : *look.timings) t[s.sequence] = {s.time, s.loop};
            cfgAnimation::addSetTimings(*look.set, std::move(t));
        }
        for (const Sound& s : {*c->appears, *c->dies}) addSoundEffect(s.entry, s.file);
    }
}

}  // namespace

std::span<const CreatureKind* const> all() {
    // The static's initialiser runs install() once, even if several threads make the first call
    // together.
    static const bool installed = (install(), true);
    (void)installed;
    return kAll;
}

const CreatureKind* named(std::string_view name) {
    for (const CreatureKind* c : all())
        if (name == *c->name) return c;
    return nullptr;
}

const CreatureKind* ofKey(std::string_view key) {
    for (const CreatureKind* c : all()) {
        const std::string_view k = *c->key;
        // Keyed by look, "CFruitaoPear" finds the fruit because it contains "CFruit"; keyed alone,
        // the fly answers to "CFly" and nothing longer.
        if (*c->keys == Keys::Alone ? key == k : key.find(k) != std::string_view::npos) return c;
    }
    return nullptr;
}

const Look* lookOf(const CreatureKind& kind, std::string_view set) {
    // The result points into the record's own looks, so it stays valid as long as the record does.
    for (const Look& l : *kind.looks)
        if (set == *l.set) return &l;
    return nullptr;
}

const CreatureKind* ofLook(std::string_view set) {
    for (const CreatureKind* c : all())
        if (lookOf(*c, set)) return c;
    return nullptr;
}

// For the fruit and "aoPear" this gives "CFruitaoPear", which ofKey maps back to the fruit; for
// the worm it gives "CScrew" whatever the set. The set is not checked against the kind's looks.
std::string keyOf(const CreatureKind& kind, std::string_view set) {
    std::string k = *kind.key;
    if (*kind.keys == Keys::ByLook) k += set;
    return k;
}

const std::vector<std::string>& wormTargets() {
    // Built at the first call and kept. Fruit and worm are not targets, so "CFly" comes first,
    // ahead of any biter keys.
    static const std::vector<std::string> targets = [] {
        std::vector<std::string> out;
        for (const CreatureKind* c : all())
            if (*c->wormsTurnIntoIt)
                for (const Look& l : *c->looks) out.push_back(keyOf(*c, *l.set));
        return out;
    }();
    return targets;
}

namespace {

bool given(const char* text) { return text && *text; }

bool shipped(const std::string& animsDir, std::string_view set) {
    namespace fs = std::filesystem;
    // The error_code overload makes an unreadable path count as not shipped instead of throwing.
    std::error_code ec;
    for (const char* suffix : {".txt", ".png", "-x2.txt", "-x2.png"})
        if (!fs::is_regular_file(fs::path(animsDir) / (std::string(set) + suffix), ec)) return false;
    return true;
}

// What is wrong with one kind on its own, or "".
std::string fieldsOf(const CreatureKind& c, const std::string& animsDir) {
    // Settles the null cases first, since check() goes on to build string views from the key.
    if (!given(*c.key) || !given(*c.className) || !*c.make) return "a key, a class name and its maker are needed";
    if (c.looks->empty()) return "it has no look";
    // A key used alone does not say which look is meant, so a second look could not be asked for.
    if (*c.keys == Keys::Alone && c.looks->size() != 1) return "a kind keyed alone has one look";
    // Flies and biters need a strike on each look; the other roles must have none.
    const bool strikes = *c.role == Role::Fly || *c.role == Role::Biter;
    for (const Look& l : *c.looks) {
        const std::string set = given(*l.set) ? *l.set : "";
        if (set.empty()) return "a look without a sprite set";
        if (l.strike->has_value() != strikes)
            return "its look \"" + set +
                   (strikes ? "\" strikes without a damage" : "\" has a damage but does not strike");
        // An empty folder name skips the file test.
        if (!animsDir.empty() && !shipped(animsDir, set))
            return "its sprite set \"" + set + "\" is not in " + animsDir + " (" + set +
                   ".txt, .png, -x2.txt, -x2.png)";
    }
    if (c.row->form == Row::Form::Creature && (!given(c.row->timer) || !given(c.row->timerBlock)))
        return "a creature's row needs its timer's key and block";
    const std::string item = given(*c.item) ? *c.item : "";
    if (std::ranges::find(LevelRecord::kItems, item) == std::end(LevelRecord::kItems))
        return "its kills book \"" + item + "\", which is no item of the level record";
    for (const Sound& s : {*c.appears, *c.dies})
        if (!given(s.entry) || !given(s.file)) return "a sound without its entry or file";
    return "";
}

}  // namespace

std::string check(std::span<const CreatureKind* const> kinds, const std::string& animsDir) {
    // Stops at the first fault. Each kind is compared with the earlier ones only, which covers
    // every pair once and means the other record has already passed fieldsOf.
    for (size_t i = 0; i < kinds.size(); ++i) {
        const CreatureKind& c = *kinds[i];
        const std::string name = given(*c.name) ? *c.name : "";
        const std::string kind = "creature \"" + name + "\": ";
        if (name.empty()) return "creature " + std::to_string(i + 1) + " of the list has no name";
        if (std::string why = fieldsOf(c, animsDir); !why.empty()) return kind + why;
        // Against the kinds before it: names, keys, looks and sound files are one kind's each.
        for (size_t j = 0; j < i; ++j) {
            const CreatureKind& o = *kinds[j];
            const std::string other = "\"" + std::string(*o.name) + "\"";
            if (name == *o.name) return kind + "a second kind of that name";
            if (std::string_view(*c.key) == *o.key) return kind + "its key \"" + *c.key + "\" is " + other + "'s";
            // A kind keyed by look owns every key that holds its key.
            const bool inO = std::string_view(*c.key).find(*o.key) != std::string_view::npos;
            const bool oInC = std::string_view(*o.key).find(*c.key) != std::string_view::npos;
            // With "CFruit" keyed by look, a kind keyed "CFruitBowl" would be caught by ofKey's
            // search for "CFruit". Two kinds keyed alone may contain one another, as they match
            // exactly.
            if ((inO && *o.keys == Keys::ByLook) || (oInC && *c.keys == Keys::ByLook))
                return kind + "its key \"" + *c.key + "\" and " + other + "'s \"" + *o.key + "\" hold one another";
            for (const Look& l : *c.looks)
                if (lookOf(o, *l.set)) return kind + "its look \"" + *l.set + "\" is " + other + "'s";
            for (const Sound& s : {*c.appears, *c.dies})
                for (const Sound& t : {*o.appears, *o.dies})
                    if (std::string_view(s.entry) == t.entry && std::string_view(s.file) != t.file)
                        return kind + "its sound \"" + s.entry + "\" is " + other + "'s with another file";
        }
    }
    return "";
}

}  // namespace creatures
