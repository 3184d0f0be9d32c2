// Where pictures are read from: the working directory first, then the copy
// installed with the program.
#pragma once

#include <cstddef>

#include "platform/common/bmp.h"

namespace sdlkit {

// The folder of the running program, ending with its separator; empty when SDL
// cannot tell.
const char* ProgramFolder();

// Decodes the picture at path, as the working directory sees it; when that
// fails and the path names a file directly in img\, the copy installed with the
// program instead (LoadGraph).
bool LoadPicture(const char* path, kit::BmpImage& image);
// The installed copy of "img\<name>" (or "img/<name>") for a program in
// programFolder (which ends with '/'); false for every other path, a name that
// is not a plain file name, or an out too small.
bool InstalledArtPath(const char* programFolder, const char* path, char* out, std::size_t size);

}  // namespace sdlkit
