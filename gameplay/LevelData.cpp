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

}  // namespace

Value getLevelData() {
    // The table names sound entries; tools and tests may ask before start-up made them.
    if (!SoundData.isTable()) MakeSoundData();
    Value scores = sharedScores();
    Value damages1 = damagesWithCreatures();
    Value damages2 = damagesWithoutCreatures();
    (void)damages2;  // the creature levels of the next issue use it
    Value levels = Value::list({level1(scores, damages1)});
    return levels;
}
