// The generator's catalogue: every picture the game loads, in its load order (the
// list in state/image_ids.h), and the desktop icons. Output is the same bytes on every run and every machine with
// the same compiler: nothing here reads the clock or any outside state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/raster.h"

namespace art {

int PictureCount();
// The file's base name, as the game's picture list spells it ("titlegraphic").
const char* PictureName(int index);
Canvas DrawPicture(int index);

// 24-bit uncompressed BMP, bottom-up rows, as every BMP reader accepts.
std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas);

// Writes <dir>/<name>.bmp for every picture, creating dir. False when the folder
// or any file could not be written.
bool WritePictures(const std::string& dir);

// 8-bit RGBA PNG; the paint's coverage is the alpha, so what was never painted
// is see-through.
std::vector<std::uint8_t> EncodePng(const Canvas& canvas);

constexpr int kIconSizes[] = {64, 128, 256};
// Writes <dir>/icon-<size>.png, and the same as .bmp, for each icon size.
bool WriteIcons(const std::string& dir);

}  // namespace art
