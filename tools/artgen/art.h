// The generator's catalogue: every picture the game loads, in its load order (the
// list in state/image_ids.h), and the desktop icons. Output is the same bytes on
// every run and every machine with the same compiler: nothing here reads the clock
// or any outside state.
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

// Little-endian fields of the BMP and ICO headers, appended to out.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v);
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v);

// Creates dir and its parents as needed; true when it exists after.
bool MakeFolder(const std::string& dir);

// 24-bit uncompressed BMP, bottom-up rows, as every BMP reader accepts.
std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas);

// Writes <dir>/<name>.bmp for every picture, creating dir. False when the folder
// or any file could not be written.
bool WritePictures(const std::string& dir);

// Rows top down of r g b a bytes: the paint's coverage is the alpha, so what
// was never painted is see-through, and the colour is not darkened by it.
std::vector<std::uint8_t> StraightRgba(const Canvas& canvas);
// 8-bit RGBA PNG of StraightRgba.
std::vector<std::uint8_t> EncodePng(const Canvas& canvas);

constexpr int kIconSizes[] = {64, 128, 256};
// Writes <dir>/icon-<size>.png, and the same as .bmp, for each icon size, and
// <dir>/icon.ico for the Windows program.
bool WriteIcons(const std::string& dir);

// The sizes a web app manifest names: the home screen's and the splash screen's.
constexpr int kWebIconSizes[] = {192, 512};
// Writes <dir>/icon-<size>.png for each web icon size; the web build copies them
// into the site beside the manifest (cmake/web.cmake).
bool WriteWebIcons(const std::string& dir);

// The game compiles its window's icon in: the desktop icon at this size, the
// smallest installed one, as window managers scale it down for task bars.
constexpr int kWindowIconSize = 64;
// Writes a C++ fragment declaring kWindowIconSize and kWindowIconRgba, the
// StraightRgba bytes of Icon(kWindowIconSize). False when it cannot be written.
bool WriteWindowIcon(const std::string& path);

// The sizes Windows shows a program's icon at, from lists to large tiles.
constexpr int kWindowsIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// An .ico holding the icon at each of those sizes, as PNG.
std::vector<std::uint8_t> EncodeIco();

}  // namespace art
