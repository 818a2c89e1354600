/*
 * Turns typed level rows into the nested Value tables that the game reads. LevelRow::entry drives
 * the work: it has the scenery and spawn rows make their own entries, gathers the sprite sets they
 * draw with, and then puts the level table together. Several optional settings are left out of a
 * table when not given, rather than written with a default. Lists are keyed from 1, so the loops
 * add 1 to the vector index.
 */
#include "gameplay/levels/LevelRow.h"

#include "frame/Globals.h"
#include "frame/SoundData.h"
#include "gameplay/creatures/Creatures.h"

namespace levels {

namespace {

Value spawnBlock(const Spawn& s) {
    // A spawn that does not run on the timer still gets both times, as 0, next to its flag: Fruits
    // gives {minTime 0, maxTime 0, onlyFromFruits 1}.
    auto only = [](const char* flag) { return Value::table({{"minTime", 0}, {"maxTime", 0}, {flag, 1}}); };
    switch (s.from) {
        case Spawn::From::Fruits: return only("onlyFromFruits");
        case Spawn::From::Worms: return only("onlyScrew");
        case Spawn::From::Timer: break;
    }
    return range(s.every);
}

// The name is also the key, so a set used by many rows is listed once; an empty name adds nothing.
void addSet(const Value& sets, const std::string& name) {
    if (!name.empty()) sets.set(name, animsPath + name + ".png");
}

void addSetsOf(const Value& sets, const std::vector<SpawnRow>& rows) {
    for (const SpawnRow& r : rows) addSet(sets, r.look);
}

// A scenery entry and, for a composite, its parts, depth first.
template <class F>
void forEachSceneryPart(const Value& list, F&& f) {
    for (size_t i = 1; i <= list.length(); ++i) {
        const Value e = list[int(i)];
        f(e);
        // A cart's sprite names stand on the parts in its "objects", not on the composite, so a
        // walk of the top level alone would miss them.
        if (e["objects"].isTable()) forEachSceneryPart(e["objects"], f);
    }
}

Value entries(const std::vector<SpawnRow>& rows) {
    Value list = Value::table();
    for (size_t i = 0; i < rows.size(); ++i) list.set(int(i + 1), rows[i].entry());
    return list;
}

}  // namespace

std::string SpawnRow::key() const { return creatures::keyOf(*kind, look); }

Value SpawnRow::entry() const {
    Value e, params;
    if (kind->row->form == creatures::Row::Form::Fruit) {
        params = Value::table(
            {{"Spawn", spawnBlock(spawn)}, {"Hide", range(hide)}, {"Hided", range(hided)}, {"Worm", range(worm)}});
        e = Value::table({
            {"nameOfClass", key()},
            {"animName", look},
            {"quMax", quMax},
            {"quOnScreen", quOnScreen},
            {"speed", 0},
            {"animSpeed", animSpeed},
            {"Params", params},
        });
    } else {
        params = Value::table({{"Spawn", spawnBlock(spawn)}, {kind->row->timerBlock, range(timer)}});
        e = Value::table({
            // A biter's key names its look: it is also its damage key and a worm's target.
            {"nameOfClass", key()},
            {"quMax", quMax},
            {"quOnScreen", quOnScreen},
            {"speed", speed},
            {"Params", params},
        });
        // Kinds not keyed by look get no animName, though their look still counts for the level's
        // sprite sets.
        if (*kind->keys == creatures::Keys::ByLook) e.set("animName", look);
    }
    // These blocks are added after params went into e, so they show up in the entry only as long
    // as both refer to the same table. Default values add no block: one life gives no lifebar.
    if (lives > 1) params.set("lifebar", Value::table({{"life", lives}}));
    if (puff) params.set("deathAnim", Value::table({{"add_anim", 1}}));
    // With splits = 3 and copies = 2 this writes quMax 3 and spawnObjCount 2; with no splits,
    // copies is not written at all.
    if (splits > 0) params.set("secondMode", Value::table({{"quMax", splits}, {"spawnObjCount", copies}}));
    if (!only.empty()) e.set("gameMode", only);
    return e;
}

Value SceneryRow::entry() const {
    // A cart row uses none of the other fields, so its composite is returned as it is.
    if (cart) return levels::cart(*cart);
    Value e = Value::table({{"spriteName", spriteName}, {"name", name}});
    if (objClass) e.set("BGObjclass", *objClass);
    e.set("x", x);
    e.set("y", y);
    if (idleTime) e.set("idleTime", *idleTime);
    if (backObjType) e.set("backObjType", *backObjType);
    if (startAnimation) e.set("startAnimation", *startAnimation);
    if (!finishAnimation.empty()) {
        Value seqs = Value::table();
        for (size_t i = 0; i < finishAnimation.size(); ++i) seqs.set(int(i + 1), finishAnimation[i]);
        e.set("finishAnimation", seqs);
    }
    // The row holds the name of a sound; the entry gets what SoundData has under that name.
    if (actionSound) e.set("actionSound", SoundData[*actionSound]);
    return e;
}

Value LevelRow::entry(const SharedTables& shared, const Value& music) const {
    Value sceneryList = Value::table();
    for (size_t i = 0; i < scenery.size(); ++i) sceneryList.set(int(i + 1), scenery[i].entry());
    const Value enemyList = entries(enemies);
    // Stays nil without waves, which is how the end of the method knows to leave out
    // survivalEnemies.
    Value waveList;
    if (!waves.empty()) {
        waveList = Value::table();
        for (size_t i = 0; i < waves.size(); ++i) waveList.set(int(i + 1), entries(waves[i]));
    }

    // The sprite sets the level uses: it decodes them under its loading cover.
    Value sets = Value::table();
    addSetsOf(sets, enemies);
    // The waves' sets are gathered along with the first enemies', so the level's list also covers
    // looks that appear only in a later wave.
    for (const std::vector<SpawnRow>& wave : waves) addSetsOf(sets, wave);
    bool lightSwitch = false;
    forEachSceneryPart(sceneryList, [&](const Value& part) {
        addSet(sets, part["spriteName"].asString());
        // Accumulates over all parts, so one switcher anywhere in the scenery, even inside a
        // composite, is enough.
        lightSwitch |= part["BGObjclass"].asString() == "CBackGroundObjSwitcher";
    });

    Value l = Value::table({
        {"bg", bg},
        {"endScores", endScores},
        {"endFruits", endFruits},
        {"endEnemies", endEnemies},
        {"health", health},
        {"speed", speed},
        {"animSpeed", animSpeed},
    });
    // A limit of 0 means none was given, so the key is left out instead of being written as 0.
    if (timeLimit > 0) l.set("timeLimit", timeLimit);
    l.set("music", music);
    l.set("scores", shared.scores);
    l.set("damages", damages == Damages::withCreatures ? shared.damagesWithCreatures : shared.damagesWithoutCreatures);
    l.set("bounds", Value::table({{"top", bounds.top}, {"bottom", bounds.bottom}, {"left", bounds.left},
                                  {"right", bounds.right}}));
    l.set("backgroundObjects", sceneryList);
    l.set("Spritesets", sets);
    l.set("adPopup", Value::table({{"position", "bottomLeft"}}));
    // Only the first card is opened here; the others follow through nextPopup. With cards A, B and
    // C, the script opens A, A names B, B names C, and C names none.
    if (!help.empty())
        l.set("OnStartScripts", Value::list({Value::table({{"type", "HelpPopup"}, {"name", help.front().name}})}));
    l.set("enemies", enemyList);
    if (!help.empty()) {
        Value cards = Value::table();
        for (size_t i = 0; i < help.size(); ++i) {
            Value card = Value::table({{"x", 0}, {"y", 0}, {"spriteName", help[i].picture}, {"count", 1},
                                       {"sound", SoundData["MenuClick"]}});
            if (i + 1 < help.size()) card.set("nextPopup", help[i + 1].name);
            // Cards are keyed by name, so names within a level must differ: a repeated one would
            // replace the earlier card and break the chain.
            cards.set(help[i].name, card);
        }
        l.set("helpPopups", cards);
    }
    if (gameMode != Normal) l.set("gameMode", int(gameMode));
    if (!waveList.isNil()) l.set("survivalEnemies", waveList);
    // The spawner makes the light and darkness overlays only for a level that asks.
    if (lightSwitch) l.set("additionalData", Value::table({{"BGswitcher", true}}));
    return l;
}

}  // namespace levels
