#pragma once
// A plane vector. Scaling is written number times vector (2 * v); there is no v * 2.
#include <optional>
#include <string>
#include <utility>

#include "frame/Object.h"

namespace tools {

class Vector2d : public Object {
public:
    Vector2d() = default;
    Vector2d(std::optional<double> px, std::optional<double> py) { set(px, py); }

    const char* className() const override { return "Vector2d"; }
    bool canBeSerialized() const override { return true; }

    bool operator==(const Vector2d& o) const { return x == o.x && y == o.y; }
    std::pair<double, double> get() const { return {x, y}; }
    Vector2d operator+(const Vector2d& o) const { return {x + o.x, y + o.y}; }
    Vector2d operator-(const Vector2d& o) const { return {x - o.x, y - o.y}; }
    Vector2d operator-() const { return {-x, -y}; }
    friend Vector2d operator*(double k, const Vector2d& v) { return {k * v.x, k * v.y}; }
    Vector2d operator/(double k) const { return {x / k, y / k}; }
    double dot(const Vector2d& o) const { return x * o.x + y * o.y; }
    // In place; a zero vector gets not-a-number components.
    void normalize();
    // A missing component becomes 0.
    void set(std::optional<double> px, std::optional<double> py);
    void set(const Vector2d& o) { set(o.x, o.y); }
    void translate(double dx, double dy) {
        x += dx;
        y += dy;
    }
    // "(%f,%f)"
    std::string toString() const override;
    double len() const;
    double len_sqr() const { return x * x + y * y; }

    double x = 0, y = 0;
};

}  // namespace tools
