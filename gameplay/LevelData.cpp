#include "gameplay/LevelData.h"

#include <string>

#include "frame/Globals.h"
#include "frame/SoundData.h"

namespace {

Value range(double minTime, double maxTime) {
    return Value::table({{"minTime", minTime}, {"maxTime", maxTime}});
}

Value dmg(int mn, int mx) { return Value::table({{"min", mn}, {"max", mx}}); }

Value sharedScores() {
    return Value::table({
        {"aoApple", 210},      {"aoBanana", 350},     {"aoPumpkin", 1000},
        {"aoOrange", 280},     {"aoPear", 250},       {"CFruit", 250},
        {"CFruit2", 300},      {"CMeenScrew", 750},   {"CMeenScrew2", 750},
        {"CScrew", 500},       {"CScrew2", 500},      {"ao_Wasp", 1500},
        {"ao_Draco", 2500},    {"ao_Scorp", 2000},    {"aoMeenScrew", 750},
        {"CFly", 1100},        {"CFly2", 1100},       {"CBullet", 1950},
        {"CBackGroundObj", 4123},
    });
}

// Creatures' strikes hurt.
Value damagesWithCreatures() {
    return Value::table({
        {"Mallet", dmg(80, 120)},
        {"Knife", dmg(75, 100)},
        {"def", dmg(20, 60)},
        {"CMeenScrewao_Wasp", dmg(70, 71)},
        {"CMeenScrewao_Draco", dmg(200, 210)},
        {"CMeenScrewao_Scorp", dmg(50, 60)},
        {"CMeenScrewaoMeenScrew", dmg(20, 30)},
        {"CFly", dmg(100, 101)},
    });
}

// Only thrown objects and keyless strikes hurt.
Value damagesWithoutCreatures() {
    return Value::table({
        {"Mallet", dmg(80, 120)},
        {"Knife", dmg(75, 100)},
        {"def", dmg(20, 60)},
    });
}

Value fruitEntry(const char* animName, int quMax, double animSpeed, Value spawn, Value hide,
                 Value hided, Value worm) {
    return Value::table({
        {"nameOfClass", std::string("CFruit") + animName},
        {"animName", animName},
        {"quMax", quMax},
        {"quOnScreen", 1},
        {"speed", 0},
        {"animSpeed", animSpeed},
        {"Params", Value::table({{"Spawn", spawn}, {"Hide", hide}, {"Hided", hided}, {"Worm", worm}})},
    });
}

Value helpEntry(const char* spriteName, const char* nextPopup) {
    Value e = Value::table({{"x", 0}, {"y", 0}, {"spriteName", spriteName}, {"count", 1}, {"sound", SoundData["MenuClick"]}});
    if (nextPopup) e.set("nextPopup", nextPopup);
    return e;
}

// A level's one help card, "HelpPopups/<name>.png", opened as play starts.
Value withHelp(Value level, const char* name) {
    level.set("OnStartScripts", Value::list({Value::table({{"type", "HelpPopup"}, {"name", name}})}));
    level.set("helpPopups", Value::table({{name, helpEntry((std::string(name) + ".png").c_str(), nullptr)}}));
    return level;
}

Value spriteSets(std::initializer_list<const char*> names) {
    Value t = Value::table();
    for (const char* n : names) t.set(n, animsPath + n + ".png");
    return t;
}

Value level1(const Value& scores, const Value& damages) {
    Value enemies = Value::list({
        fruitEntry("aoApple", 65, 1.6, range(350, 400), range(800, 900), range(1000, 1050), range(50, 200)),
        fruitEntry("aoPear", 50, 1.7, range(700, 800), range(800, 900), range(1000, 1050), range(50, 200)),
        fruitEntry("aoOrange", 30, 1.4, range(1400, 1500), range(600, 800), range(900, 1000), range(500, 550)),
        fruitEntry("aoBanana", 15, 2, range(4700, 5100), range(100, 300), range(1900, 4000), range(80, 100)),
    });
    return Value::table({
        {"bg", "Background1"},
        {"endScores", 6500},
        {"endFruits", 25},
        {"endEnemies", 0},
        {"health", 500},
        {"speed", 1},
        {"animSpeed", 1},
        {"timeLimit", 19},
        {"music", SoundData["Level1"]},
        {"scores", scores},
        {"damages", damages},
        {"bounds", Value::table({{"top", 70}, {"bottom", 40}, {"left", 10}, {"right", 10}})},
        {"backgroundObjects", Value::table()},
        {"Spritesets", spriteSets({"aoApple", "aoBanana", "aoOrange", "aoPear"})},
        {"adPopup", Value::table({{"position", "bottomLeft"}})},
        {"OnStartScripts", Value::list({Value::table({{"type", "HelpPopup"}, {"name", "apple"}})})},
        {"enemies", enemies},
        {"helpPopups", Value::table({
            {"apple", helpEntry("apple.png", "gtime")},
            {"gtime", helpEntry("time.png", "othfruit")},
            {"othfruit", helpEntry("fruits.png", nullptr)},
        })},
    });
}


// --- Levels 2 onward ----------------------------------------------------------------------

// The creature levels keep their spawns and walks clear of the weapon buttons on the right
// and of the banner at the bottom. The spawner's band ends on the right at 480 - left - 35, so
// it is the left margin (65) that keeps a whole fruit, at its largest, off the buttons.
Value bounds(int top, int bottom, int left, int right) {
    return Value::table({{"top", top}, {"bottom", bottom}, {"left", left}, {"right", right}});
}

// Spawn blocks: made by the spawner's own timer, or only by a fruit or a worm.
Value every(double minTime, double maxTime) { return range(minTime, maxTime); }
Value only(const char* flag) { return Value::table({{"minTime", 0}, {"maxTime", 0}, {flag, 1}}); }

// A fruit of one look that lets a worm out every `worm` ms while it is shown.
Value fruit(const char* look, int quMax, int quOnScreen, double animSpeed, Value spawn, Value hide, Value hided,
            Value worm) {
    Value e = fruitEntry(look, quMax, animSpeed, std::move(spawn), std::move(hide), std::move(hided), std::move(worm));
    e.set("quOnScreen", quOnScreen);
    return e;
}

Value worms(int quMax, int quOnScreen, double speed, Value spawn, Value transform) {
    return Value::table({
        {"nameOfClass", "CScrew"},
        {"quMax", quMax},
        {"quOnScreen", quOnScreen},
        {"speed", speed},
        {"Params", Value::table({{"Spawn", spawn}, {"Transform", transform}})},
    });
}

Value flies(int quMax, int quOnScreen, double speed, Value spawn, Value attack) {
    return Value::table({
        {"nameOfClass", "CFly"},
        {"quMax", quMax},
        {"quOnScreen", quOnScreen},
        {"speed", speed},
        {"Params", Value::table({{"Spawn", spawn}, {"Attack", attack}})},
    });
}

// One look of the biter; its key is also its damage key and a worm's target.
Value biters(const char* look, int quMax, int quOnScreen, double speed, Value spawn, Value attack) {
    return Value::table({
        {"nameOfClass", std::string("CMeenScrew") + look},
        {"animName", look},
        {"quMax", quMax},
        {"quOnScreen", quOnScreen},
        {"speed", speed},
        {"Params", Value::table({{"Spawn", spawn}, {"Attack", attack}})},
    });
}

// Modifiers of a spawn entry; each returns the entry for chaining.
Value lives(Value e, int life) {
    e["Params"].set("lifebar", Value::table({{"life", life}}));
    return e;
}
Value puff(Value e) {
    e["Params"].set("deathAnim", Value::table({{"add_anim", 1}}));
    return e;
}
Value splits(Value e, int quMax, int copies = 2) {
    e["Params"].set("secondMode", Value::table({{"quMax", quMax}, {"spawnObjCount", copies}}));
    return e;
}
Value onlyIn(Value e, const char* difficulty) {
    e.set("gameMode", difficulty);
    return e;
}

// The fruit sets used by the creature levels: longer shows than level 1, so that worms have
// time to crawl out; `pace` shortens every timing (1 = the gentlest).
Value apples(int quMax, double pace, int onScreen = 1) {
    return fruit("aoApple", quMax, onScreen, 1.6, every(600 / pace, 800 / pace), every(1500 / pace, 1700 / pace),
                 every(900, 1000), every(700 / pace, 1200 / pace));
}
Value pears(int quMax, double pace, int onScreen = 1) {
    return fruit("aoPear", quMax, onScreen, 1.7, every(900 / pace, 1100 / pace), every(1300 / pace, 1500 / pace),
                 every(1000, 1100), every(800 / pace, 1300 / pace));
}
Value oranges(int quMax, double pace, int onScreen = 1) {
    return fruit("aoOrange", quMax, onScreen, 1.4, every(1400 / pace, 1600 / pace), every(1100 / pace, 1300 / pace),
                 every(900, 1000), every(600 / pace, 900 / pace));
}
Value bananas(int quMax, double pace, int onScreen = 1) {
    return fruit("aoBanana", quMax, onScreen, 2, every(3500 / pace, 4500 / pace), every(700 / pace, 900 / pace),
                 every(1900, 3000), every(300 / pace, 500 / pace));
}

struct LevelShape {
    const char* bg;
    int gameMode;  // EGameMode
    double endScores;
    int endFruits, endEnemies;
    double health;
    double speed, animSpeed;
    double timeLimit;  // s; 0 for a health-limited level, whose clock stands
    int music;         // LevelN
    Value bounds;
};

Value level(const LevelShape& s, const Value& scores, const Value& damages, Value enemies,
            std::initializer_list<const char*> sets, Value waves = Value()) {
    Value l = Value::table({
        {"bg", s.bg},
        {"endScores", s.endScores},
        {"endFruits", s.endFruits},
        {"endEnemies", s.endEnemies},
        {"health", s.health},
        {"speed", s.speed},
        {"animSpeed", s.animSpeed},
        {"music", SoundData["Level" + std::to_string(s.music)]},
        {"scores", scores},
        {"damages", damages},
        {"bounds", s.bounds},
        {"backgroundObjects", Value::table()},
        {"Spritesets", spriteSets(sets)},
        {"adPopup", Value::table({{"position", "bottomLeft"}})},
        {"enemies", enemies},
    });
    if (s.timeLimit > 0) l.set("timeLimit", s.timeLimit);
    if (s.gameMode != Normal) l.set("gameMode", s.gameMode);
    if (!waves.isNil()) l.set("survivalEnemies", waves);
    return l;
}

// Level 2: worms crawl out of the fruits, but nothing for them to turn into yet.
Value level2(const Value& scores, const Value& damages) {
    return level({"Background1", Normal, 8000, 12, 8, 500, 1, 1, 45, 2, bounds(70, 50, 65, 45)}, scores, damages,
                 Value::list({
                     apples(40, 1),
                     pears(30, 1),
                     worms(30, 3, 0.8, only("onlyFromFruits"), every(3000, 5000)),
                 }),
                 {"aoApple", "aoPear", "aoScrew"});
}

// Level 3: worms turn into flies, which strike the glass.
Value level3(const Value& scores, const Value& damages) {
    return level({"Background1", Normal, 12000, 12, 10, 700, 1, 1, 50, 3, bounds(70, 50, 65, 45)}, scores, damages,
                 Value::list({
                     apples(40, 1),
                     pears(30, 1),
                     oranges(20, 1),
                     worms(30, 3, 0.9, only("onlyFromFruits"), every(3500, 5000)),
                     flies(12, 2, 1.2, only("onlyScrew"), every(4000, 6000)),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoScrew", "aoFly"});
}

// Level 4, the town: the first biters.
Value level4(const Value& scores, const Value& damages) {
    return level({"Background2", Normal, 14000, 14, 12, 800, 1.1, 1, 55, 4, bounds(80, 50, 65, 45)}, scores, damages,
                 Value::list({
                     apples(40, 1.1),
                     pears(30, 1.1),
                     oranges(20, 1.1),
                     worms(34, 3, 1, only("onlyFromFruits"), every(3000, 4500)),
                     flies(10, 2, 1.3, only("onlyScrew"), every(3500, 5000)),
                     biters("aoMeenScrew", 10, 2, 1, only("onlyScrew"), every(2500, 3500)),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoScrew", "aoFly", "aoMeenScrew"});
}

// Level 5: some apples split in two, and bananas join.
Value level5(const Value& scores, const Value& damages) {
    return level({"Background2", Normal, 17000, 16, 14, 800, 1.15, 1.05, 60, 5, bounds(80, 50, 65, 45)}, scores,
                 damages,
                 Value::list({
                     splits(apples(40, 1.15), 4),
                     pears(30, 1.15),
                     oranges(20, 1.15),
                     bananas(10, 1.15),
                     worms(40, 3, 1, only("onlyFromFruits"), every(2800, 4200)),
                     flies(12, 2, 1.4, only("onlyScrew"), every(3000, 4500)),
                     biters("aoMeenScrew", 12, 3, 1.1, only("onlyScrew"), every(2200, 3200)),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoBanana", "aoScrew", "aoFly", "aoMeenScrew"});
}

// Level 6: hold out for a minute; health never runs out, strikes only cost points.
Value level6(const Value& scores, const Value& damages) {
    Value waves = Value::list({
        Value::list({apples(60, 1.3), pears(40, 1.3), worms(40, 4, 1.1, every(2500, 3500), every(2500, 3500)),
                     flies(20, 2, 1.4, only("onlyScrew"), every(3000, 4000)),
                     biters("aoMeenScrew", 20, 2, 1.1, only("onlyScrew"), every(2500, 3500))}),
        Value::list({apples(60, 1.4), oranges(40, 1.4), worms(40, 4, 1.2, every(2000, 3000), every(2000, 3000)),
                     flies(30, 3, 1.5, every(4000, 5000), every(2500, 3500)),
                     biters("aoMeenScrew", 20, 2, 1.2, only("onlyScrew"), every(2200, 3000))}),
        Value::list({apples(60, 1.5), pears(40, 1.5), bananas(20, 1.5),
                     worms(50, 5, 1.3, every(1500, 2500), every(1800, 2600)),
                     flies(30, 3, 1.6, every(3500, 4500), every(2200, 3200)),
                     biters("aoMeenScrew", 30, 3, 1.3, every(4000, 5000), every(2000, 2800))}),
    });
    return level({"Background2", TimeLimit, 20000, 0, 0, 1000, 1.2, 1.1, 60, 6, bounds(80, 50, 65, 45)}, scores,
                 damages,
                 Value::list({
                     apples(60, 1.2),
                     pears(40, 1.2),
                     worms(40, 3, 1, only("onlyFromFruits"), every(3000, 4000)),
                     flies(20, 2, 1.3, only("onlyScrew"), every(3500, 4500)),
                     biters("aoMeenScrew", 20, 2, 1, only("onlyScrew"), every(3000, 4000)),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoBanana", "aoScrew", "aoFly", "aoMeenScrew"}, waves);
}

// Level 7, the embankment: wasps.
Value level7(const Value& scores, const Value& damages) {
    return level({"Background3", Normal, 22000, 16, 16, 900, 1.2, 1.1, 60, 7, bounds(80, 50, 65, 45)}, scores, damages,
                 Value::list({
                     apples(40, 1.2),
                     pears(30, 1.2),
                     oranges(24, 1.2),
                     worms(44, 3, 1.1, only("onlyFromFruits"), every(2500, 4000)),
                     flies(12, 2, 1.4, only("onlyScrew"), every(3000, 4000)),
                     biters("ao_Wasp", 10, 2, 1.5, only("onlyScrew"), every(2500, 3500)),
                     biters("aoMeenScrew", 8, 2, 1.1, only("onlyScrew"), every(2500, 3500)),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoScrew", "aoFly", "ao_Wasp", "aoMeenScrew"});
}

// Level 8: worms also come out of the ground, and flies take two taps.
Value level8(const Value& scores, const Value& damages) {
    return level({"Background3", Normal, 28000, 18, 20, 900, 1.25, 1.15, 65, 8, bounds(80, 50, 65, 45)}, scores,
                 damages,
                 Value::list({
                     apples(40, 1.25),
                     pears(30, 1.25),
                     oranges(24, 1.25),
                     bananas(10, 1.25),
                     worms(50, 4, 1.1, every(2500, 4000), every(2500, 3800)),
                     lives(flies(14, 2, 1.4, only("onlyScrew"), every(2800, 3800)), 2),
                     biters("ao_Wasp", 12, 2, 1.5, only("onlyScrew"), every(2300, 3300)),
                     biters("aoMeenScrew", 10, 2, 1.2, only("onlyScrew"), every(2300, 3300)),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoBanana", "aoScrew", "aoFly", "ao_Wasp", "aoMeenScrew"});
}

// Level 9: the clock stands; play on until the glass gives in.
Value level9(const Value& scores, const Value& damages) {
    Value waves = Value::list({
        Value::list({apples(60, 1.3), pears(40, 1.3), worms(40, 4, 1.2, every(2500, 3500), every(2500, 3500)),
                     flies(20, 2, 1.5, only("onlyScrew"), every(3000, 4000)),
                     biters("ao_Wasp", 20, 2, 1.5, only("onlyScrew"), every(2500, 3500))}),
        Value::list({apples(60, 1.4), oranges(40, 1.4), worms(50, 4, 1.3, every(2000, 3000), every(2000, 3000)),
                     flies(30, 3, 1.6, every(4000, 5000), every(2500, 3500)),
                     biters("ao_Wasp", 20, 2, 1.6, only("onlyScrew"), every(2200, 3000)),
                     biters("aoMeenScrew", 20, 2, 1.3, only("onlyScrew"), every(2200, 3000))}),
        Value::list({apples(80, 1.5), pears(60, 1.5), bananas(30, 1.5),
                     worms(80, 5, 1.4, every(1500, 2500), every(1800, 2600)),
                     flies(60, 3, 1.7, every(3000, 4000), every(2000, 3000)),
                     biters("ao_Wasp", 40, 3, 1.7, every(4000, 5000), every(2000, 2800)),
                     biters("aoMeenScrew", 40, 2, 1.4, only("onlyScrew"), every(2000, 2800))}),
    });
    return level({"Background3", HealthLimit, 25000, 0, 0, 800, 1.25, 1.15, 0, 9, bounds(80, 50, 65, 45)}, scores,
                 damages,
                 Value::list({
                     apples(60, 1.2),
                     pears(40, 1.2),
                     worms(40, 3, 1.1, only("onlyFromFruits"), every(3000, 4000)),
                     flies(20, 2, 1.4, only("onlyScrew"), every(3500, 4500)),
                     biters("ao_Wasp", 20, 2, 1.4, only("onlyScrew"), every(3000, 4000)),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoBanana", "aoScrew", "aoFly", "ao_Wasp", "aoMeenScrew"}, waves);
}

// Level 10, the night garden: scorpions, two taps each.
Value level10(const Value& scores, const Value& damages) {
    return level({"Background4", Normal, 32000, 18, 20, 1000, 1.3, 1.15, 65, 10, bounds(75, 50, 65, 45)}, scores,
                 damages,
                 Value::list({
                     apples(40, 1.3),
                     pears(30, 1.3),
                     oranges(24, 1.3),
                     worms(50, 4, 1.2, only("onlyFromFruits"), every(2300, 3500)),
                     flies(12, 2, 1.5, only("onlyScrew"), every(2800, 3800)),
                     lives(biters("ao_Scorp", 10, 2, 1.2, only("onlyScrew"), every(2000, 3000)), 2),
                     biters("ao_Wasp", 10, 2, 1.5, only("onlyScrew"), every(2300, 3300)),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoScrew", "aoFly", "ao_Scorp", "ao_Wasp"});
}

// Level 11: fruits and worms that split.
Value level11(const Value& scores, const Value& damages) {
    return level({"Background4", Normal, 38000, 20, 24, 1000, 1.35, 1.2, 70, 11, bounds(75, 50, 65, 45)}, scores,
                 damages,
                 Value::list({
                     splits(apples(40, 1.35), 5),
                     splits(pears(30, 1.35), 3),
                     oranges(24, 1.35),
                     bananas(12, 1.35),
                     splits(worms(56, 4, 1.2, only("onlyFromFruits"), every(2200, 3300)), 4),
                     lives(flies(14, 2, 1.5, only("onlyScrew"), every(2600, 3600)), 2),
                     lives(biters("ao_Scorp", 10, 2, 1.25, only("onlyScrew"), every(2000, 2800)), 2),
                     biters("ao_Wasp", 10, 2, 1.6, only("onlyScrew"), every(2200, 3000)),
                     biters("aoMeenScrew", 10, 2, 1.2, only("onlyScrew"), every(2200, 3000)),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoBanana", "aoScrew", "aoFly", "ao_Scorp", "ao_Wasp",
                  "aoMeenScrew"});
}

// Level 12: a long hold-out in the dark.
Value level12(const Value& scores, const Value& damages) {
    Value waves = Value::list({
        Value::list({apples(60, 1.4), pears(40, 1.4), worms(50, 4, 1.3, every(2200, 3200), every(2200, 3200)),
                     flies(30, 2, 1.6, only("onlyScrew"), every(2800, 3800)),
                     lives(biters("ao_Scorp", 20, 2, 1.3, only("onlyScrew"), every(2200, 3000)), 2)}),
        Value::list({apples(60, 1.5), oranges(40, 1.5), worms(60, 5, 1.4, every(1800, 2600), every(1800, 2600)),
                     flies(40, 3, 1.7, every(3500, 4500), every(2200, 3200)),
                     biters("ao_Wasp", 30, 2, 1.7, only("onlyScrew"), every(2000, 2800)),
                     lives(biters("ao_Scorp", 20, 2, 1.3, only("onlyScrew"), every(2000, 2800)), 2)}),
        Value::list({apples(80, 1.6), pears(60, 1.6), bananas(30, 1.6),
                     worms(80, 5, 1.5, every(1400, 2200), every(1600, 2400)),
                     flies(60, 3, 1.8, every(3000, 4000), every(2000, 2800)),
                     biters("ao_Wasp", 40, 3, 1.8, every(3500, 4500), every(1800, 2600)),
                     lives(biters("ao_Scorp", 30, 2, 1.4, only("onlyScrew"), every(1800, 2600)), 2)}),
        Value::list({apples(80, 1.7), pears(60, 1.7), oranges(40, 1.7),
                     worms(80, 6, 1.6, every(1200, 2000), every(1400, 2200)),
                     flies(60, 4, 1.9, every(2500, 3500), every(1800, 2600)),
                     biters("ao_Wasp", 40, 3, 1.9, every(3000, 4000), every(1600, 2400)),
                     lives(biters("ao_Scorp", 40, 3, 1.5, every(4000, 5000), every(1600, 2400)), 2)}),
    });
    return level({"Background4", TimeLimit, 30000, 0, 0, 1000, 1.35, 1.2, 75, 12, bounds(75, 50, 65, 45)}, scores,
                 damages,
                 Value::list({
                     apples(60, 1.3),
                     pears(40, 1.3),
                     worms(40, 3, 1.2, only("onlyFromFruits"), every(2800, 3800)),
                     flies(20, 2, 1.5, only("onlyScrew"), every(3000, 4000)),
                     lives(biters("ao_Scorp", 20, 2, 1.2, only("onlyScrew"), every(2500, 3500)), 2),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoBanana", "aoScrew", "aoFly", "ao_Scorp", "ao_Wasp"}, waves);
}

// Level 13, the farmyard: the dragon, slow to come and hard to stop.
Value level13(const Value& scores, const Value& damages) {
    return level({"Background5", Normal, 40000, 20, 24, 1200, 1.4, 1.2, 70, 13, bounds(80, 50, 65, 45)}, scores,
                 damages,
                 Value::list({
                     apples(40, 1.4),
                     pears(30, 1.4),
                     oranges(24, 1.4),
                     bananas(12, 1.4),
                     worms(56, 4, 1.3, only("onlyFromFruits"), every(2200, 3200)),
                     flies(12, 2, 1.6, only("onlyScrew"), every(2600, 3600)),
                     puff(lives(biters("ao_Draco", 6, 1, 1, only("onlyScrew"), every(3500, 4500)), 3)),
                     biters("ao_Wasp", 10, 2, 1.6, only("onlyScrew"), every(2200, 3000)),
                     biters("aoMeenScrew", 10, 2, 1.25, only("onlyScrew"), every(2200, 3000)),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoBanana", "aoScrew", "aoFly", "ao_Draco", "ao_Wasp",
                  "aoMeenScrew"});
}

// Level 14: every look at once; on the hard setting the dragons come too.
Value level14(const Value& scores, const Value& damages) {
    return level({"Background5", Normal, 45000, 22, 28, 1200, 1.45, 1.25, 75, 14, bounds(80, 50, 65, 45)}, scores,
                 damages,
                 Value::list({
                     splits(apples(44, 1.45), 5),
                     pears(34, 1.45),
                     oranges(26, 1.45),
                     bananas(14, 1.45),
                     worms(64, 4, 1.35, every(3000, 4500), every(2000, 3000)),
                     lives(flies(14, 2, 1.6, only("onlyScrew"), every(2500, 3500)), 2),
                     onlyIn(puff(lives(biters("ao_Draco", 6, 1, 1.05, only("onlyScrew"), every(3300, 4300)), 3)),
                            "hard"),
                     lives(biters("ao_Scorp", 10, 2, 1.3, only("onlyScrew"), every(2000, 2800)), 2),
                     biters("ao_Wasp", 12, 2, 1.7, only("onlyScrew"), every(2000, 2800)),
                     biters("aoMeenScrew", 12, 2, 1.3, only("onlyScrew"), every(2000, 2800)),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoBanana", "aoScrew", "aoFly", "ao_Draco", "ao_Scorp",
                  "ao_Wasp", "aoMeenScrew"});
}

// Level 15: the farmyard stands its ground until the glass breaks.
Value level15(const Value& scores, const Value& damages) {
    Value waves = Value::list({
        Value::list({apples(60, 1.5), pears(40, 1.5), worms(60, 4, 1.4, every(2200, 3200), every(2000, 3000)),
                     flies(30, 2, 1.7, only("onlyScrew"), every(2600, 3600)),
                     biters("ao_Wasp", 30, 2, 1.7, only("onlyScrew"), every(2200, 3000)),
                     puff(lives(biters("ao_Draco", 10, 1, 1.1, only("onlyScrew"), every(3200, 4200)), 3))}),
        Value::list({apples(80, 1.6), oranges(50, 1.6), worms(80, 5, 1.5, every(1800, 2600), every(1800, 2600)),
                     flies(50, 3, 1.8, every(3000, 4000), every(2000, 3000)),
                     lives(biters("ao_Scorp", 30, 2, 1.4, only("onlyScrew"), every(1800, 2600)), 2),
                     puff(lives(biters("ao_Draco", 10, 1, 1.15, only("onlyScrew"), every(3000, 4000)), 3))}),
        Value::list({apples(100, 1.7), pears(80, 1.7), bananas(40, 1.7),
                     worms(120, 6, 1.6, every(1200, 2000), every(1400, 2200)),
                     flies(80, 4, 1.9, every(2500, 3500), every(1800, 2600)),
                     biters("ao_Wasp", 60, 3, 1.9, every(3000, 4000), every(1600, 2400)),
                     lives(biters("ao_Scorp", 40, 2, 1.5, only("onlyScrew"), every(1600, 2400)), 2),
                     puff(lives(biters("ao_Draco", 20, 2, 1.2, every(6000, 8000), every(2800, 3600)), 3))}),
    });
    return level({"Background5", HealthLimit, 35000, 0, 0, 1000, 1.45, 1.25, 0, 15, bounds(80, 50, 65, 45)}, scores,
                 damages,
                 Value::list({
                     apples(60, 1.4),
                     pears(40, 1.4),
                     worms(50, 3, 1.3, only("onlyFromFruits"), every(2600, 3600)),
                     flies(20, 2, 1.6, only("onlyScrew"), every(3000, 4000)),
                     biters("aoMeenScrew", 20, 2, 1.3, only("onlyScrew"), every(2500, 3500)),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoBanana", "aoScrew", "aoFly", "ao_Draco", "ao_Scorp",
                  "ao_Wasp", "aoMeenScrew"},
                 waves);
}

// Level 16, the greenhouse: everything, tougher.
Value level16(const Value& scores, const Value& damages) {
    return level({"Background6", Normal, 52000, 24, 30, 1300, 1.5, 1.3, 80, 16, bounds(75, 50, 65, 45)}, scores,
                 damages,
                 Value::list({
                     splits(apples(48, 1.5), 6),
                     splits(pears(36, 1.5), 4),
                     oranges(28, 1.5),
                     bananas(16, 1.5),
                     splits(worms(70, 5, 1.4, every(2800, 4000), every(1800, 2800)), 6),
                     lives(flies(16, 2, 1.7, only("onlyScrew"), every(2400, 3400)), 2),
                     puff(lives(biters("ao_Draco", 6, 1, 1.1, only("onlyScrew"), every(3200, 4200)), 3)),
                     lives(biters("ao_Scorp", 12, 2, 1.35, only("onlyScrew"), every(1900, 2700)), 2),
                     lives(biters("ao_Wasp", 12, 2, 1.8, only("onlyScrew"), every(1900, 2700)), 2),
                     biters("aoMeenScrew", 12, 2, 1.35, only("onlyScrew"), every(1900, 2700)),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoBanana", "aoScrew", "aoFly", "ao_Draco", "ao_Scorp",
                  "ao_Wasp", "aoMeenScrew"});
}

// Level 17: the same crowd, faster; the hard setting adds a second dragon at a time.
Value level17(const Value& scores, const Value& damages) {
    Value dragons = puff(lives(biters("ao_Draco", 8, 1, 1.15, only("onlyScrew"), every(3000, 4000)), 3));
    Value hardDragons = onlyIn(puff(lives(biters("ao_Draco", 10, 2, 1.2, only("onlyScrew"), every(2800, 3600)), 3)),
                               "hard");
    return level({"Background6", Normal, 60000, 26, 34, 1300, 1.6, 1.35, 80, 17, bounds(75, 50, 65, 45)}, scores,
                 damages,
                 Value::list({
                     splits(apples(50, 1.6), 6),
                     splits(pears(40, 1.6), 4),
                     oranges(30, 1.6),
                     bananas(18, 1.6),
                     splits(worms(80, 5, 1.5, every(2500, 3500), every(1600, 2600)), 8),
                     lives(flies(18, 3, 1.8, only("onlyScrew"), every(2200, 3200)), 2),
                     onlyIn(dragons, "easy"),
                     hardDragons,
                     lives(biters("ao_Scorp", 14, 2, 1.4, only("onlyScrew"), every(1800, 2600)), 2),
                     lives(biters("ao_Wasp", 14, 2, 1.9, only("onlyScrew"), every(1800, 2600)), 2),
                     lives(biters("aoMeenScrew", 14, 2, 1.4, only("onlyScrew"), every(1800, 2600)), 2),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoBanana", "aoScrew", "aoFly", "ao_Draco", "ao_Scorp",
                  "ao_Wasp", "aoMeenScrew"});
}

// Level 18: the last stand, a minute and a half.
Value level18(const Value& scores, const Value& damages) {
    Value waves = Value::list({
        Value::list({apples(60, 1.6), pears(40, 1.6), worms(60, 5, 1.5, every(2000, 3000), every(1800, 2600)),
                     lives(flies(40, 3, 1.8, only("onlyScrew"), every(2400, 3200)), 2),
                     lives(biters("ao_Wasp", 30, 2, 1.8, only("onlyScrew"), every(2000, 2800)), 2),
                     biters("aoMeenScrew", 30, 2, 1.4, only("onlyScrew"), every(2000, 2800))}),
        Value::list({apples(80, 1.7), oranges(50, 1.7), worms(80, 5, 1.6, every(1600, 2400), every(1600, 2400)),
                     lives(flies(50, 3, 1.9, every(3000, 4000), every(2000, 2800)), 2),
                     lives(biters("ao_Scorp", 30, 2, 1.45, only("onlyScrew"), every(1800, 2600)), 2),
                     puff(lives(biters("ao_Draco", 10, 1, 1.2, only("onlyScrew"), every(2800, 3600)), 3))}),
        Value::list({apples(100, 1.8), pears(80, 1.8), bananas(40, 1.8),
                     splits(worms(100, 6, 1.7, every(1200, 2000), every(1400, 2200)), 10),
                     lives(flies(80, 4, 2, every(2500, 3500), every(1800, 2600)), 2),
                     lives(biters("ao_Wasp", 60, 3, 2, every(3000, 4000), every(1600, 2400)), 2),
                     lives(biters("ao_Scorp", 40, 2, 1.5, only("onlyScrew"), every(1600, 2400)), 2)}),
        Value::list({apples(100, 1.9), pears(80, 1.9), oranges(60, 1.9),
                     splits(worms(120, 7, 1.8, every(1000, 1800), every(1200, 2000)), 12),
                     lives(flies(80, 4, 2.1, every(2200, 3200), every(1600, 2400)), 2),
                     lives(biters("ao_Wasp", 60, 3, 2.1, every(2800, 3800), every(1500, 2200)), 2),
                     lives(biters("aoMeenScrew", 60, 3, 1.6, every(2800, 3800), every(1500, 2200)), 2),
                     puff(lives(biters("ao_Draco", 20, 2, 1.3, every(6000, 8000), every(2600, 3400)), 3))}),
        Value::list({apples(120, 2), pears(100, 2), oranges(80, 2), bananas(40, 2),
                     splits(worms(150, 8, 1.9, every(900, 1600), every(1000, 1800)), 16),
                     lives(flies(100, 5, 2.2, every(2000, 3000), every(1500, 2200)), 2),
                     lives(biters("ao_Wasp", 80, 3, 2.2, every(2500, 3500), every(1400, 2000)), 2),
                     lives(biters("ao_Scorp", 60, 3, 1.7, every(3000, 4000), every(1400, 2000)), 2),
                     puff(lives(biters("ao_Draco", 30, 2, 1.4, every(5000, 7000), every(2400, 3200)), 3))}),
    });
    return level({"Background6", TimeLimit, 45000, 0, 0, 1000, 1.6, 1.35, 90, 18, bounds(75, 50, 65, 45)}, scores,
                 damages,
                 Value::list({
                     apples(60, 1.5),
                     pears(40, 1.5),
                     worms(50, 4, 1.4, only("onlyFromFruits"), every(2200, 3200)),
                     lives(flies(30, 2, 1.7, only("onlyScrew"), every(2600, 3600)), 2),
                     biters("aoMeenScrew", 30, 2, 1.35, only("onlyScrew"), every(2200, 3000)),
                 }),
                 {"aoApple", "aoPear", "aoOrange", "aoBanana", "aoScrew", "aoFly", "ao_Draco", "ao_Scorp",
                  "ao_Wasp", "aoMeenScrew"},
                 waves);
}

// ---------------------------------------------------------------- scenery

Value move(double time, double x, double y, double rotation) {
    return Value::table({{"time", time}, {"x", x}, {"y", y}, {"rotation", rotation}});
}

// The town's cart of apples on the cobbles: each tap on it rolls it to its other place. The
// wheels turn as far as the roll carries them (radius 16).
Value townCart() {
    constexpr double x1 = 135, x2 = 335, y = 230, roll = 500;
    constexpr double wheelTurn = (x2 - x1) / 16 * 180 / 3.14159265358979;  // degrees
    auto part = [&](const char* name, double dx, double dy, double spin) {
        return Value::table({
            {"spriteName", "aoAutumnTown"},
            {"name", name},
            {"x", x1 + dx},
            {"y", y + dy},
            {"moving", Value::table({{"Idle1", move(roll, x2 + dx, y + dy, spin)},
                                     {"Idle2", move(roll, x1 + dx, y + dy, 0)}})},
        });
    };
    Value body = part("aoATCart", 0, 0, 0);
    body.set("BGObjclass", "CBackGroundObjCart");
    return Value::table({
        {"complicated", true},
        {"objects", Value::list({part("aoATCartWheelBack", -38, 32, wheelTurn),
                                 part("aoATCartWheelFront", 40, 32, wheelTurn), body})},
    });
}

// The embankment's steamer toots at a tap, twice, then furls its sails for good.
Value embankmentShip() {
    return Value::table({
        {"spriteName", "aoEmbarkment"},
        {"name", "aoEMship"},
        {"x", 295},
        {"y", 168},
        {"backObjType", 2},
        {"finishAnimation", Value::list({"Action", "Action", "Done"})},
    });
}

// Now and then the lighthouse flashes until a tap catches a flash; then it turns on for good.
Value embankmentLighthouse() {
    return Value::table({
        {"spriteName", "aoEmbarkment"},
        {"name", "aoEMlighthouse"},
        {"x", 420},
        {"y", 104},
        {"idleTime", 8000},
        {"backObjType", 3},
        {"startAnimation", "Action"},
        {"finishAnimation", Value::list({"Done", "Start"})},
    });
}

// The night garden's street lamp flickers now and then; untapped, it goes out and the garden
// goes dark until it comes back on.
Value gardenLamp() {
    return Value::table({
        {"spriteName", "aoLightSwitch"},
        {"name", "aoLSLamp"},
        {"BGObjclass", "CBackGroundObjSwitcher"},
        {"x", 398},
        {"y", 226},
        {"idleTime", 6000},
        {"startAnimation", "Flicker"},
        {"finishAnimation", Value::list({"Fix", "Start"})},
        {"actionSound", SoundData["MenuClick"]},
    });
}

// Each backdrop brings its own scenery.
void addScenery(const Value& levels) {
    for (size_t i = 1; i <= levels.length(); ++i) {
        const Value l = levels[int(i)];
        const std::string bg = l["bg"].asString();
        Value objects = Value::table();
        std::string set;
        if (bg == "Background2") {
            objects = Value::list({townCart()});
            set = "aoAutumnTown";
        } else if (bg == "Background3") {
            objects = Value::list({embankmentShip(), embankmentLighthouse()});
            set = "aoEmbarkment";
        } else if (bg == "Background4") {
            objects = Value::list({gardenLamp()});
            set = "aoLightSwitch";
            Value extra = l["additionalData"].isTable() ? l["additionalData"] : Value::table();
            extra.set("BGswitcher", true);
            l.set("additionalData", extra);
        }
        if (set.empty()) continue;
        l.set("backgroundObjects", objects);
        if (l["Spritesets"].isTable()) l["Spritesets"].set(set, animsPath + set + ".png");
    }
}

}  // namespace

Value getLevelData() {
    // The table names sound entries; tools and tests may ask before start-up made them.
    if (!SoundData.isTable()) MakeSoundData();
    Value scores = sharedScores();
    Value damages1 = damagesWithCreatures();
    Value damages2 = damagesWithoutCreatures();
    Value levels = Value::list({
        level1(scores, damages1),
        // The first level that brings a creature or a survival mode explains it on a help card.
        withHelp(level2(scores, damages2), "worm"),  // its worms never turn, so nothing strikes
        withHelp(level3(scores, damages1), "fly"),
        withHelp(level4(scores, damages1), "biter"),
        level5(scores, damages1),
        withHelp(level6(scores, damages1), "survival"),  // on time
        level7(scores, damages1),
        level8(scores, damages1),
        withHelp(level9(scores, damages1), "survival2"),  // on health
        level10(scores, damages1),
        level11(scores, damages1),
        level12(scores, damages1),
        level13(scores, damages1),
        level14(scores, damages1),
        level15(scores, damages1),
        level16(scores, damages1),
        level17(scores, damages1),
        level18(scores, damages1),
    });
    addScenery(levels);
    return levels;
}
