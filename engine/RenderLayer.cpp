#include "engine/RenderLayer.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

namespace {
// A pixel under more pictures than this would need a layer for each; the group is drawn
// picture by picture instead.
constexpr size_t kMaxLevels = 64;
}  // namespace

RenderLayer::~RenderLayer() {
    clearTiles();
    if (scratch_) SDL_DestroyTexture(scratch_);
}

void RenderLayer::clearTiles() {
    for (SDL_Texture* p : pages_) SDL_DestroyTexture(p);
    pages_.clear();
    levels_.clear();
    slots_ = 0;
}

void RenderLayer::reset(const Frame& f) {
    clearTiles();
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = nullptr;
    drawn_.clear();
    frame_ = f;
    depth_.assign(static_cast<size_t>(f.pixelW) * static_cast<size_t>(f.pixelH), 0);
    tilesX_ = (f.pixelW + kTile - 1) / kTile;
    tilesY_ = (f.pixelH + kTile - 1) / kTile;
}

bool RenderLayer::beginAdd() {
    // Of the output's size and drawn into as the output would be: a target of another size
    // or place changes how GL rounds the picture's corners and filters its texture.
    if (!scratch_) {
        scratch_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, frame_.pixelW, frame_.pixelH);
        if (!scratch_) return false;
    }
    savedTarget_ = SDL_GetRenderTarget(r_);
    if (SDL_SetRenderTarget(r_, scratch_) != 0) return false;
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    return true;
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
        SDL_Texture* tex =
            SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kPageW * kTile, kPageH * kTile);
        if (!tex) return false;
        pages_.push_back(tex);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        if (SDL_SetRenderTarget(r_, tex) != 0) return false;
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
        SDL_RenderClear(r_);
    }
    slot = static_cast<int>(slots_++);
    l.tiles.push_back({tile, slot});
    return true;
}

SDL_Rect RenderLayer::slotRect(int slot) {
    const int inPage = slot % kPageSlots;
    return {inPage % kPageW * kTile, inPage / kPageW * kTile, kTile, kTile};
}

bool RenderLayer::endAdd(const Picture& p, int x0, int y0, int w, int h) {
    const int x1 = x0 + w, y1 = y0 + h;
    readBack_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    const SDL_Rect rect{x0, y0, w, h};
    bool ok = SDL_RenderReadPixels(r_, &rect, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), w * 4) == 0;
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
    const size_t slotsBefore = slots_;
    staged_.clear();
    for (size_t d = 0; ok && d < levels; ++d)
        for (size_t i = 0; ok && i < perLevel; ++i)
            if (needed_[d * perLevel + i]) {
                const int tile = (ty0 + static_cast<int>(i) / bw) * tilesX_ + tx0 + static_cast<int>(i) % bw;
                ok = makeSlot(d, tile);
                if (ok) staged_.push_back(levels_[d].slotOf[static_cast<size_t>(tile)]);
            }
    // The tiles are staged whole: what earlier pictures put into a slot is read back from its
    // page first, so that no renderer has to keep a copy of the pages to be written into.
    constexpr size_t kTilePixels = static_cast<size_t>(kTile) * kTile;
    stageOf_.assign(slots_, -1);
    stage_.assign(staged_.size() * kTilePixels, 0);
    for (size_t k = 0; k < staged_.size(); ++k) stageOf_[static_cast<size_t>(staged_[k])] = static_cast<int>(k);
    SDL_Texture* target = nullptr;
    for (size_t k = 0; ok && k < staged_.size(); ++k) {
        const int slot = staged_[k];
        if (static_cast<size_t>(slot) >= slotsBefore) continue;  // new: still clear
        SDL_Texture* page = pages_[static_cast<size_t>(slot / kPageSlots)];
        if (page != target) ok = SDL_SetRenderTarget(r_, target = page) == 0;
        const SDL_Rect from = slotRect(slot);
        ok = ok && SDL_RenderReadPixels(r_, &from, SDL_PIXELFORMAT_ARGB8888, &stage_[k * kTilePixels], kTile * 4) == 0;
    }
    for (int y = 0; ok && y < h; ++y) {
        const int oy = y0 + y;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t px = readBack_[static_cast<size_t>(y) * w + x];
            if (!(px >> 24)) continue;
            const int ox = x0 + x;
            std::uint8_t& d = depth_[static_cast<size_t>(oy) * frame_.pixelW + ox];
            const int slot = levels_[d].slotOf[static_cast<size_t>((oy / kTile) * tilesX_ + ox / kTile)];
            const size_t k = static_cast<size_t>(stageOf_[static_cast<size_t>(slot)]);
            stage_[k * kTilePixels + static_cast<size_t>(oy % kTile * kTile + ox % kTile)] = px;
            ++d;
        }
    }
    SDL_SetRenderTarget(r_, savedTarget_);
    for (size_t k = 0; ok && k < staged_.size(); ++k) {
        const SDL_Rect to = slotRect(staged_[k]);
        ok = SDL_UpdateTexture(pages_[static_cast<size_t>(staged_[k] / kPageSlots)], &to, &stage_[k * kTilePixels],
                               kTile * 4) == 0;
    }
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
        if (runs_.drawAndClear(r_, pages_[page])) ++calls;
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
