// What of a picture can show, found once as it is added to the atlas: the pieces
// it is drawn as, and for small sprites one triangle around them.
#pragma once

#include <vector>

#include "platform/common/bmp.h"

namespace sdlkit {

// A rectangle of texels; right and bottom are one past the last.
struct PieceRect {
    int left, top, right, bottom;
};

// A triangle in texels, corners in either winding, with its area in texels.
struct TriangleCorners {
    float x[3] = {0, 0, 0}, y[3] = {0, 0, 0};
    float area = 0;
};

// Disjoint rectangles that together hold every texel from which a sample, nearest or
// bilinear, can take anything but see-through; none for a picture that is
// see-through throughout. Small pictures get their bounding box; large ones with
// see-through middles (frames, outlines) a few bands around what they show.
void VisiblePieces(const kit::BmpImage& image, std::vector<PieceRect>& pieces);
// A small picture's showing texels (as VisiblePieces counts them) inside one
// triangle of little more area than their bounding box: a renderer without a
// graphics card draws one triangle for much less than the two of a quad. False
// for large pictures, for pictures with anything showing on their outermost texels
// (outside its square the triangle samples the atlas's margin, which repeats them)
// and where a corner would lie more than reach texels outside the square.
bool EnclosingTriangle(const kit::BmpImage& image, int reach, TriangleCorners& corners);

}  // namespace sdlkit
