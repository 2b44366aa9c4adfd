/*
 * Unites and intersects rectangles, and builds, chains and inverts affine maps. In `placing` and
 * the product, the shift comes from running a point through the map itself.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace hexwick {

Rect Rect::unitedWith(const Rect& other) const {
    // An empty rectangle still has a position, which would otherwise stretch the result.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const double left = std::min(x, other.x);
    const double bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Rect Rect::intersectedWith(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double bottom = std::max(y, other.y);
    const Rect common{left, bottom, std::min(right(), other.right()) - left,
                      std::min(top(), other.top()) - bottom};
    // Rectangles that are apart give a negative size, and ones that only touch give zero; both
    // become the plain empty one.
    return common.isEmpty() ? Rect{} : common;
}

Transform Transform::placing(Vec2 position, double rotation, Vec2 scale, Vec2 pivot) {
    const double cosine = rotation == 0 ? 1 : std::cos(toRadians(rotation));
    const double sine = rotation == 0 ? 0 : std::sin(toRadians(rotation));
    Transform map{cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, 0, 0};
    // The map has no shift yet, so this is exactly what brings the pivot to `position`.
    const Vec2 shift = position - map(pivot);
    map.tx = shift.x;
    map.ty = shift.y;
    return map;
}

Rect Transform::bound(const Rect& rect) const {
    // Absolute values keep mirrored or turned sides from cancelling: 40 by 10 after a quarter turn
    // is bounded by 10 by 40.
    const Size size{std::abs(a) * rect.width + std::abs(c) * rect.height,
                    std::abs(b) * rect.width + std::abs(d) * rect.height};
    return {(*this)(rect.center()) - size.center(), size};
}

Transform Transform::operator*(const Transform& inner) const {
    const Vec2 shift = (*this)({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            shift.x,
            shift.y};
}

Transform Transform::inverse() const {
    const double determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, 0, 0};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace hexwick
