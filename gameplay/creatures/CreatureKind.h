#pragma once
// What one kind of creature is, in one record: the class the spawner makes, its looks (sprite
// sets with their points, strikes and timings), how its rows in a level file read, what a kill
// of it books, its sounds, what may make it and what it is to the player. Each kind's record
// is a file of this folder, listed in Creatures.cpp; whatever needs to know a kind reads it
// there (Creatures.h).
//
// Every field must be given: a record that leaves one out does not compile.
#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

#include "gameplay/Kill.h"

class CEnemy;
struct EnemyArgs;

// A field without a default.
template <class T>
class Given {
public:
    template <class U>
        requires std::constructible_from<T, U&&> && (!std::same_as<std::remove_cvref_t<U>, Given>)
    constexpr Given(U&& v) : value_(std::forward<U>(v)) {}

    constexpr const T& operator*() const { return value_; }
    constexpr const T* operator->() const { return &value_; }
    constexpr operator const T&() const { return value_; }

private:
    T value_;
};

namespace creatures {

using Make = std::shared_ptr<CEnemy> (*)(const EnemyArgs&);
template <class T>
std::shared_ptr<CEnemy> made(const EnemyArgs& a) {
    return std::make_shared<T>(a);
}

// One sequence that does not play at the animation factory's default (1000 ms a pass, endless);
// times are before the factory's factor of 1.5.
struct Timing {
    const char* sequence;
    int time;  // ms of one pass
    int loop;  // passes, 0 endless
};
inline constexpr std::span<const Timing> kDefaultTimings{};

// A range of damage, both ends included.
struct Strike {
    int min, max;
};

// An entry of the sound table and its file in the resource folder.
struct Sound {
    const char* entry;
    const char* file;
};

struct Look {
    Given<const char*> set;                  // its sprite set, drawn by devtools/assetgen/anims
    Given<std::optional<int>> points;        // scored before the kind's points; none: the kind's
    Given<std::optional<Strike>> strike;     // what its strikes cost, under its key; none: it does not strike
    Given<std::span<const Timing>> timings;  // or kDefaultTimings
};

// How a kind's spawn entries are keyed: by the kind's key alone (one look, which an entry's
// `sprites` may replace), or by the key followed by the look ("CMeenScrewao_Wasp"), an entry
// without a look drawing from all of them (or from its `sprites`).
enum class Keys { Alone, ByLook };

// How a row of the kind reads in a level file (data/levels/README.md): a fruit's showing,
// hiding and worm releases, or a creature's path speed and its one timer, which has a key of
// the file and the parameter block its class reads.
struct Row {
    enum class Form { Fruit, Creature };
    Form form;
    const char* timer = nullptr;
    const char* timerBlock = nullptr;
};
inline constexpr Row kFruitRow{Row::Form::Fruit};
constexpr Row creatureRow(const char* timer, const char* timerBlock) {
    return {Row::Form::Creature, timer, timerBlock};
}

// What it is to the player, and so to the balance bot: a fruit to clear, a worm to squash
// before it turns, or a striker that flies or walks.
enum class Role { Fruit, Worm, Fly, Biter };

// Its points in the score table: as itself and as a split copy.
struct Points {
    int itself, copy;
};

struct CreatureKind {
    Given<const char*> name;        // in the level files: kind = "fly"
    // Its spawn entries' key (see keys), its name in the score table (a split copy's with "2")
    // and the damage key of its strikes.
    Given<const char*> key;
    Given<Keys> keys;
    Given<const char*> className;   // the class made, by the spawner's class registry
    Given<Make> make;               // made<TheClass>
    Given<std::span<const Look>> looks;
    Given<Row> row;
    Given<const char*> item;        // what a kill books in the level record: "Fruits", "Worms"
    Given<Points> points;
    // Played as one appears: by a fruit itself, by whatever makes the others (the fruit that
    // lets a worm out, the worm that turns).
    Given<Sound> appears;
    Given<Sound> dies;
    Given<bool> fruitsLetItOut;
    Given<bool> wormsTurnIntoIt;
    Given<Role> role;

    KillKind kill(bool copy) const { return {key, item, copy}; }
};

}  // namespace creatures

using creatures::CreatureKind;
