/*
 * Holds the space vector's out-of-line members; normalize() reads len() once, before x changes, so
 * all three components are divided by the same length.
 */
#include "toolkit/tools/Vector3d.h"

#include <cmath>
#include <cstdio>

namespace tools {

// Right-handed: (1,0,0) cross (0,1,0) gives (0,0,1), and swapping the operands flips the sign.
Vector3d Vector3d::cross(const Vector3d& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
}

void Vector3d::normalize() {
    const double l = len();
    x /= l;
    y /= l;
    z /= l;
}

void Vector3d::set(std::optional<double> px, std::optional<double> py, std::optional<double> pz) {
    x = px.value_or(0);
    y = py.value_or(0);
    z = pz.value_or(0);
}

std::string Vector3d::toString() const {
    char buf[160];
    std::snprintf(buf, sizeof buf, "(%f,%f,%f)", x, y, z);
    return buf;
}

double Vector3d::len() const { return std::sqrt(x * x + y * y + z * z); }

}  // namespace tools
