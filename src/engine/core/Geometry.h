// Points, sizes, rectangles and transforms. Lengths are design points, y runs up, and angles are
// degrees, clockwise.
#pragma once

#include <cmath>
#include <numbers>
#include <type_traits>

namespace hexwick {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

    double length() const { return std::sqrt(x * x + y * y); }

    /// This vector at length 1, or `fallback` when it has no direction.
    Vec2 unitOr(Vec2 fallback) const {
        const double size = length();
        return size > 0 ? Vec2{x / size, y / size} : fallback;
    }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

inline double distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<double>(width)), height(static_cast<double>(height)) {}

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : Rect(Vec2{x, y}, Size{width, height}) {}
    constexpr Rect(Vec2 origin, Size size)
        : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return size().isEmpty(); }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return !isEmpty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }

    /// The smallest rectangle around both; an empty one adds nothing.
    Rect unitedWith(const Rect& other) const;
    Rect intersectedWith(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales and turns about `pivot`, then puts the pivot at `position`.
    static Transform placing(Vec2 position, double rotation, Vec2 scale, Vec2 pivot = {});

    constexpr Vec2 operator()(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// The upright rectangle around the image of `rect`.
    Rect bound(const Rect& rect) const;

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;

    /// The map back. A map that flattens the plane has none, and gives the one that sends all to 0.
    Transform inverse() const;
};

}  // namespace hexwick
