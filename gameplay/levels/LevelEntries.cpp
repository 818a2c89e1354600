/*
 * Builds the Value tables that typed level rows are turned into. SharedTables::make walks the
 * creature records and fills one score table and two damage tables from them. pacedFruit looks up
 * a fruit's base timings and scales them by a pace, and cart lays out a body and two wheels that
 * roll together. Nothing is kept between calls but the constant timing table inside pacedFruit.
 */
#include "gameplay/levels/LevelEntries.h"

#include <string>

#include "gameplay/creatures/Creatures.h"

namespace levels {

namespace {

Value dmg(int mn, int mx) { return Value::table({{"min", mn}, {"max", mx}}); }

Value moveTo(double time, double x, double y, double rotation) {
    return Value::table({{"time", time}, {"x", x}, {"y", y}, {"rotation", rotation}});
}

}  // namespace

SharedTables SharedTables::make() {
    SharedTables t;
    t.scores = Value::table();
    t.damagesWithoutCreatures = Value::table({
        {"Mallet", dmg(80, 120)},  // a thrown object that lands
        {"Knife", dmg(75, 100)},
        {"def", dmg(20, 60)},      // a strike without a key
    });
    // The copy is taken before the loop, so creature strikes land here and damagesWithoutCreatures
    // keeps just its three rows.
    t.damagesWithCreatures = t.damagesWithoutCreatures.copy(true);
    // A kill scores by its look first, then by its kind; a strike costs by its key.
    for (const CreatureKind* c : creatures::all()) {
        for (const creatures::Look& l : *c->looks) {
            if (l.points->has_value()) t.scores.set(*l.set, **l.points);
            if (l.strike->has_value())
                t.damagesWithCreatures.set(creatures::keyOf(*c, *l.set), dmg((*l.strike)->min, (*l.strike)->max));
        }
        t.scores.set(*c->key, c->points->itself);
        t.scores.set(std::string(*c->key) + "2", c->points->copy);
    }
    t.scores.set("aoPumpkin", 1000);  // a fruit that no level shows
    t.scores.set("CBullet", 1950);
    t.scores.set("CBackGroundObj", 4123);
    return t;
}

Value range(const Range& r) { return Value::table({{"minTime", r.minTime}, {"maxTime", r.maxTime}}); }

std::optional<FruitTimings> pacedFruit(const std::string& look, double pace) {
    static const struct {
        const char* look;
        FruitTimings at1;
    } kUsual[] = {
        {"aoApple", {1.6, {600, 800}, {1500, 1700}, {900, 1000}, {1800, 2800}}},
        {"aoPear", {1.7, {900, 1100}, {1300, 1500}, {1000, 1100}, {2000, 3000}}},
        {"aoOrange", {1.4, {1400, 1600}, {1100, 1300}, {900, 1000}, {1500, 2200}}},
        {"aoBanana", {2, {3500, 4500}, {700, 900}, {1900, 3000}, {800, 1200}}},
    };
    // Dividing by pace shortens a range when pace is above 1: aoApple at pace 2 spawns every 300
    // to 400 ms instead of 600 to 800, while its hided range stays 900 to 1000 and its animSpeed
    // 1.6.
    auto faster = [pace](const Range& r) { return Range{r.minTime / pace, r.maxTime / pace}; };
    for (const auto& u : kUsual) {
        if (look != u.look) continue;
        const FruitTimings& t = u.at1;
        return FruitTimings{t.animSpeed, faster(t.spawn), faster(t.hide), t.hided, faster(t.worm)};
    }
    return std::nullopt;
}

Value cart(const Cart& c) {
    // The wheels (radius 16) turn as far as the roll carries them.
    constexpr double roll = 500;
    // Distance over radius gives radians, then degrees: from x1 = 100 to x2 = 260 is 160 / 16 = 10
    // radians, about 573 degrees. A roll to the left gives a negative turn.
    const double wheelTurn = (c.x2 - c.x1) / 16 * 180 / 3.14159265358979;  // degrees
    // Both ends of the move add the same dx and dy, so the parts keep their spacing; Idle2 brings
    // a part back to x1 and its rotation to 0.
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
    Value main = part(c.body, 0, 0, 0);
    main.set("BGObjclass", "CBackGroundObjCart");
    return Value::table({
        {"complicated", true},
        {"objects", Value::list({part(c.body + "WheelBack", -38, 32, wheelTurn),
                                 part(c.body + "WheelFront", 40, 32, wheelTurn), main})},
    });
}

}  // namespace levels
