#pragma once
// The creature kinds, each a record of its own file in this folder (CreatureKind.h), and what
// is looked up in them. The first use of the records also gives the lower tables what the
// records keep for them: the sequence timings of their looks to the animation factory's
// table, and their sounds to the sound table.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/creatures/CreatureKind.h"

namespace creatures {

// Every kind, in the order the spawner matches keys and a worm tries its targets.
std::span<const CreatureKind* const> all();

// The kind a level file names ("fly"); nullptr for none.
const CreatureKind* named(std::string_view name);
// The kind of a spawn entry's key: a kind keyed alone by exactly its key, one keyed by look by
// a key that contains its key; nullptr for none.
const CreatureKind* ofKey(std::string_view key);
// The kind that draws with a sprite set, and its look; nullptr for none.
const CreatureKind* ofLook(std::string_view set);
const Look* lookOf(const CreatureKind& kind, std::string_view set);
// The spawn-entry key of one look of a kind.
std::string keyOf(const CreatureKind& kind, std::string_view set);

// The keys a worm may turn into, in the order it tries them.
const std::vector<std::string>& wormTargets();

// What is wrong with records, checked as the game starts: each kind's fields, and its
// looks' sprite sets against the folder `animsDir` (both resolutions, data and picture).
// One line naming the kind, or empty when nothing is.
std::string check(std::span<const CreatureKind* const> kinds, const std::string& animsDir);

}  // namespace creatures
