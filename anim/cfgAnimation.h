#pragma once
// The sequence timing table: per sprite set and sequence, how long one pass lasts (before the
// factory's factor of 1.5) and how many passes it plays. Compiled in, read only; the sets of
// the game's parts above the animation (the creatures' looks, whose records keep their
// timings) are added once at start-up, before any sprite of them is made.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace cfgAnimation {

struct SequenceTiming {
    std::optional<int> time;  // ms of one pass; missing: the factory's default
    std::optional<int> loop;  // passes, 0 endless; missing: the factory's default
};

// Sequence name -> timing. Names match exactly, letter case included.
using SetTimings = std::map<std::string, SequenceTiming, std::less<>>;

struct AnimationTable {
    // The table's own top-level `def` entry. It names no set and no sequence, so no lookup
    // reaches it; the factory's defaults (1000 ms, endless) are its own.
    SequenceTiming def;
    // Set name (without "-x2") -> its entry; an entry may be empty.
    std::map<std::string, SetTimings, std::less<>> sets;

    // The entry of a set, or nullptr.
    const SetTimings* entry(std::string_view set) const;
    // The record of one sequence of a set, or nullptr.
    const SequenceTiming* find(std::string_view set, std::string_view sequence) const;
};

extern const AnimationTable& animations;

// The entry of a set that a part above keeps; a set given again takes the later entry.
void addSetTimings(std::string set, SetTimings timings);

}  // namespace cfgAnimation
