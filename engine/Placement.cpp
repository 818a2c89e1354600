/*
 * Fits a 3:2 picture into an output by whichever side is tighter, and maps output pixels back to
 * logical points through the resulting box.
 */
#include "engine/Placement.h"

#include <algorithm>
#include <cmath>

namespace eng {

PixelBox placePicture(int outputW, int outputH) {
    const int w = std::max(outputW, 1), h = std::max(outputH, 1);
    // Compared in whole numbers, so that 960x640 and the like are exactly full.
    if (static_cast<long>(w) * 320 >= static_cast<long>(h) * 480) {
        // 1280x720 is wider than the picture, so pw is 720 * 1.5 = 1080 and the left bar is (1280
        // - 1080) / 2 = 100.
        const int pw = std::min(w, static_cast<int>(std::lround(h * 1.5)));
        return {(w - pw) / 2, 0, pw, h};
    }
    const int ph = std::min(h, static_cast<int>(std::lround(w / 1.5)));
    return {0, (h - ph) / 2, w, ph};
}

Point toLogical(const PixelBox& picture, float px, float py) {
    return {(px - static_cast<float>(picture.x)) * kScreenW / static_cast<float>(std::max(picture.w, 1)),
            (py - static_cast<float>(picture.y)) * kScreenH / static_cast<float>(std::max(picture.h, 1))};
}

bool insidePicture(const PixelBox& picture, float px, float py) {
    // The right and bottom edges are already outside.
    return px >= static_cast<float>(picture.x) && px < static_cast<float>(picture.x + picture.w) &&
           py >= static_cast<float>(picture.y) && py < static_cast<float>(picture.y + picture.h);
}

}  // namespace eng
