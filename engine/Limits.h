#pragma once
// How much the game takes from outside (web pages, the catalogue's pictures, files of the
// documents folder) before it refuses: the figures the README's limits give, kept here only.
#include <cstddef>

namespace eng {

// A web page, from afar or from the resource folder.
inline constexpr std::size_t kMaxPageBytes = 1u << 20;

// Pictures: twice the largest picture the game ships (a 2048 by 2048 sprite sheet at scale 2)
// each way, and twice its pixels.
inline constexpr int kMaxPictureSide = 4096;
inline constexpr long kMaxPicturePixels = 2L * 2048 * 2048;
// A picture file larger than this is not one of the game's (they are at most about 1 MB).
inline constexpr std::size_t kMaxPictureFileBytes = 32u << 20;
// A downloaded picture (the catalogue's): a picture of the list needs far less.
inline constexpr std::size_t kMaxDownloadedPictureBytes = 1u << 20;
// Scans of a progressive JPEG: encoders write about ten. Each scan passes over the whole
// picture again, so a few bytes of repeated scans would cost seconds to decode.
inline constexpr int kMaxJpegScans = 32;
// Pixel memory of all the pictures from outside together, kept at the size they are shown.
inline constexpr std::size_t kOutsidePicturesBudget = 64u << 20;

}  // namespace eng
