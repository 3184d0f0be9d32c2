// The four full-screen pictures. Each covers the whole window with solid colour:
// the result screen is drawn straight over the last play frame and the title over
// the type selection, so nothing may show through.
//
// The game prints its menus and results in plain white on top, so every place a
// text stands gets a dim, flat glass plate: the title and pause menus at x 440..
// 560, y 320..360; the type rows and their grey panel at x 420..560, y 220..400;
// the result lines at x 200..420, y 220..300.
#include "tools/artgen/font.h"
#include "tools/artgen/pictures.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/style.h"

namespace art {
namespace {

const NeonStyle kHeading{colour::kIce, colour::kCyan, 7.0, 0.8, 1.4, 0.75};
const NeonStyle kHint{Rgb{0.5f, 0.6f, 0.8f}, Rgb{0.2f, 0.3f, 0.6f}, 2.0, 0.3, 9.0, 0.0};

Canvas Sky(std::uint32_t seed, double nebula) {
    Canvas canvas(640, 480);
    SpaceBackdrop(canvas, canvas.All(), seed, Rgb{0.32f, 0.12f, 0.55f}, Rgb{0.05f, 0.35f, 0.5f},
                  nebula);
    return canvas;
}

// A rule under a heading: a line fading out to both sides with a diamond in the
// middle.
void Rule(Canvas& canvas, Vec centre, double halfLength) {
    const auto line = [&](Vec p) {
        return sdf::Segment(p, centre - Vec{halfLength, 0}, centre + Vec{halfLength, 0}, 1.2);
    };
    const auto fade = [&](Vec p) {
        const double t = 1.0 - std::abs(p.x - centre.x) / halfLength;
        return colour::kCyan * std::clamp(t * 1.5, 0.0, 1.0);
    };
    Glow(canvas,
         Rect(centre.x - halfLength - 10, centre.y - 12, centre.x + halfLength + 10, centre.y + 12),
         line, fade, 2.5, 0.5);
    Fill(canvas, Rect(centre.x - halfLength, centre.y - 3, centre.x + halfLength, centre.y + 3),
         line, fade);
    Sketch diamond;
    diamond.Solid(sdf::RegularCorners(centre, 5, 4, 0));
    Neon(canvas, Around(centre, 6), diamond,
         NeonStyle{colour::kIce, colour::kCyan, 3.0, 0.7, 1.0, 0.8});
}

// A heading in the big neon letters with its rule beneath.
void Heading(Canvas& canvas, std::string_view text, double y, double height, double ruleHalf) {
    NeonText(canvas, text, {320, y}, height, std::max(4.0, height / 9.0), kHeading);
    Rule(canvas, {320, y + height / 2.0 + 16.0}, ruleHalf);
}

void MenuPlate(Canvas& canvas) { GlassPanel(canvas, 424, 308, 604, 372, colour::kCyan); }

void HintLine(Canvas& canvas, std::string_view text, double y) {
    NeonText(canvas, text, {320, y}, 9, 1.4, kHint);
}

}  // namespace

void Emblem(Canvas& canvas, Vec centre, double radius) {
    const double s = radius / 80.0;
    CrownRing(canvas, centre, s);
    ToothRing(canvas, centre, s * 0.875);
    RuneCore(canvas, centre, s * 0.75);
}

Canvas TitleScreen() {
    Canvas canvas = Sky(7u, 0.9);
    Planet(canvas, {760, 840}, 430, colour::kCyan);
    Emblem(canvas, {168, 338}, 104);
    Heading(canvas, "QUIVALINE", 118, 64, 230);
    NeonText(canvas, "DANMAKU SHOOTER", {320, 206}, 12, 1.8,
             NeonStyle{colour::kLavender, colour::kViolet, 3.0, 0.5, 9.0, 0.0});
    MenuPlate(canvas);
    HintLine(canvas, "ARROWS MOVE   Z SHOOT   X SPECIAL   SHIFT FOCUS   ESC PAUSE", 458);
    return canvas;
}

Canvas PauseScreen() {
    Canvas canvas = Sky(19u, 0.3);
    Darken(canvas, canvas.All(), 0.35);
    // The emblem stands still and dimmed, with the pause sign in its heart.
    const Vec centre{200, 310};
    Emblem(canvas, centre, 112);
    Darken(canvas, Rect(60, 170, 340, 450), 0.6);
    const auto sign = [&](Vec p) {
        return std::min(sdf::Box(p, centre - Vec{18, 0}, 9, 30, 0.0, 3.0),
                        sdf::Box(p, centre + Vec{18, 0}, 9, 30, 0.0, 3.0));
    };
    Neon(canvas, Around(centre, 40), sign,
         NeonStyle{colour::kIce, colour::kCyan, 6.0, 0.7, 3.0, 0.5});
    Heading(canvas, "PAUSE", 110, 60, 150);
    MenuPlate(canvas);
    HintLine(canvas, "UP DOWN CHOOSE    Z CONFIRM", 458);
    return canvas;
}

Canvas ChooseScreen() {
    Canvas canvas = Sky(29u, 0.45);
    Heading(canvas, "SELECT YOUR CRAFT", 78, 34, 220);

    struct Row {
        Rgb hue;
        const char* shot;
        const char* special;
    };
    const Row rows[4] = {
        {colour::kTypeA, "WIDE SPREAD", "SPECIAL  LASER"},
        {colour::kTypeB, "RAPID LANCES", "SPECIAL  BARRIER"},
        {colour::kTypeC, "STEERED STREAM", "SPECIAL  BOMB"},
        {colour::kTypeD, "PIERCING WAVES", "SPECIAL  AMP AND BEAM"},
    };
    GlassPanel(canvas, 40, 222, 396, 398, colour::kBlue);
    // The game's grey type panel sits at x 420..560, y 220..400; frame it.
    const auto frame = [&](Vec p) {
        return sdf::Outline(sdf::Box(p, {490, 310}, 76, 96, 0.0, 4.0), 1.6);
    };
    Neon(canvas, Rect(400, 200, 580, 420), frame,
         NeonStyle{colour::kCyan, colour::kCyan, 3.0, 0.5, 9.0, 0.0});
    for (int i = 0; i < 4; ++i) {
        const double y = 248 + 40 * i;  // the game's row y plus half a text line
        const Vec badge{78, y};
        Sketch ring;
        ring.Ring(badge, 12, 2.2);
        for (int k = 0; k < 4; ++k)
            ring.Solid(
                sdf::StarCorners(badge + Polar(k * kPi / 2 + kPi / 4, 12), 4, 1.5, 4, k * kPi / 2));
        ring.Disc(badge, 3);
        Neon(canvas, Around(badge, 18), ring,
             NeonStyle{rows[i].hue, rows[i].hue, 3.0, 0.5, 0.8, 0.7});
        const NeonStyle label{
            Mix(rows[i].hue, colour::kWhite, 0.35), rows[i].hue, 2.0, 0.35, 9.0, 0.0};
        const double left = 108;
        NeonText(canvas, rows[i].shot, {left + TextWidth(rows[i].shot, 11) / 2, y - 6}, 11, 1.7,
                 label);
        NeonText(canvas, rows[i].special, {left + TextWidth(rows[i].special, 8) / 2, y + 9}, 8, 1.3,
                 kHint);
    }
    HintLine(canvas, "UP DOWN CHOOSE    Z START    X BACK", 458);
    return canvas;
}

Canvas ResultScreen() {
    Canvas canvas = Sky(43u, 0.5);
    Heading(canvas, "RESULT", 100, 56, 170);
    GlassPanel(canvas, 180, 204, 450, 328, colour::kCyan);
    Emblem(canvas, {548, 380}, 64);
    return canvas;
}

}  // namespace art
