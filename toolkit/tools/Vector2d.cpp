/*
 * Holds the plane vector's out-of-line members; normalize() divides by len(), the root of
 * len_sqr(), so (3, 4) has length 5 and becomes (0.6, 0.8).
 */
#include "toolkit/tools/Vector2d.h"

#include <cmath>
#include <cstdio>

namespace tools {

void Vector2d::normalize() {
    const double l = len();
    x /= l;
    y /= l;
}

void Vector2d::set(std::optional<double> px, std::optional<double> py) {
    x = px.value_or(0);
    y = py.value_or(0);
}

std::string Vector2d::toString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%f,%f)", x, y);
    return buf;
}

double Vector2d::len() const { return std::sqrt(len_sqr()); }

}  // namespace tools
