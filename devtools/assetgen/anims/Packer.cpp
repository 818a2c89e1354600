/*
 * Places rectangles by keeping a list of free areas that may overlap each other. Pinned rectangles
 * are cut out of the list first, then the rest are placed one at a time in sorted order, each cut
 * out before the next is tried. Sizes in the list include the gap, so both the search and the
 * cutting work on enlarged rectangles.
 */
#include "Packer.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace animgen {
namespace {

struct R {
    int x, y, w, h;
};

// Shared edges count as inside, so two equal rectangles contain each other; the pruning in occupy
// has to allow for that.
bool contains(const R& a, const R& b)
{
    return b.x >= a.x && b.y >= a.y && b.x + b.w <= a.x + a.w && b.y + b.h <= a.y + a.h;
}

// Strict comparisons: rectangles that merely touch do not intersect.
bool intersects(const R& a, const R& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Cuts `used` out of every free rectangle, keeping the maximal leftovers.
void occupy(std::vector<R>& free, const R& used)
{
    std::vector<R> next;
    next.reserve(free.size() * 2);
    for (const R& f : free) {
        if (!intersects(f, used)) {
            next.push_back(f);
            continue;
        }
        // Up to four strips are left, each spanning the full height or width of the old area. They
        // overlap at the corners, which keeps large spaces available.
        if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
        if (used.x + used.w < f.x + f.w)
            next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
        if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
        if (used.y + used.h < f.y + f.h)
            next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
    }
    // Drop rectangles held inside another.
    std::vector<R> pruned;
    for (std::size_t i = 0; i < next.size(); ++i) {
        bool inside = false;
        for (std::size_t j = 0; j < next.size() && !inside; ++j) {
            if (i == j) continue;
            if (contains(next[j], next[i]) &&
                !(contains(next[i], next[j]) && j > i))  // keep one of two equal ones
                inside = true;
        }
        if (!inside) pruned.push_back(next[i]);
    }
    free.swap(pruned);
}

}  // namespace

bool pack(std::vector<PackRect>& rects, int sheetW, int sheetH, int gap)
{
    // The gap is reserved to the right and below; the sheet edge itself needs none.
    std::vector<R> free{{0, 0, sheetW + gap, sheetH + gap}};
    for (const PackRect& p : rects)
        if (p.pinned) occupy(free, {p.x, p.y, p.w + gap, p.h + gap});

    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (!rects[i].pinned) order.push_back(i);
    // Longest side first, then area; the stable sort keeps equal sizes in input order, so results
    // repeat.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int sa = std::max(rects[a].w, rects[a].h), sb = std::max(rects[b].w, rects[b].h);
        if (sa != sb) return sa > sb;
        return rects[a].w * rects[a].h > rects[b].w * rects[b].h;
    });

    for (std::size_t idx : order) {
        PackRect& p = rects[idx];
        const int w = p.w + gap, h = p.h + gap;
        int bestShort = INT_MAX, bestLong = INT_MAX;
        R best{-1, -1, 0, 0};
        for (const R& f : free) {
            if (f.w < w || f.h < h) continue;
            const int dw = f.w - w, dh = f.h - h;
            // A 30x20 piece in a 32x50 area leaves 2 and 30, and beats a 35x25 area that leaves 5
            // and 5. Ties go to the smaller long leftover, then topmost, then leftmost.
            const int s = std::min(dw, dh), l = std::max(dw, dh);
            if (s < bestShort || (s == bestShort && l < bestLong) ||
                (s == bestShort && l == bestLong && (f.y < best.y || (f.y == best.y && f.x < best.x)))) {
                bestShort = s;
                bestLong = l;
                best = {f.x, f.y, w, h};
            }
        }
        // Rectangles placed before the failure keep their new positions.
        if (best.x < 0) return false;
        p.x = best.x;
        p.y = best.y;
        occupy(free, best);
    }
    return true;
}

}  // namespace animgen
