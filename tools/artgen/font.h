// A stroke font for headings: capitals and digits drawn as straight strokes with
// cut corners on a 4 x 6 grid, which is what makes the letters read as neon tubes
// rather than printed type.
#pragma once

#include <string_view>
#include <vector>

#include "tools/artgen/raster.h"

namespace art {

struct Stroke {
    Vec a;
    Vec b;
};

struct TextLayout {
    std::vector<Stroke> strokes;
    Bounds area;  // the strokes' box; add the stroke weight and any glow yourself

    // Distance to the text drawn with strokes this wide.
    double Distance(Vec p, double weight) const;
};

// Width of the text's strokes' box at this capital height.
double TextWidth(std::string_view text, double height);

// Lays the text out centred on 'centre', capitals 'height' pixels tall. Letters
// the font lacks (lower case, most punctuation) take a space's width.
TextLayout LayoutText(std::string_view text, Vec centre, double height);

// Text as a neon sign: glow, solid strokes of the given weight, hot core.
void NeonText(Canvas& canvas, std::string_view text, Vec centre, double height, double weight,
              const NeonStyle& style);

}  // namespace art
