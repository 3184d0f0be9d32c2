/*
 * Turns text into straight strokes and paints them with a glow. LayoutText parses each known
 * character's path string into strokes in canvas coordinates and gathers them in one TextLayout;
 * NeonText then hands Neon a function that asks this layout for the distance at a point. TextWidth
 * and LayoutText both step by Advance, and the centring holds only while they agree.
 */
#include "tools/artgen/font.h"

#include <cstdlib>

namespace art {
namespace {

// Grid units, not pixels: a height divided by kCellHeight gives pixels per unit, so 12 px capitals
// have a unit of 2 and a gap of 3.2 px.
constexpr double kCellWidth = 4.0;
constexpr double kCellHeight = 6.0;
constexpr double kGap = 1.6;

struct Glyph {
    char letter;
    // Polylines on the grid: "x,y x,y ..." with '|' between separate strokes.
    const char* path;
};

// Round letters are octagons: the cut corners keep every stroke straight, so the
// same distance function draws all of them.
constexpr Glyph kGlyphs[] = {
    {'A', "0,6 0,2 2,0 4,2 4,6|0,4 4,4"},
    {'B', "0,0 3,0 4,1 4,2 3,3 0,3|0,0 0,6 3,6 4,5 4,4 3,3"},
    {'C', "4,0 1,0 0,1 0,5 1,6 4,6"},
    {'D', "0,0 3,0 4,1 4,5 3,6 0,6 0,0"},
    {'E', "4,0 0,0 0,6 4,6|0,3 3,3"},
    {'F', "4,0 0,0 0,6|0,3 3,3"},
    {'G', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3 2,3"},
    {'H', "0,0 0,6|4,0 4,6|0,3 4,3"},
    {'I', "1,0 3,0|2,0 2,6|1,6 3,6"},
    {'J', "4,0 4,5 3,6 1,6 0,5"},
    {'K', "0,0 0,6|4,0 1,3 0,3|1,3 4,6"},
    {'L', "0,0 0,6 4,6"},
    {'M', "0,6 0,0 2,3 4,0 4,6"},
    {'N', "0,6 0,0 4,6 4,0"},
    {'O', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
    {'P', "0,6 0,0 3,0 4,1 4,2 3,3 0,3"},
    {'Q', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|2.4,4.4 4.4,6.4"},
    {'R', "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6"},
    {'S', "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"},
    {'T', "0,0 4,0|2,0 2,6"},
    {'U', "0,0 0,5 1,6 3,6 4,5 4,0"},
    {'V', "0,0 2,6 4,0"},
    {'W', "0,0 1,6 2,3 3,6 4,0"},
    {'X', "0,0 4,6|4,0 0,6"},
    {'Y', "0,0 2,3 4,0|2,3 2,6"},
    {'Z', "0,0 4,0 0,6 4,6"},
    {'0', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|1,5 3,1"},
    {'1', "1,1 2,0 2,6|1,6 3,6"},
    {'2', "0,1 1,0 3,0 4,1 4,2 0,6 4,6"},
    {'3', "0,0 4,0 2,2 3,2 4,3 4,5 3,6 1,6 0,5"},
    {'4', "3,6 3,0 0,4 4,4"},
    {'5', "4,0 0,0 0,3 3,3 4,4 4,5 3,6 0,6"},
    {'6', "3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3"},
    {'7', "0,0 4,0 1,6"},
    {'8', "1,0 3,0 4,1 4,2 3,3 1,3 0,2 0,1 1,0|1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3"},
    {'9', "4,3 1,3 0,2 0,1 1,0 3,0 4,1 4,5 3,6 1,6"},
    {'-', "1,3 3,3"},
    {'.', "2,5.6 2,6"},
    {'!', "2,0 2,4|2,5.6 2,6"},
};

// Null is a normal answer: Advance then gives the narrow width and LayoutText adds no strokes.
const Glyph* Find(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.letter == c) return &g;
    return nullptr;
}

// Appends the glyph's strokes, scaled by 'unit' and moved to 'origin'.
void AddGlyph(const Glyph& glyph, Vec origin, double unit, std::vector<Stroke>& out) {
    const char* s = glyph.path;
    bool havePrevious = false;
    Vec previous;
    while (*s != '\0') {
        if (*s == '|') {
            // Forgetting the previous point lifts the pen: T, "0,0 4,0|2,0 2,6", gives two strokes
            // instead of three joined ones.
            havePrevious = false;
            ++s;
            continue;
        }
        if (*s == ' ') {
            ++s;
            continue;
        }
        char* end = nullptr;
        const double x = std::strtod(s, &end);
        // The first parse stops at the comma, hence end + 1; a table point without one would throw
        // the loop off its place.
        const double y = std::strtod(end + 1, &end);
        s = end;
        const Vec point = origin + Vec{x, y} * unit;
        if (havePrevious) out.push_back({previous, point});
        previous = point;
        havePrevious = true;
    }
}

double Advance(char c) { return c == ' ' || Find(c) == nullptr ? 3.0 : kCellWidth + kGap; }

}  // namespace

double TextLayout::Distance(Vec p, double weight) const {
    // Large enough that the first stroke passes the reject below; with no strokes it stays, so
    // blank text counts as far outside.
    double best = 1e9;
    for (const Stroke& s : strokes) {
        // Cheap reject before the exact distance: most strokes are far away.
        const double lox = std::min(s.a.x, s.b.x) - best - weight;
        const double hix = std::max(s.a.x, s.b.x) + best + weight;
        if (p.x < lox || p.x > hix) continue;
        const Vec ab = s.b - s.a;
        const Vec ap = p - s.a;
        const double len2 = Dot(ab, ab);
        // Clamping keeps the nearest point on the stroke and rounds its ends; a zero-length stroke
        // takes 0 instead of dividing by zero.
        const double t = len2 > 0.0 ? std::clamp(Dot(ap, ab) / len2, 0.0, 1.0) : 0.0;
        best = std::min(best, Length(ap - ab * t));
    }
    // The search measured to the centre line; taking off half the weight makes the result negative
    // inside a stroke.
    return best - weight / 2.0;
}

double TextWidth(std::string_view text, double height) {
    const double unit = height / kCellHeight;
    double width = 0.0;
    for (char c : text) width += Advance(c) * unit;
    // The last letter's gap is not part of the width: two letters at height 6 measure 2 * 5.6 -
    // 1.6 = 9.6.
    return text.empty() ? 0.0 : width - kGap * unit;
}

TextLayout LayoutText(std::string_view text, Vec centre, double height) {
    const double unit = height / kCellHeight;
    const double width = TextWidth(text, height);

    TextLayout layout;
    Vec pen{centre.x - width / 2.0, centre.y - height / 2.0};
    for (char c : text) {
        if (const Glyph* g = Find(c)) AddGlyph(*g, pen, unit, layout.strokes);
        pen.x += Advance(c) * unit;
    }
    // The extra half unit below holds the tail of Q, which reaches y 6.4 on a grid 6 high.
    layout.area = Rect(centre.x - width / 2.0, centre.y - height / 2.0, centre.x + width / 2.0,
                       centre.y + height / 2.0 + unit * 0.5);
    return layout;
}

void NeonText(Canvas& canvas, std::string_view text, Vec centre, double height, double weight,
              const NeonStyle& style) {
    const TextLayout layout = LayoutText(text, centre, height);
    // Strokes overhang their box by half the weight: at weight 2.0 that is 1 px, within a pad of
    // 4.
    const int pad = int(weight) + 2;
    const Bounds area{layout.area.x0 - pad, layout.area.y0 - pad, layout.area.x1 + pad,
                      layout.area.y1 + pad};
    Neon(
        canvas, area, [&](Vec p) { return layout.Distance(p, weight); }, style);
}

}  // namespace art
