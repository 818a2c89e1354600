#pragma once
// Small value types shared by the whole engine.

namespace eng {

struct Point {
    float x = 0, y = 0;
};

// Axis-aligned box. For content bounds these are logical screen points.
struct Bounds {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
};

// Components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

// The logical screen every layout is made in.
inline constexpr float kScreenW = 480.0f;
inline constexpr float kScreenH = 320.0f;

}  // namespace eng
