#pragma once
// A space vector. Scaling is written number times vector (2 * v); there is no v * 2.
// Not written by the toolkit serializer.
#include <optional>
#include <string>
#include <tuple>

#include "frame/Object.h"

namespace tools {

class Vector3d : public Object {
public:
    Vector3d() = default;
    Vector3d(std::optional<double> px, std::optional<double> py, std::optional<double> pz) { set(px, py, pz); }

    const char* className() const override { return "Vector3d"; }

    bool operator==(const Vector3d& o) const { return x == o.x && y == o.y && z == o.z; }
    std::tuple<double, double, double> get() const { return {x, y, z}; }
    Vector3d operator+(const Vector3d& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3d operator-(const Vector3d& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3d operator-() const { return {-x, -y, -z}; }
    friend Vector3d operator*(double k, const Vector3d& v) { return {k * v.x, k * v.y, k * v.z}; }
    Vector3d operator/(double k) const { return {x / k, y / k, z / k}; }
    double dot(const Vector3d& o) const { return x * o.x + y * o.y + z * o.z; }
    Vector3d cross(const Vector3d& o) const;
    // In place; a zero vector gets not-a-number components.
    void normalize();
    // A missing component becomes 0.
    void set(std::optional<double> px, std::optional<double> py, std::optional<double> pz);
    void set(const Vector3d& o) { set(o.x, o.y, o.z); }
    void translate(double dx, double dy, double dz) {
        x += dx;
        y += dy;
        z += dz;
    }
    // "(%f,%f,%f)"
    std::string toString() const override;
    double len() const;

    double x = 0, y = 0, z = 0;
};

}  // namespace tools
