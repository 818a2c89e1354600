#pragma once
// What a picture file declares in its header, checked before anything is decoded: a picture
// of a few bytes may declare a size whose pixels would take gigabytes. Only the formats whose
// header is read here are decoded at all.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Limits.h"

struct SDL_Surface;

namespace eng {

struct PictureHeader {
    enum class Format { Png, Jpeg } format = Format::Png;
    int width = 0, height = 0;
};

// The header of a PNG or JPEG picture when its declared size is within the limits (and a
// JPEG's scans too); otherwise false, with `why` saying what is wrong (another format, a
// broken header, too large, too many scans to decode in a moment).
bool checkPictureHeader(std::string_view bytes, PictureHeader& header, std::string& why);

// Decodes a picture from its file's bytes once its header has passed the check, with the
// decoder of that format only; nullptr, with `why` set, when it is refused or does not
// decode. The caller owns the surface.
SDL_Surface* decodePicture(const std::string& bytes, std::string& why);

}  // namespace eng
