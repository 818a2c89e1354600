#pragma once
// A level as its file says it (data/levels/, read by LevelFile.h): typed rows of named
// fields, and the level entry the game reads made from them.
#include <optional>
#include <string>
#include <vector>

#include "frame/Value.h"
#include "gameplay/LevelData.h"
#include "gameplay/creatures/CreatureKind.h"
#include "gameplay/levels/LevelEntries.h"

namespace levels {

// A help card, "HelpPopups/<picture>".
struct HelpCard {
    std::string name, picture;
};

// Margins of the playfield in points, for spawn points and paths.
struct Bounds {
    int top = 0, bottom = 0, left = 0, right = 0;
};

enum class Damages { withCreatures, withoutCreatures };

// Where the objects of a spawn entry come from: the spawner's own timer every minTime..maxTime
// ms, or only fruits letting worms out, or only worms turning.
struct Spawn {
    enum class From { Timer, Fruits, Worms };
    From from = From::Timer;
    Range every;
};

// What may appear, how many and when.
struct SpawnRow {
    const CreatureKind* kind = nullptr;  // its record (gameplay/creatures/)
    std::string look;    // its sprite set: the one of its kind's looks it draws with
    int quMax = 0;       // made in all
    int quOnScreen = 1;  // alive at once
    double speed = 0;    // a creature's path speed (fruits do not move)
    Spawn spawn;
    // A fruit's animation speed, and how long it shows (only the minTime counts), hides (the
    // same) and waits between letting worms out.
    double animSpeed = 1;
    Range hide, hided, worm;
    Range timer;         // a worm's time to turn, a fly's or biter's between strikes
    int lives = 1;       // taps to squash
    bool puff = false;   // plays the death overlay
    int splits = 0;      // that many split when squashed,
    int copies = 2;      // into this many
    std::string only;    // "easy" or "hard": that difficulty only

    Value entry() const;
    // Its spawn entries' key: its kind's, and its look for a kind keyed by look.
    std::string key() const;
};

// A scenery object, or a cart (a composite of a body and two wheels, see LevelEntries.h).
struct SceneryRow {
    std::optional<Cart> cart;
    std::string spriteName, name;
    std::optional<std::string> objClass;  // its `BGObjclass`
    double x = 0, y = 0;
    std::optional<double> idleTime;
    std::optional<int> backObjType;
    std::optional<std::string> startAnimation;
    std::vector<std::string> finishAnimation;
    std::optional<std::string> actionSound;  // a sound table entry

    Value entry() const;
};

struct LevelRow {
    std::string bg;           // "LvlBackgrounds/<bg>.png" and its two level-list icons
    EGameMode gameMode = Normal;
    double musicSpeed = 1;    // of the level's music, the sound table's entry Level<number>
    double timeLimit = 0;     // s; 0: none given (60 s; a health-limited level's clock stands)
    double health = 0;        // starting health, the full life bar
    double endScores = 0;     // the total worth five stars
    int endFruits = 0, endEnemies = 0;  // targets of a normal level
    double speed = 1, animSpeed = 1;    // of spawn entries that give none
    Bounds bounds;
    Damages damages = Damages::withCreatures;
    std::vector<HelpCard> help;  // opened one after the other as play starts
    std::vector<SceneryRow> scenery;
    std::vector<SpawnRow> enemies;
    std::vector<std::vector<SpawnRow>> waves;  // a survival level's, in order

    // The level entry the game reads, on the tables its list shares, with its music entry.
    Value entry(const SharedTables& shared, const Value& music) const;
};

}  // namespace levels
