// The canvas every picture is painted on, and the two ways paint lands on it.
//
// Shapes are signed distance functions (negative inside, in pixels), so edges are
// anti-aliased from the distance alone and a glow is just a falloff of the same
// distance. Colours are floats and may run past 1 while glows pile up; they are
// clamped only when the picture is turned into bytes, which is what makes
// overlapping neon burn towards white.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace art {

constexpr double kPi = 3.141592653589793;

struct Vec {
    double x = 0.0;
    double y = 0.0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
inline double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double Length(Vec a) { return std::sqrt(Dot(a, a)); }
// Screen angles: 0 along +x, a quarter turn points down (y grows downwards).
inline Vec Polar(double angle, double radius) {
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}
inline Vec Rotate(Vec v, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Rgb {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator*(Rgb a, double s) {
    const float f = float(s);
    return {a.r * f, a.g * f, a.b * f};
}
inline Rgb Mix(Rgb a, Rgb b, double t) { return a * (1.0 - t) + b * t; }
inline Rgb Bytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

// Half-open pixel rectangle.
struct Bounds {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};
// The pixels a shape of this radius around c can touch, with a margin for its
// anti-aliased rim.
inline Bounds Around(Vec c, double radius) {
    return {int(std::floor(c.x - radius - 2.0)), int(std::floor(c.y - radius - 2.0)),
            int(std::ceil(c.x + radius + 2.0)), int(std::ceil(c.y + radius + 2.0))};
}
inline Bounds Rect(double x0, double y0, double x1, double y1) {
    return {int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1)), int(std::ceil(y1))};
}

class Canvas {
public:
    Canvas(int width, int height)
        : width_(width),
          height_(height),
          rgb_(std::size_t(width) * height),
          cover_(std::size_t(width) * height, 0.0f) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Bounds All() const { return {0, 0, width_, height_}; }
    Vec Centre() const { return {width_ / 2.0, height_ / 2.0}; }

    Rgb At(int x, int y) const { return rgb_[Index(x, y)]; }
    float Cover(int x, int y) const { return cover_[Index(x, y)]; }

    // Paint over what is there. Opacity also builds up the pixel's solidity:
    // a pixel more than half covered by solid paint is kept even when it is dark.
    void Blend(int x, int y, Rgb c, float opacity) {
        const std::size_t i = Index(x, y);
        rgb_[i] = Mix(rgb_[i], c, opacity);
        cover_[i] += (1.0f - cover_[i]) * opacity;
    }
    // Light added on top; it never makes a pixel solid.
    void Add(int x, int y, Rgb c) {
        const std::size_t i = Index(x, y);
        rgb_[i] = rgb_[i] + c;
    }
    // Back to nothing at all: these pixels become see-through black.
    void Clear(Bounds b);
    // Light that is not on solid paint dims to nothing over the last 'margin'
    // pixels: a glow cut off by the picture's edge would show a straight line
    // across the screen.
    void FadeLightAtEdges(int margin);

    Bounds Clip(Bounds b) const {
        return {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, width_),
                std::min(b.y1, height_)};
    }

    // Eight bits per channel, top row first, r g b. Only pure black is see-through
    // in the game, so solid pixels never come out as black, and faint light on an
    // otherwise empty pixel is dropped: drawn opaque, it would leave a dark square
    // around every sprite wherever sprites overlap.
    std::vector<std::uint8_t> ToBytes() const;

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Rgb> rgb_;
    std::vector<float> cover_;
};

// A paint is either one colour or a function of the position.
template <class Paint>
Rgb PaintAt(const Paint& paint, Vec p) {
    if constexpr (std::is_invocable_r_v<Rgb, Paint, Vec>) {
        return paint(p);
    } else {
        return paint;
    }
}

// Fills a shape with anti-aliased edges: a pixel is covered by the part of it the
// distance says is inside, which is exact for edges straighter than a pixel.
template <class Shape, class Paint>
void Fill(Canvas& canvas, Bounds area, const Shape& shape, const Paint& paint,
          double opacity = 1.0) {
    const Bounds b = canvas.Clip(area);
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            const Vec p{x + 0.5, y + 0.5};
            const double d = shape(p);
            if (d >= 0.5) continue;
            const double coverage = d <= -0.5 ? 1.0 : 0.5 - d;
            canvas.Blend(x, y, PaintAt(paint, p), float(coverage * opacity));
        }
    }
}

// Light falling off around a shape: full strength inside, then a tight Gaussian
// that gives the bright halo plus a long exponential tail that gives the haze.
inline double GlowFalloff(double distance, double radius) {
    if (distance <= 0.0) return 1.0;
    const double t = distance / radius;
    return 0.65 * std::exp(-t * t) + 0.35 * std::exp(-1.5 * t);
}

template <class Shape, class Paint>
void Glow(Canvas& canvas, Bounds area, const Shape& shape, const Paint& paint, double radius,
          double strength) {
    const Bounds b = canvas.Clip(area);
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            const Vec p{x + 0.5, y + 0.5};
            const double f = GlowFalloff(shape(p), radius) * strength;
            if (f < 1e-4) continue;
            canvas.Add(x, y, PaintAt(paint, p) * f);
        }
    }
}

// The usual neon stroke: a halo in the glow colour, the solid shape, then a hot
// line where the shape is deepest. Strokes thinner than 2 * coreInset get no
// hot line, so small sprites keep their colour.
struct NeonStyle {
    Rgb stroke;
    Rgb glow;
    double glowRadius = 3.0;
    double glowStrength = 0.6;
    double coreInset = 1.2;
    double coreHeat = 0.7;  // how far the hot line goes towards white
};

template <class Shape>
void Neon(Canvas& canvas, Bounds area, const Shape& shape, const NeonStyle& style) {
    const int reach = int(std::ceil(style.glowRadius * 4.0));
    const Bounds halo = {area.x0 - reach, area.y0 - reach, area.x1 + reach, area.y1 + reach};
    Glow(canvas, halo, shape, style.glow, style.glowRadius, style.glowStrength);
    Fill(canvas, area, shape, style.stroke);
    const Rgb hot = Mix(style.stroke, Rgb{1.0f, 1.0f, 1.0f}, style.coreHeat);
    Fill(
        canvas, area, [&](Vec p) { return shape(p) + style.coreInset; }, hot, 0.9);
}

}  // namespace art
