#pragma once
// Where the 480x320 picture lies in an output of any shape: as large as it fits whole, its
// shape kept, centred, with bars on the two sides that are left over. An output of the
// picture's own shape is filled exactly, to the pixel.
#include "engine/Types.h"

namespace eng {

struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelBox&) const = default;
};

PixelBox placePicture(int outputW, int outputH);

// A point of the output, in pixels, as a point of the logical screen; outside 0..480 and
// 0..320 when it lies on a bar.
Point toLogical(const PixelBox& picture, float px, float py);
bool insidePicture(const PixelBox& picture, float px, float py);

}  // namespace eng
