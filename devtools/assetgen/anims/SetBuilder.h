// Renders one sprite set at one resolution, trims and packs its frames, and writes the
// sheet picture and its data file.
#pragma once

#include "SetDef.h"

#include <string>

namespace animgen {

// scale 1 or 2. Returns an empty text on success, else what went wrong.
std::string buildSet(const SetDef& set, int scale, const std::string& outDir);

}  // namespace animgen
