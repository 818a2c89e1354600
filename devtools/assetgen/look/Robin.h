// The orchard's robin, as its sprite set and its help card draw it, and the notes it sings.
#pragma once

#include <cairo.h>

namespace look {

// The robin facing left in its sprite set's units (a body 30 across, its feet at (0, +22)
// when perched): `open` parts the beak 0..1, `flap` raises the wing -1..1, `blink` shuts
// the eye.
void robin(cairo_t* cr, double open, double flap, bool blink, bool perched);

// A note of music, `size` across its head, faded by `alpha`.
void musicNote(cairo_t* cr, double x, double y, double size, double alpha = 1.0);

}  // namespace look
