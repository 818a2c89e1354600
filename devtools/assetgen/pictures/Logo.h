#pragma once
#include <cairo.h>

#include <string_view>

namespace pic {

// The game's title lettering: thick dark outline, a white rim and a warm orange-to-red fill,
// fitted and centred in the box.
void drawLogo(cairo_t* cr, std::string_view text, double x, double y, double w, double h);

}  // namespace pic
