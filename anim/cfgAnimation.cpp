/*
 * Keeps the sequence timings in one table, built on first use, and looks them up by exact set and
 * sequence name. The read-only reference `animations` and the writer addSetTimings() reach the
 * same object through table(), so additions show through the reference.
 * CAnimFactory::buildSequences() copies times and loops out while making a sprite, so an entry
 * added later does not alter sprites already built.
 */
#include "anim/cfgAnimation.h"

namespace cfgAnimation {

namespace {

// The seven menu characters share one entry.
SetTimings menuCharacter() { return {{"Static", {300, 1}}, {"Idle1", {50, 1}}}; }

SetTimings turnOnly(int ms) { return {{"Turn", {ms, 0}}}; }

SetTimings moveAndDeath() {
    return {{"MoveLeft", {5000, 0}}, {"MoveRight", {5000, 0}}, {"DeathLeft", {5000, 1}}, {"DeathRight", {5000, 1}}};
}

AnimationTable makeTable() {
    AnimationTable t;
    t.def = {1000, 0};
    auto& s = t.sets;
    s["aoMallet"] = moveAndDeath();
    s["aoAttack"] = moveAndDeath();
    // moveAndDeath() returns a fresh map at each call, so this extra entry does not reach
    // aoMallet.
    s["aoAttack"]["default"] = {30, 0};
    s["fly_killer"] = {{"def", {250, 0}}};
    s["aoBomb"] = {{"bomb", {300, 0}}, {"boom", {500, 1}}};
    s["aoDeath"] = {{"idle", {500, 1}}};
    s["aoBat"] = turnOnly(300);
    s["aoGhost"] = {{"Turn", {300, 0}}, {"Move", {500, 0}}};
    s["aoWitch"] = turnOnly(300);
    // Present but empty: entry() answers a non-null pointer, yet no sequence is found in it, so
    // the factory's defaults apply.
    s["aoFruit"] = {};
    for (const char* m : {"aoMenuAple", "aoMenuBannana", "aoMenuBannanaLV", "aoMenuFly", "aoMenuOrange",
                          "aoMenuPear", "aoMenuWorm"})
        s[m] = menuCharacter();
    s["aoSandStream2"] = {{"def", {50, 0}}};
    s["aoLightening"] = {{"default", {1000, 0}}};
    s["aoSSendConnecting"] = {{"Idle", {100, 0}}};
    s["aoAutumnTown"] = {{"aoATCartWheelFrontIdle1", {100, 0}},
                         {"aoATCartWheelBackIdle1", {100, 0}},
                         {"aoATCartWheelFrontIdle2", {100, 0}},
                         {"aoATCartWheelBackIdle2", {100, 0}}};
    s["aoEmbarkment"] = {{"aoEMshipStart", {2000, 0}}, {"aoEMlighthouseStart", {1000, 0}}};
    return t;
}

AnimationTable& table() {
    // Made at the first call, so addSetTimings() works even from another file's static
    // initialisation, before `animations` is bound.
    static AnimationTable t = makeTable();
    return t;
}

}  // namespace

const AnimationTable& animations = table();

void addSetTimings(std::string set, SetTimings timings) { table().sets[std::move(set)] = std::move(timings); }

const SetTimings* AnimationTable::entry(std::string_view set) const {
    auto it = sets.find(set);
    return it == sets.end() ? nullptr : &it->second;
}

const SequenceTiming* AnimationTable::find(std::string_view set, std::string_view sequence) const {
    const SetTimings* e = entry(set);
    if (!e) return nullptr;
    auto it = e->find(sequence);
    return it == e->end() ? nullptr : &it->second;
}

}  // namespace cfgAnimation
