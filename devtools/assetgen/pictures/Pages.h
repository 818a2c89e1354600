#pragma once
// Pieces of the web pages' and the house adverts' pictures that other boards share.
#include <cairo.h>

namespace pic {

// The cross-promoted game's picture: an orchard farm under the sky, fruits in the grass,
// clipped to a rounded box with the panel's border.
void drawFarmScene(cairo_t* cr, double x, double y, double w, double h);

}  // namespace pic
