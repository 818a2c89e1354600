#include "gameplay/levels/LevelRow.h"

#include "frame/Globals.h"
#include "frame/SoundData.h"

namespace levels {

namespace {

// The sprite set a spawn entry draws with: a fruit's or biter's look, else the worm's or
// the fly's own.
std::string spriteSetOf(const Value& e) {
    if (e["animName"].isString()) return e["animName"].asString();
    const std::string key = e["nameOfClass"].asString();
    if (key == "CScrew") return "aoScrew";
    if (key == "CFly") return "aoFly";
    return "";
}

void addSet(const Value& sets, const std::string& name) {
    if (!name.empty()) sets.set(name, animsPath + name + ".png");
}

void addSetsOf(const Value& sets, const Value& list) {
    for (size_t i = 1; i <= list.length(); ++i) addSet(sets, spriteSetOf(list[int(i)]));
}

// A scenery entry and, for a composite, its parts, depth first.
template <class F>
void forEachSceneryPart(const Value& list, F&& f) {
    for (size_t i = 1; i <= list.length(); ++i) {
        const Value e = list[int(i)];
        f(e);
        if (e["objects"].isTable()) forEachSceneryPart(e["objects"], f);
    }
}

}  // namespace

Value LevelRow::entry(const SharedTables& shared) const {
    const Value scenery = backdrop.scenery ? backdrop.scenery() : Value::table();

    // Kept in the entry for the sprite sets it uses; nothing reads it.
    Value sets = Value::table();
    addSetsOf(sets, enemies);
    for (size_t i = 1; i <= survivalEnemies.length(); ++i) addSetsOf(sets, survivalEnemies[int(i)]);
    bool lightSwitch = false;
    forEachSceneryPart(scenery, [&](const Value& part) {
        addSet(sets, part["spriteName"].asString());
        lightSwitch |= part["BGObjclass"].asString() == "CBackGroundObjSwitcher";
    });

    Value l = Value::table({
        {"bg", backdrop.bg},
        {"endScores", endScores},
        {"endFruits", endFruits},
        {"endEnemies", endEnemies},
        {"health", health},
        {"speed", speed},
        {"animSpeed", animSpeed},
    });
    if (timeLimit > 0) l.set("timeLimit", timeLimit);
    l.set("music", SoundData[music]);
    l.set("scores", shared.scores);
    l.set("damages", damages == Damages::withCreatures ? shared.damagesWithCreatures : shared.damagesWithoutCreatures);
    l.set("bounds", Value::table({{"top", bounds.top}, {"bottom", bounds.bottom}, {"left", bounds.left},
                                  {"right", bounds.right}}));
    l.set("backgroundObjects", scenery);
    l.set("Spritesets", sets);
    l.set("adPopup", Value::table({{"position", "bottomLeft"}}));
    if (!help.empty())
        l.set("OnStartScripts", Value::list({Value::table({{"type", "HelpPopup"}, {"name", help.front().name}})}));
    l.set("enemies", enemies);
    if (!help.empty()) {
        Value cards = Value::table();
        for (size_t i = 0; i < help.size(); ++i) {
            Value card = Value::table({{"x", 0}, {"y", 0}, {"spriteName", help[i].picture}, {"count", 1},
                                       {"sound", SoundData["MenuClick"]}});
            if (i + 1 < help.size()) card.set("nextPopup", help[i + 1].name);
            cards.set(help[i].name, card);
        }
        l.set("helpPopups", cards);
    }
    if (gameMode != Normal) l.set("gameMode", int(gameMode));
    if (!survivalEnemies.isNil()) l.set("survivalEnemies", survivalEnemies);
    // The spawner makes the light and darkness overlays only for a level that asks.
    if (lightSwitch) l.set("additionalData", Value::table({{"BGswitcher", true}}));
    return l;
}

}  // namespace levels
