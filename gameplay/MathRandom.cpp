/*
 * Draws whole and real random numbers, from a given generator or the engine's.
 */
#include "gameplay/MathRandom.h"

#include <cmath>
#include <utility>

#include "engine/Engine.h"

int mathRandom(std::mt19937& gen, double a, double b) {
    // Truncation goes towards zero: (2.9, 1.2) becomes 2 and 1, is swapped, and yields 1 or 2.
    long lo = long(std::trunc(a));
    long hi = long(std::trunc(b));
    if (hi < lo) std::swap(lo, hi);
    if (lo == hi) return int(lo);
    return int(std::uniform_int_distribution<long>(lo, hi)(gen));
}

double mathRandom(std::mt19937& gen) { return std::uniform_real_distribution<double>(0.0, 1.0)(gen); }

int mathRandom(double a, double b) { return mathRandom(eng::engine().rng(), a, b); }

double mathRandom() { return mathRandom(eng::engine().rng()); }
