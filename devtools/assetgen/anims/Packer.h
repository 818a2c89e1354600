// Packs trimmed frames onto a fixed-size sheet: pinned rectangles first, exactly where they
// are told to go, then the others largest first into the free space left (max-rects, best
// short side fit). Every rectangle keeps a gap to its right and bottom neighbours.
#pragma once

#include <optional>
#include <vector>

namespace animgen {

struct PackRect {
    int w = 0, h = 0;
    bool pinned = false;
    int x = 0, y = 0;  // in: the pinned position; out: the placed position
};

// Places every rectangle inside sheetW x sheetH; false when they do not all fit.
bool pack(std::vector<PackRect>& rects, int sheetW, int sheetH, int gap);

}  // namespace animgen
