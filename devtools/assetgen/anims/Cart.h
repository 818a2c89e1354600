// The parts of a cart that rolls between two places (the town's apple cart, the farm's hay
// wagon): each part of the composite has the sequences Start, Idle1, Start2, Idle2, Start1,
// standing at its first place, rolling right to the second, standing there, rolling back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "SetDef.h"

namespace animgen {

// Draws a part; `roll` is 0 at rest and, while rolling, the pass's progress 0..1 signed by
// the direction (negative rolling back left).
using CartPartFn = std::function<void(cairo_t*, double roll)>;

std::vector<SeqDef> cartPartSeqs(const std::string& name, int rollFrames, CartPartFn draw);

// A spoked wooden wheel of radius 16, turned by `angle` radians.
void cartWheel(cairo_t* cr, double angle);
// The wheels' part: one spoke's turn per pass, so the roll loops seamlessly.
std::vector<SeqDef> cartWheelSeqs(const std::string& name);

}  // namespace animgen
