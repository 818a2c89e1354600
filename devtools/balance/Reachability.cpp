/*
 * Turns a level's spawn entries into supply and pace figures and holds them against its goals,
 * without running the game. keysOf reads the entries for one setting, checkNormal or checkThreat
 * judges the result, and CheckLevel picks between them by game mode. TapsPerSecond and
 * CreatureClockShare work from the same keys, so their figures follow the same pace. Times are in
 * milliseconds until printed. Easy doubles both the clock and the spawn intervals, while quMax
 * stays as it is.
 */
#include "devtools/balance/Reachability.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "gameplay/CGameLevel.h"
#include "gameplay/creatures/Creatures.h"

namespace balance {

namespace {

// The goal must be within reach in this share of the clock at the spawner's own pace.
constexpr double kPaceShare = 0.6;
// A level on health must keep its strikers coming at least this long.
constexpr double kThreatMs = 10 * 60000;

struct Key {
    std::string name;
    // Taken as the total the timer creates, not as a cap on how many are about at once: supply is
    // quMax * kills, and the key lasts quMax * spawnMean.
    int quMax = 0;
    double spawnMean = 0;  // ms between the timer's spawns; 0: the timer never spawns it
    bool fromFruitsOnly = false, fromWormsOnly = false;
    double kills = 1;      // kills per creation, counting the copies a split leaves
    double lives = 1;      // taps to squash one
    // May be null; is() then answers false for any role, so the key counts toward no goal.
    const CreatureKind* kind = nullptr;  // the key's record
    bool is(creatures::Role r) const { return kind && *kind->role == r; }
    bool fruit() const { return is(creatures::Role::Fruit); }
    bool worm() const { return is(creatures::Role::Worm); }
    bool striker() const { return is(creatures::Role::Fly) || is(creatures::Role::Biter); }
    bool creature() const { return worm() || striker(); }
    // Also guards rate() against dividing by a zero spawnMean.
    bool onItsOwn() const { return spawnMean > 0 && !fromFruitsOnly && !fromWormsOnly; }
    double rate() const { return onItsOwn() ? 1 / spawnMean : 0; }  // per ms
};

// The spawn settings a list of entries gives on one setting (a later key replaces an earlier).
std::vector<Key> keysOf(const Value& entries, bool easy, bool filter) {
    std::map<std::string, Key> byName;
    std::vector<std::string> order;
    for (size_t i = 1; i <= entries.length(); ++i) {
        const Value e = entries[int(i)];
        const std::string mode = e["gameMode"].asString();
        // An entry marked neither "easy" nor "hard" counts on both settings.
        if (filter && ((mode == "easy" && !easy) || (mode == "hard" && easy))) continue;
        Key k;
        k.name = e["nameOfClass"].asString();
        k.kind = creatures::ofKey(k.name);
        k.quMax = e["quMax"].asInt(0);
        const Value spawn = e["Params"]["Spawn"];
        const double mn = spawn["minTime"].asNumber(0), mx = spawn["maxTime"].asNumber(mn);
        // With minTime 2000 and maxTime 4000 the mean is 3000 ms on hard and 6000 ms on easy.
        // Without a minTime it stays 0, which marks a key the timer does not spawn.
        if (mn > 0) k.spawnMean = (mn + mx) / 2 * (easy ? 2 : 1);
        k.fromFruitsOnly = spawn["onlyFromFruits"].asNumber(0) == 1;
        k.fromWormsOnly = spawn["onlyScrew"].asNumber(0) == 1;
        k.lives = std::max(1.0, e["Params"]["lifebar"]["life"].asNumber(1));
        const Value second = e["Params"]["secondMode"];
        if (second.isTable()) {
            // No more creations can split than are made. With quMax 10, a second quMax of 4 and 3
            // copies, kills is 1 + 12 / 10 = 2.2, so the supply quMax * kills comes to 22: the 10
            // themselves and their 12 copies.
            const int m = std::min(second["quMax"].asInt(0), k.quMax);
            const int copies = k.fruit() ? 2 : second["spawnObjCount"].asInt(2);
            if (k.quMax > 0) k.kills = 1 + double(copies) * m / k.quMax;
        }
        // A repeated name keeps its first place in the order, but its figures are replaced whole,
        // not merged.
        if (!byName.count(k.name)) order.push_back(k.name);
        byName[k.name] = k;
    }
    std::vector<Key> out;
    for (const std::string& n : order) out.push_back(byName[n]);
    return out;
}

std::string secs(double ms) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f s", ms / 1000);
    return b;
}

// Fruits, creatures and the field are judged apart, so one level can yield up to three shortfalls.
// Pace is tested only once the supply suffices, which also means the rate divided by is not zero.
void checkNormal(const Value& level, const std::vector<Key>& keys, double clock, Shortfall base,
                 std::vector<Shortfall>& out) {
    auto shortfall = [&](const char* goal, const std::string& why) {
        Shortfall s = base;
        s.goal = goal;
        s.why = why;
        out.push_back(s);
    };
    const int fruits = level["endFruits"].asInt(0), creatures = level["endEnemies"].asInt(0);
    double fruitSupply = 0, creatureSupply = 0;
    double fruitRate = 0, creatureRate = 0;
    bool fieldLasts = false;
    for (const Key& k : keys) {
        if (k.fruit() && k.onItsOwn()) {
            fruitSupply += k.quMax * k.kills;
            // Keys spawn side by side, so their rates add up: means of 2000 and 6000 ms give one
            // per 1500 ms. At that pace 40 take 60 s, too long for a 90 s clock, whose 60% is 54
            // s.
            fruitRate += k.rate() * k.kills;
            // One key must span the clock alone; two that each last half of it run at the same
            // time and do not add up.
            fieldLasts = fieldLasts || k.quMax * k.spawnMean >= clock;
        }
        if (k.creature() && k.onItsOwn()) {
            creatureSupply += k.quMax * k.kills;
            creatureRate += k.rate() * k.kills;
        }
    }
    if (fruitSupply < fruits)
        shortfall("fruits", std::to_string(int(fruitSupply)) + " fruits can come for " + std::to_string(fruits) + " wanted");
    else if (fruits > 0 && fruits / fruitRate > kPaceShare * clock)
        shortfall("fruits", std::to_string(fruits) + " fruits take " + secs(fruits / fruitRate) + " of a " + secs(clock) +
                                " clock");
    if (creatureSupply < creatures)
        shortfall("creatures", std::to_string(int(creatureSupply)) + " creatures come on their own for " +
                                   std::to_string(creatures) + " wanted");
    else if (creatures > 0 && creatures / creatureRate > kPaceShare * clock)
        shortfall("creatures", std::to_string(creatures) + " creatures take " + secs(creatures / creatureRate) +
                                   " of a " + secs(clock) + " clock");
    if (!fieldLasts) shortfall("field", "no fruit keeps coming for the whole " + secs(clock) + " clock");
}

// A level won when the health runs out: the strikers of the last wave must keep coming.
void checkThreat(const Value& level, bool easy, Shortfall base, std::vector<Shortfall>& out) {
    const Value waves = level["survivalEnemies"];
    const size_t n = waves.isTable() ? waves.length() : 0;
    const std::vector<Key> keys = n ? keysOf(waves[int(n)], easy, false) : keysOf(level["enemies"], easy, true);
    // The last wave's start: with three waves, the first wave's time plus two wave lengths.
    const double from = n ? CGameLevel::kFirstWaveMs + CGameLevel::kWaveMs * double(n - 1) : 0;
    double lasts = 0;
    for (const Key& k : keys) {
        // A striker without a damages entry is not counted on to run the health down.
        if (!k.striker() || !level["damages"][k.name].isTable()) continue;
        // The longest-lasting key decides, since the keys run in parallel.
        if (k.onItsOwn()) lasts = std::max(lasts, from + k.quMax * k.spawnMean);
    }
    if (lasts < kThreatMs) {
        base.goal = "threat";
        base.why = lasts > 0 ? "the strikers run out at " + secs(lasts) : "nothing that strikes comes on its own";
        out.push_back(base);
    }
}

}  // namespace

