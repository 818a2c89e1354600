#pragma once
// Whether a level's goals can still be met however quickly the player squashes things: read
// from the level table alone, for a player who taps every fruit the moment it shows (so no
// worm ever crawls out of one) and every creature the moment it appears.
//
// A normal level needs fruits enough, and creatures enough that come on their own (a timer
// of the spawner, not a fruit), each at a pace that leaves room on the clock; and one fruit
// that keeps coming for the whole clock, so the field never stands empty. A level that is
// won when the health runs out needs strikers that keep coming for as long as it may last.
#include <string>
#include <vector>

#include "frame/Value.h"

namespace balance {

struct Shortfall {
    int level = 0;
    bool easy = false;
    std::string goal;  // "fruits", "creatures", "field", "threat"
    std::string why;
};

// The level entry numbered `number`, on one setting.
std::vector<Shortfall> CheckLevel(const Value& level, int number, bool easy);
// Every level of a level table, on both settings.
std::vector<Shortfall> CheckTable(const Value& levels);

std::string Describe(const Shortfall& s);

// The taps a second a normal level asks for at the spawner's own pace: every creature that
// comes on its own squashed (a tap a life, copies of splits included) and the fruit target
// spread over the clock. 0 for a survival level.
double TapsPerSecond(const Value& level, bool easy);
// The share of the clock a normal level's creature target takes at that pace (the reach
// check asks for at most 0.6). 0 for a survival level or one without a creature target.
double CreatureClockShare(const Value& level, bool easy);

}  // namespace balance
