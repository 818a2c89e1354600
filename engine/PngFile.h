#pragma once
// Writes pictures as PNG files, quickly: screenshots are taken in the middle of scripted runs
// and tests, where the time of a strong compression costs far more than the bytes it saves.
#include <string>

struct SDL_Surface;

namespace eng {

// A 32-bit surface as an 8-bit RGBA PNG, written beside `path` and then renamed over it.
// False, with the reason logged, when it cannot be written.
bool writePng(const std::string& path, SDL_Surface* surface);

}  // namespace eng
