/*
 * Measures signed distances from a point to basic shapes, and lets a Sketch gather such shapes and
 * answer with the distance to their union. Each Sketch builder stores a piece with its bounding
 * box and grows the total area. Calling the sketch sends the point to the sdf function for the
 * piece's kind and keeps the smallest result; Fill and Glow do this for every pixel they visit, so
 * the boxes are used to skip pieces early.
 */
#include "tools/artgen/shapes.h"

#include <algorithm>
#include <cmath>

namespace art::sdf {

double Circle(Vec p, Vec centre, double radius) { return Length(p - centre) - radius; }

double Ring(Vec p, Vec centre, double radius, double width) {
    return std::abs(Length(p - centre) - radius) - width / 2.0;
}

// Clamping t to 0..1 gives the round ends: past b the nearest point is b itself. From (0,0) to
// (10,0) with width 2, the point (13,4) has t = 1.3, clamped to 1, so the result is 5 - 1 = 4.
// When a equals b, t is 0 and the stroke becomes a disc.
double Segment(Vec p, Vec a, Vec b, double width) {
    const Vec ab = b - a;
    const Vec ap = p - a;
    const double len2 = Dot(ab, ab);
    const double t = len2 > 0.0 ? std::clamp(Dot(ap, ab) / len2, 0.0, 1.0) : 0.0;
    return Length(ap - ab * t) - width / 2.0;
}

double Arc(Vec p, Vec centre, double radius, double a0, double a1, double width) {
    const Vec d = p - centre;
    // Measure the point's angle from the arc's middle so the wrap at +-pi never
    // falls inside the arc.
    const double mid = (a0 + a1) / 2.0;
    const double half = (a1 - a0) / 2.0;
    const Vec local = Rotate(d, -mid);
    const double angle = std::atan2(local.y, local.x);
    // Within the span the distance is that of a full ring. Outside it the nearer end counts, and
    // the sign of the angle picks it: positive lies past a1, negative before a0.
    if (std::abs(angle) <= half) return std::abs(Length(d) - radius) - width / 2.0;
    const Vec end = centre + Polar(angle > 0 ? a1 : a0, radius);
    return Length(p - end) - width / 2.0;
}

// k is 1 on the rim, so k - 1 has the right sign but not pixel units; dividing by the gradient's
// length restores them. With rx 4, ry 2 and a point 6 along x, k = 1.5 and grad = 0.25, giving 2
// pixels. The centre returns early because grad divides by k.
double Ellipse(Vec p, Vec centre, double rx, double ry, double angle) {
    const Vec q = Rotate(p - centre, -angle);
    const double k = std::sqrt((q.x * q.x) / (rx * rx) + (q.y * q.y) / (ry * ry));
    if (k == 0.0) return -std::min(rx, ry);
    // Scale the normalised distance back by the local stretch so the rim keeps a
    // one-pixel anti-aliased edge along both axes.
    const double grad =
        std::sqrt((q.x * q.x) / (rx * rx * rx * rx) + (q.y * q.y) / (ry * ry * ry * ry)) / k;
    return (k - 1.0) / std::max(grad, 1e-9);
}

// Compares squared distances and takes one root at the end. Neighbouring corners must differ,
// since each edge's squared length is a divisor.
double Polygon(Vec p, const std::vector<Vec>& v) {
    const std::size_t n = v.size();
    double best = Dot(p - v[0], p - v[0]);
    bool inside = false;
    // j trails i and starts at the last corner, so the closing edge is included. The crossing test
    // skips level edges, which keeps its division away from zero, and counts a corner shared by
    // two edges consistently.
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vec e = v[j] - v[i];
        const Vec w = p - v[i];
        const double t = std::clamp(Dot(w, e) / Dot(e, e), 0.0, 1.0);
        const Vec b = w - e * t;
        best = std::min(best, Dot(b, b));
        // Crossing test along +x decides inside from outside.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    const double d = std::sqrt(best);
    return inside ? -d : d;
}

std::vector<Vec> RegularCorners(Vec centre, double radius, int n, double turn) {
    std::vector<Vec> corners;
    for (int k = 0; k < n; ++k) corners.push_back(centre + Polar(turn + 2.0 * kPi * k / n, radius));
    return corners;
}

// Even k lands on the outer radius and odd k on the inner, so n = 4 gives 8 corners, 45 degrees
// apart.
std::vector<Vec> StarCorners(Vec centre, double outer, double inner, int n, double turn) {
    std::vector<Vec> corners;
    for (int k = 0; k < 2 * n; ++k)
        corners.push_back(centre + Polar(turn + kPi * k / n, k % 2 == 0 ? outer : inner));
    return corners;
}

// Measures to a box shrunk by r, then takes r off again, which rounds the corners; r must not
// exceed hx or hy. With hx 10, hy 6, r 2 and q = (11, 8), dx = 3 and dy = 4, so the result is 5 -
// 2 = 3.
double Box(Vec p, Vec centre, double hx, double hy, double angle, double r) {
    const Vec q = Rotate(p - centre, -angle);
    const double dx = std::abs(q.x) - (hx - r);
    const double dy = std::abs(q.y) - (hy - r);
    const double outside = Length({std::max(dx, 0.0), std::max(dy, 0.0)});
    return outside + std::min(std::max(dx, dy), 0.0) - r;
}

}  // namespace art::sdf

