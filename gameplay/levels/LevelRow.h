#pragma once
// A level as a designer writes it: one row of named fields. The levels of a backdrop live in
// that backdrop's file here in gameplay/levels/, and gameplay/LevelData.cpp lists them in
// playing order, which gives each level its number.
#include <string>
#include <vector>

#include "frame/Value.h"
#include "gameplay/LevelData.h"
#include "gameplay/levels/LevelEntries.h"

namespace levels {

// A level background and the scenery that every level on it brings.
struct Backdrop {
    const char* bg;                // "LvlBackgrounds/<bg>.png" and its two level-list icons
    Value (*scenery)() = nullptr;  // a new list of scenery entries; none: a bare backdrop
};

// A help card, "HelpPopups/<picture>"; a card named alone shows "<name>.png".
struct HelpCard {
    HelpCard(const char* name) : name(name), picture(std::string(name) + ".png") {}
    HelpCard(const char* name, const char* picture) : name(name), picture(picture) {}
    std::string name, picture;
};

// Margins of the playfield in points, for spawn points and paths.
struct Bounds {
    int top, bottom, left, right;
};

enum class Damages { withCreatures, withoutCreatures };

struct LevelRow {
    Backdrop backdrop{};
    EGameMode gameMode = Normal;
    const char* music = "";   // a sound table entry: "Level1".."Level30" or "Holl1".."Holl6"
    double timeLimit = 0;     // s; 0: none given (60 s; a health-limited level's clock stands)
    double health = 0;        // starting health, the full life bar
    double endScores = 0;     // the total worth five stars
    int endFruits = 0, endEnemies = 0;  // targets of a normal level
    double speed = 1, animSpeed = 1;    // of spawn entries that give none
    Bounds bounds{};
    Damages damages = Damages::withCreatures;
    std::vector<HelpCard> help{};  // opened one after the other as play starts
    Value enemies{};               // the spawn entries (LevelEntries.h)
    Value survivalEnemies{};       // a survival level's waves, in order

    // The level entry the game reads, on the tables its list shares.
    Value entry(const SharedTables& shared) const;
};

}  // namespace levels
