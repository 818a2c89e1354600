#include "engine/RenderLayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace eng {

namespace {
// A pixel under more pictures than this would need a layer for each; the group is drawn
// picture by picture instead.
constexpr size_t kMaxLevels = 64;

// Scratch sizes go in powers of two: SDL's GL renderer keeps a framebuffer for every size
// of target drawn into, and each keeps the last texture it drew into alive.
int scratchSide(int n) {
    int side = 64;
    while (side < n) side *= 2;
    return side;
}
}  // namespace

RenderLayer::~RenderLayer() {
    clearTiles();
    if (scratch_) SDL_DestroyTexture(scratch_);
}

void RenderLayer::clearTiles() {
    for (Page& p : pages_) SDL_DestroyTexture(p.tex);
    pages_.clear();
    levels_.clear();
    slots_ = 0;
}

void RenderLayer::reset(const Frame& f) {
    clearTiles();
    drawn_.clear();
    frame_ = f;
    depth_.assign(static_cast<size_t>(f.pixelW) * static_cast<size_t>(f.pixelH), 0);
    tilesX_ = (f.pixelW + kTile - 1) / kTile;
    tilesY_ = (f.pixelH + kTile - 1) / kTile;
}

bool RenderLayer::beginAdd(int x0, int y0, int w, int h) {
    if (w > scratchW_ || h > scratchH_) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratchW_ = std::max(scratchSide(w), scratchW_);
        scratchH_ = std::max(scratchSide(h), scratchH_);
        scratch_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scratchW_, scratchH_);
        if (!scratch_) {
            scratchW_ = scratchH_ = 0;
            return false;
        }
    }
    savedTarget_ = SDL_GetRenderTarget(r_);
    if (SDL_SetRenderTarget(r_, scratch_) != 0) return false;
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    // Shifted by whole pixels only, after the picture's own rounding, so its pixels are the
    // ones it would have on the output.
    const SDL_Rect under{-x0, -y0, x0 + w, y0 + h};
    return SDL_RenderSetViewport(r_, &under) == 0;
}

void RenderLayer::finishAdding() {
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = nullptr;
    scratchW_ = scratchH_ = 0;
}

bool RenderLayer::makeSlot(size_t level, int tile) {
    if (levels_.size() <= level) {
        levels_.resize(level + 1);
        levels_.back().slotOf.assign(static_cast<size_t>(tilesX_) * static_cast<size_t>(tilesY_), -1);
    }
    Level& l = levels_[level];
    int& slot = l.slotOf[static_cast<size_t>(tile)];
    if (slot >= 0) return true;
    if (slots_ % kPageSlots == 0) {
        SDL_Texture* tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kPageW * kTile,
                                             kPageH * kTile);
        if (!tex) return false;
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        pages_.push_back({tex, nullptr, 0});
    }
    std::uint8_t* origin = slotPixels(static_cast<int>(slots_));
    if (!origin) return false;
    const int pitch = pages_[slots_ / kPageSlots].pitch;
    for (int row = 0; row < kTile; ++row) std::memset(origin + static_cast<std::ptrdiff_t>(row) * pitch, 0, kTile * 4);
    slot = static_cast<int>(slots_++);
    l.tiles.push_back({tile, slot});
    return true;
}

std::uint8_t* RenderLayer::slotPixels(int slot) {
    // Locked whole until the picture is in; the pixels of other slots stay as they were
    // (the software and GL renderers keep a streaming texture's pixels).
    Page& page = pages_[static_cast<size_t>(slot / kPageSlots)];
    if (!page.pixels && SDL_LockTexture(page.tex, nullptr, &page.pixels, &page.pitch) != 0) {
        page.pixels = nullptr;
        return nullptr;
    }
    const int inPage = slot % kPageSlots;
    return static_cast<std::uint8_t*>(page.pixels) + static_cast<std::ptrdiff_t>(inPage / kPageW * kTile) * page.pitch +
           static_cast<std::ptrdiff_t>(inPage % kPageW * kTile) * 4;
}

void RenderLayer::unlockPages() {
    for (Page& p : pages_)
        if (p.pixels) {
            SDL_UnlockTexture(p.tex);
            p.pixels = nullptr;
        }
}