namespace art {

// area_ starts inside out, so the first box replaces it whole. An empty sketch keeps it that way,
// and loops over it run zero times.
void Sketch::Grow(Bounds b) {
    area_ = {std::min(area_.x0, b.x0), std::min(area_.y0, b.y0), std::max(area_.x1, b.x1),
             std::max(area_.y1, b.y1)};
}

Sketch& Sketch::Line(Vec a, Vec b, double width) {
    Piece piece;
    piece.kind = Kind::Line;
    piece.a = a;
    piece.b = b;
    piece.width = width;
    // The stroke reaches only width / 2 past its ends, so padding by the full width leaves room
    // for the soft rim.
    piece.box = Rect(std::min(a.x, b.x) - width, std::min(a.y, b.y) - width,
                     std::max(a.x, b.x) + width, std::max(a.y, b.y) + width);
    Grow(piece.box);
    pieces_.push_back(piece);
    return *this;
}

// Writing i + 1 < size keeps an empty list from wrapping below zero. Two corners are never closed,
// as that would only repeat the same line.
Sketch& Sketch::Path(const std::vector<Vec>& corners, double width, bool closed) {
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) Line(corners[i], corners[i + 1], width);
    if (closed && corners.size() > 2) Line(corners.back(), corners.front(), width);
    return *this;
}

Sketch& Sketch::Arc(Vec centre, double radius, double a0, double a1, double width) {
    Piece piece;
    piece.kind = Kind::Arc;
    piece.a = centre;
    piece.radius = radius;
    piece.a0 = a0;
    piece.a1 = a1;
    piece.width = width;
    // The box holds the whole circle, whatever part of it the arc covers.
    piece.box = Around(centre, radius + width);
    Grow(piece.box);
    pieces_.push_back(piece);
    return *this;
}

// Here sdf::Arc gets a half span of pi, which atan2 cannot exceed, so its end branch is not taken.
Sketch& Sketch::Ring(Vec centre, double radius, double width) {
    // A full turn: the arc's end caps meet exactly at the back.
    return Arc(centre, radius, -kPi, kPi, width);
}

Sketch& Sketch::Disc(Vec centre, double radius) {
    Piece piece;
    piece.kind = Kind::Disc;
    piece.a = centre;
    piece.radius = radius;
    piece.box = Around(centre, radius);
    Grow(piece.box);
    pieces_.push_back(piece);
    return *this;
}

Sketch& Sketch::Solid(std::vector<Vec> corners) {
    Piece piece;
    piece.kind = Kind::Solid;
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (Vec v : corners) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    // Must follow the loop above, which still reads the corners.
    piece.corners = std::move(corners);
    piece.box = Rect(x0 - 2, y0 - 2, x1 + 2, y1 + 2);
    Grow(piece.box);
    pieces_.push_back(std::move(piece));
    return *this;
}

// Without pieces the result stays 1e9, far outside everything.
double Sketch::operator()(Vec p) const {
    double best = 1e9;
    for (const Piece& piece : pieces_) {
        // A piece whose box is farther than the best distance so far cannot win.
        const double dx = std::max({piece.box.x0 - p.x, p.x - piece.box.x1, 0.0});
        const double dy = std::max({piece.box.y0 - p.y, p.y - piece.box.y1, 0.0});
        // Skipping holds only while p is outside all pieces so far. With best at -1, a piece
        // around p has dx = 0, and 0 > -1 would skip it even if it gave -3; Neon needs that true
        // depth to place its hot line.
        if (best > 0.0 && (dx > best || dy > best)) continue;
        double d = 0.0;
        switch (piece.kind) {
            case Kind::Line:
                d = sdf::Segment(p, piece.a, piece.b, piece.width);
                break;
            case Kind::Arc:
                d = sdf::Arc(p, piece.a, piece.radius, piece.a0, piece.a1, piece.width);
                break;
            case Kind::Disc:
                d = sdf::Circle(p, piece.a, piece.radius);
                break;
            case Kind::Solid:
                d = sdf::Polygon(p, piece.corners);
                break;
        }
        best = std::min(best, d);
    }
    return best;
}

}  // namespace art
