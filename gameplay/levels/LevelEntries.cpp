#include "gameplay/levels/LevelEntries.h"

#include <string>
#include <utility>

namespace levels {

namespace {

Value dmg(int mn, int mx) { return Value::table({{"min", mn}, {"max", mx}}); }

Value only(const char* flag) { return Value::table({{"minTime", 0}, {"maxTime", 0}, {flag, 1}}); }

}  // namespace

SharedTables SharedTables::make() {
    SharedTables t;
    t.scores = Value::table({
        {"aoApple", 210},      {"aoBanana", 350},     {"aoPumpkin", 1000},
        {"aoOrange", 280},     {"aoPear", 250},       {"CFruit", 250},
        {"CFruit2", 300},      {"CMeenScrew", 750},   {"CMeenScrew2", 750},
        {"CScrew", 500},       {"CScrew2", 500},      {"ao_Wasp", 1500},
        {"ao_Draco", 2500},    {"ao_Scorp", 2000},    {"aoMeenScrew", 750},
        {"CFly", 1100},        {"CFly2", 1100},       {"CBullet", 1950},
        {"CBackGroundObj", 4123},
    });
    t.damagesWithCreatures = Value::table({
        {"Mallet", dmg(80, 120)},
        {"Knife", dmg(75, 100)},
        {"def", dmg(20, 60)},
        {"CMeenScrewao_Wasp", dmg(70, 71)},
        {"CMeenScrewao_Draco", dmg(200, 210)},
        {"CMeenScrewao_Scorp", dmg(50, 60)},
        {"CMeenScrewaoMeenScrew", dmg(20, 30)},
        {"CFly", dmg(100, 101)},
    });
    t.damagesWithoutCreatures = Value::table({
        {"Mallet", dmg(80, 120)},
        {"Knife", dmg(75, 100)},
        {"def", dmg(20, 60)},
    });
    return t;
}

Value range(double minTime, double maxTime) { return Value::table({{"minTime", minTime}, {"maxTime", maxTime}}); }

Value every(double minTime, double maxTime) { return range(minTime, maxTime); }
Value fromFruits() { return only("onlyFromFruits"); }
Value fromWorms() { return only("onlyScrew"); }

Value fruit(const Fruit& f) {
    return Value::table({
        {"nameOfClass", std::string("CFruit") + f.look},
        {"animName", f.look},
        {"quMax", f.quMax},
        {"quOnScreen", f.quOnScreen},
        {"speed", 0},
        {"animSpeed", f.animSpeed},
        {"Params", Value::table({{"Spawn", f.spawn}, {"Hide", f.hide}, {"Hided", f.hided}, {"Worm", f.worm}})},
    });
}

Value apples(int quMax, double pace, int quOnScreen) {
    return fruit({"aoApple", quMax, quOnScreen, 1.6, every(600 / pace, 800 / pace), range(1500 / pace, 1700 / pace),
                  range(900, 1000), range(1800 / pace, 2800 / pace)});
}
Value pears(int quMax, double pace, int quOnScreen) {
    return fruit({"aoPear", quMax, quOnScreen, 1.7, every(900 / pace, 1100 / pace), range(1300 / pace, 1500 / pace),
                  range(1000, 1100), range(2000 / pace, 3000 / pace)});
}
Value oranges(int quMax, double pace, int quOnScreen) {
    return fruit({"aoOrange", quMax, quOnScreen, 1.4, every(1400 / pace, 1600 / pace),
                  range(1100 / pace, 1300 / pace), range(900, 1000), range(1500 / pace, 2200 / pace)});
}
Value bananas(int quMax, double pace, int quOnScreen) {
    return fruit({"aoBanana", quMax, quOnScreen, 2, every(3500 / pace, 4500 / pace), range(700 / pace, 900 / pace),
                  range(1900, 3000), range(800 / pace, 1200 / pace)});
}

namespace {

Value creature(std::string key, int quMax, int quOnScreen, double speed, Value spawn, const char* timer,
               Value timing) {
    return Value::table({
        {"nameOfClass", std::move(key)},
        {"quMax", quMax},
        {"quOnScreen", quOnScreen},
        {"speed", speed},
        {"Params", Value::table({{"Spawn", std::move(spawn)}, {timer, std::move(timing)}})},
    });
}

}  // namespace

Value worms(int quMax, int quOnScreen, double speed, Value spawn, Value transform) {
    return creature("CScrew", quMax, quOnScreen, speed, std::move(spawn), "Transform", std::move(transform));
}

Value flies(int quMax, int quOnScreen, double speed, Value spawn, Value attack) {
    return creature("CFly", quMax, quOnScreen, speed, std::move(spawn), "Attack", std::move(attack));
}

Value biters(const char* look, int quMax, int quOnScreen, double speed, Value spawn, Value attack) {
    Value e = creature(std::string("CMeenScrew") + look, quMax, quOnScreen, speed, std::move(spawn), "Attack",
                       std::move(attack));
    e.set("animName", look);
    return e;
}

Value lives(Value entry, int life) {
    entry["Params"].set("lifebar", Value::table({{"life", life}}));
    return entry;
}
Value puff(Value entry) {
    entry["Params"].set("deathAnim", Value::table({{"add_anim", 1}}));
    return entry;
}
Value splits(Value entry, int quMax, int copies) {
    entry["Params"].set("secondMode", Value::table({{"quMax", quMax}, {"spawnObjCount", copies}}));
    return entry;
}
Value onlyIn(Value entry, const char* difficulty) {
    entry.set("gameMode", difficulty);
    return entry;
}

Value moveTo(double time, double x, double y, double rotation) {
    return Value::table({{"time", time}, {"x", x}, {"y", y}, {"rotation", rotation}});
}

Value cart(const Cart& c) {
    // The wheels (radius 16) turn as far as the roll carries them.
    constexpr double roll = 500;
    const double wheelTurn = (c.x2 - c.x1) / 16 * 180 / 3.14159265358979;  // degrees
    auto part = [&](const std::string& name, double dx, double dy, double spin) {
        return Value::table({
            {"spriteName", c.set},
            {"name", name},
            {"x", c.x1 + dx},
            {"y", c.y + dy},
            {"moving", Value::table({{"Idle1", moveTo(roll, c.x2 + dx, c.y + dy, spin)},
                                     {"Idle2", moveTo(roll, c.x1 + dx, c.y + dy, 0)}})},
        });
    };
    const std::string body = c.body;
    Value main = part(body, 0, 0, 0);
    main.set("BGObjclass", "CBackGroundObjCart");
    return Value::table({
        {"complicated", true},
        {"objects", Value::list({part(body + "WheelBack", -38, 32, wheelTurn), part(body + "WheelFront", 40, 32, wheelTurn),
                                 main})},
    });
}

}  // namespace levels
