// Signed distances to the shapes the pictures are built from, in pixels, negative
// inside. They combine with min (union) and max (intersection), and stay exact
// enough near the edge for Fill's anti-aliasing and Glow's falloff.
#pragma once

#include <vector>

#include "tools/artgen/raster.h"

namespace art::sdf {

double Circle(Vec p, Vec centre, double radius);
// A band of the given width around a circle.
double Ring(Vec p, Vec centre, double radius, double width);
// A stroke with round ends.
double Segment(Vec p, Vec a, Vec b, double width);
// Part of a ring from angle a0 to a1 (radians, a0 < a1, screen sense), round ends.
double Arc(Vec p, Vec centre, double radius, double a0, double a1, double width);
// An ellipse with semi-axes rx along the turned x and ry across it; an
// approximation that is exact on the axes, good enough for small sprites.
double Ellipse(Vec p, Vec centre, double rx, double ry, double angle = 0.0);
// Any simple polygon, corners in order (either sense).
double Polygon(Vec p, const std::vector<Vec>& corners);
// A regular polygon with n corners, the first at angle 'turn'.
std::vector<Vec> RegularCorners(Vec centre, double radius, int n, double turn);
// A star with n points alternating between the two radii, the first point at 'turn'.
std::vector<Vec> StarCorners(Vec centre, double outer, double inner, int n, double turn);
// A rectangle of half-sizes hx, hy, turned by angle, corners rounded by r.
double Box(Vec p, Vec centre, double hx, double hy, double angle = 0.0, double r = 0.0);

// The distance to an outline instead of a filled area.
inline double Outline(double d, double width) { return std::abs(d) - width / 2.0; }

}  // namespace art::sdf

namespace art {

// A union of strokes and solids collected piece by piece and then painted as one
// shape, so where strokes meet the glow and the anti-aliased edge are those of the
// whole figure and never double up.
class Sketch {
public:
    Sketch& Line(Vec a, Vec b, double width);
    // A polyline; closed joins the last corner back to the first.
    Sketch& Path(const std::vector<Vec>& corners, double width, bool closed);
    Sketch& Arc(Vec centre, double radius, double a0, double a1, double width);
    Sketch& Ring(Vec centre, double radius, double width);
    Sketch& Disc(Vec centre, double radius);
    Sketch& Solid(std::vector<Vec> corners);

    double operator()(Vec p) const;
    // Pixels the pieces cover, without any glow.
    Bounds Area() const { return area_; }
    bool Empty() const { return pieces_.empty(); }

private:
    enum class Kind { Line, Arc, Disc, Solid };
    struct Piece {
        Kind kind = Kind::Line;
        Vec a, b;
        double radius = 0.0, a0 = 0.0, a1 = 0.0, width = 0.0;
        std::vector<Vec> corners;
        Bounds box;
    };
    void Grow(Bounds b);

    std::vector<Piece> pieces_;
    Bounds area_{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
};

}  // namespace art
