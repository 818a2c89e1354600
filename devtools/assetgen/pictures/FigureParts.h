#pragma once
// Small helpers of the figure files: the outline width that suits a figure's size and a
// glossy highlight.
#include <algorithm>

#include "Paint.h"

namespace pic {

inline double lw(double r) { return std::clamp(r * 0.12, 1.0, kLine); }

inline void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double a = 0.55) {
    ellipse(cr, cx, cy, rx, ry);
    cairo_set_source_rgba(cr, 1, 1, 1, a);
    cairo_fill(cr);
}

}  // namespace pic
