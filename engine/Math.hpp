/*
 * Small value types for points, areas and colours, compared and passed by value.
 */
#pragma once
#include <cmath>

namespace qv {

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(double px, double py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares the doubles exactly, without a tolerance.
    constexpr bool operator==(const Vec2& o) const = default;

    constexpr double dot(Vec2 o) const { return x * o.x + y * o.y; }
    double length() const { return std::sqrt(x * x + y * y); }
    // The zero vector has no direction and comes back as zero instead of being divided by 0.
    Vec2 normalized() const {
        const double l = length();
        return l > 0 ? Vec2{x / l, y / l} : Vec2{};
    }
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    // The left and top edges belong to the rectangle, the right and bottom ones do not: with x = 0
    // and w = 10, 0 is inside and 10 is not. Neighbours thus never share a point.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr bool operator==(const Rect& o) const = default;
};

struct Color {
    unsigned char r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color& o) const = default;
};

}  // namespace qv