bool RenderLayer::endAdd(const Picture& p, int x0, int y0, int w, int h) {
    const int x1 = x0 + w, y1 = y0 + h;
    bool ok = SDL_RenderSetViewport(r_, nullptr) == 0;
    readBack_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    const SDL_Rect rect{0, 0, w, h};
    ok = ok && SDL_RenderReadPixels(r_, &rect, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), w * 4) == 0;
    // Each pixel goes to the layer above those of the pictures already under it: first
    // the tiles that needs, then the pixels.
    const int tx0 = x0 / kTile, ty0 = y0 / kTile, bw = (x1 - 1) / kTile - tx0 + 1, bh = (y1 - 1) / kTile - ty0 + 1;
    const size_t perLevel = static_cast<size_t>(bw) * static_cast<size_t>(bh);
    needed_.assign(kMaxLevels * perLevel, 0);
    size_t levels = 0;
    for (int y = 0; ok && y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!(readBack_[static_cast<size_t>(y) * w + x] >> 24)) continue;
            const size_t d = depth_[static_cast<size_t>(y0 + y) * frame_.pixelW + (x0 + x)];
            if (d >= kMaxLevels) {
                ok = false;
                break;
            }
            levels = std::max(levels, d + 1);
            needed_[d * perLevel + static_cast<size_t>(((y0 + y) / kTile - ty0) * bw + (x0 + x) / kTile - tx0)] = 1;
        }
    for (size_t d = 0; ok && d < levels; ++d)
        for (size_t i = 0; ok && i < perLevel; ++i)
            if (needed_[d * perLevel + i])
                ok = makeSlot(d, (ty0 + static_cast<int>(i) / bw) * tilesX_ + tx0 + static_cast<int>(i) % bw);
    for (int y = 0; ok && y < h; ++y) {
        const int oy = y0 + y;
        for (int x = 0; ok && x < w; ++x) {
            const std::uint32_t px = readBack_[static_cast<size_t>(y) * w + x];
            if (!(px >> 24)) continue;
            const int ox = x0 + x;
            std::uint8_t& d = depth_[static_cast<size_t>(oy) * frame_.pixelW + ox];
            const int slot = levels_[d].slotOf[static_cast<size_t>((oy / kTile) * tilesX_ + ox / kTile)];
            std::uint8_t* origin = slotPixels(slot);
            if (!origin) {
                ok = false;
                break;
            }
            const int pitch = pages_[static_cast<size_t>(slot / kPageSlots)].pitch;
            reinterpret_cast<std::uint32_t*>(origin + static_cast<std::ptrdiff_t>(oy % kTile) * pitch)[ox % kTile] = px;
            ++d;
        }
    }
    unlockPages();
    SDL_SetRenderTarget(r_, savedTarget_);
    if (ok) drawn_.push_back(p);
    return ok;
}

size_t RenderLayer::draw() {
    // A layer's tiles do not overlap, so all its runs of tiles on one page go to SDL in one
    // call (a driver keeps state for every call until the frame is shown). Tiles are in slot
    // order, so a layer's tiles on one page come together.
    size_t calls = 0;
    size_t page = 0;
    auto flush = [&] {
        if (runs_.empty()) return;
        runs_.drawAndClear(r_, pages_[page].tex);
        ++calls;
    };
    constexpr float kPagePixelsW = kPageW * kTile, kPagePixelsH = kPageH * kTile;
    for (const Level& l : levels_) {
        for (size_t i = 0; i < l.tiles.size();) {
            const Tile first = l.tiles[i];
            size_t n = 1;
            // Neighbours in a row of the output whose slots follow in a row of one page.
            while (i + n < l.tiles.size() && l.tiles[i + n].tile == first.tile + static_cast<int>(n) &&
                   l.tiles[i + n].tile % tilesX_ != 0 && l.tiles[i + n].slot == first.slot + static_cast<int>(n) &&
                   l.tiles[i + n].slot % kPageW != 0)
                ++n;
            i += n;
            if (static_cast<size_t>(first.slot / kPageSlots) != page) {
                flush();
                page = static_cast<size_t>(first.slot / kPageSlots);
            }
            const int x = first.tile % tilesX_ * kTile, y = first.tile / tilesX_ * kTile;
            const int w = std::min(static_cast<int>(n) * kTile, frame_.pixelW - x), h = std::min(kTile, frame_.pixelH - y);
            const int inPage = first.slot % kPageSlots;
            const float u0 = static_cast<float>(inPage % kPageW * kTile) / kPagePixelsW;
            const float v0 = static_cast<float>(inPage / kPageW * kTile) / kPagePixelsH;
            const float u1 = u0 + static_cast<float>(w) / kPagePixelsW, v1 = v0 + static_cast<float>(h) / kPagePixelsH;
            const float x0 = static_cast<float>(x), y0 = static_cast<float>(y);
            const float x1 = static_cast<float>(x + w), y1 = static_cast<float>(y + h);
            const Point corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            runs_.addQuad(corners, u0, v0, u1, v1, 0xFFFFFFFFu);  // white, opaque: as stored
        }
        flush();
    }
    return calls;
}

}  // namespace eng
