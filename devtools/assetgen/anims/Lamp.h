// The sequences of a lamp on a light switch (the night garden's street lamp, the
// greenhouse's grow lamp): Start (lit, glowing), Flicker (the tap window: the light
// sputters), Fix (tapped: a bright flare) and Finish (the light gone out).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "SetDef.h"

namespace animgen {

// Draws the lamp with its light at `glow` 0..1 and a flare of `flare` 0..1.
using LampFn = std::function<void(cairo_t*, double glow, double flare)>;

std::vector<SeqDef> lampSeqs(const std::string& name, LampFn draw);

}  // namespace animgen
