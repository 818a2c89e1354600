#pragma once
// The game's random numbers with the script semantics the level data is written for:
// mathRandom(a, b) is a whole number from a to b, both included (bounds cut to whole
// numbers); mathRandom() a real in [0, 1). All draws come from the engine's seeded generator.
#include <random>

// Bounds that cross (b < a) draw from [b, a] instead of asking the generator for an empty range.
int mathRandom(std::mt19937& gen, double a, double b);
double mathRandom(std::mt19937& gen);

int mathRandom(double a, double b);
double mathRandom();