// An empty list means no shortfall was found; a mode other than 0 and 2 is not judged and gives
// the same.
std::vector<Shortfall> CheckLevel(const Value& level, int number, bool easy) {
    std::vector<Shortfall> out;
    Shortfall base;
    base.level = number;
    base.easy = easy;
    const int mode = level["gameMode"].asInt(0);
    if (mode == 0)
        checkNormal(level, keysOf(level["enemies"], easy, true),
                    level["timeLimit"].asNumber(60) * 1000 * (easy ? 2 : 1), base, out);
    else if (mode == 2)
        checkThreat(level, easy, base, out);
    return out;
}

// Table entries count from 1, so the index doubles as the level number.
std::vector<Shortfall> CheckTable(const Value& levels) {
    std::vector<Shortfall> out;
    for (size_t i = 1; i <= levels.length(); ++i)
        for (bool easy : {true, false}) {
            auto s = CheckLevel(levels[int(i)], int(i), easy);
            out.insert(out.end(), s.begin(), s.end());
        }
    return out;
}

// For example, 30 fruits on a 60 s clock ask for 0.5 taps a second; a creature every 3000 ms with
// two lives and no split adds 0.67.
double TapsPerSecond(const Value& level, bool easy) {
    if (level["gameMode"].asInt(0) != 0) return 0;
    const double clock = level["timeLimit"].asNumber(60) * 1000 * (easy ? 2 : 1);
    double perMs = level["endFruits"].asNumber(0) / clock;
    for (const Key& k : keysOf(level["enemies"], easy, true))
        if (k.creature()) perMs += k.rate() * k.kills * k.lives;
    return perMs * 1000;
}

// Lives and quMax play no part, and the share may exceed 1. Twenty creatures at one per 1500 ms
// take 30 s, half of a 60 s clock. If none comes on its own, the target counts as taking the whole
// clock.
double CreatureClockShare(const Value& level, bool easy) {
    const int creatures = level["endEnemies"].asInt(0);
    if (level["gameMode"].asInt(0) != 0 || creatures == 0) return 0;
    const double clock = level["timeLimit"].asNumber(60) * 1000 * (easy ? 2 : 1);
    double perMs = 0;
    for (const Key& k : keysOf(level["enemies"], easy, true))
        if (k.creature()) perMs += k.rate() * k.kills;
    return perMs > 0 ? creatures / perMs / clock : 1;
}

std::string Describe(const Shortfall& s) {
    return "level " + std::to_string(s.level) + " (" + (s.easy ? "easy" : "hard") + "), " + s.goal + ": " + s.why;
}

}  // namespace balance
