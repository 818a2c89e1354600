#include "engine/RenderLayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace eng {

namespace {
// A pixel under more pictures than this would need a layer for each; the group is drawn
// picture by picture instead.
constexpr size_t kMaxLevels = 64;
}

RenderLayer::~RenderLayer() {
    for (auto& l : levels_)
        if (l.tex) SDL_DestroyTexture(l.tex);
    if (scratch_) SDL_DestroyTexture(scratch_);
}

void RenderLayer::reset(const Frame& f) {
    for (auto& l : levels_)
        if (l.tex) SDL_DestroyTexture(l.tex);
    levels_.clear();
    drawn_.clear();
    frame_ = f;
    depth_.assign(static_cast<size_t>(f.pixelW) * static_cast<size_t>(f.pixelH), 0);
    tilesX_ = (f.pixelW + kTile - 1) / kTile;
    tilesY_ = (f.pixelH + kTile - 1) / kTile;
}

bool RenderLayer::beginAdd() {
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

bool RenderLayer::growTo(size_t n) {
    while (levels_.size() < n) {
        if (levels_.size() >= kMaxLevels) return false;
        Level l;
        l.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame_.pixelW, frame_.pixelH);
        if (!l.tex) return false;
        SDL_SetTextureBlendMode(l.tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(l.tex, SDL_ScaleModeNearest);
        void* px = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(l.tex, nullptr, &px, &pitch) != 0) {
            SDL_DestroyTexture(l.tex);
            return false;
        }
        for (int y = 0; y < frame_.pixelH; ++y)
            std::memset(static_cast<std::uint8_t*>(px) + static_cast<std::ptrdiff_t>(y) * pitch, 0,
                        static_cast<size_t>(frame_.pixelW) * 4);
        SDL_UnlockTexture(l.tex);
        l.used.assign(static_cast<size_t>(tilesX_) * static_cast<size_t>(tilesY_), 0);
        levels_.push_back(std::move(l));
    }
    return true;
}

bool RenderLayer::endAdd(const Picture& p, int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, frame_.pixelW);
    y1 = std::min(y1, frame_.pixelH);
    bool ok = true;
    if (x1 > x0 && y1 > y0) {
        const int w = x1 - x0, h = y1 - y0;
        readBack_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        const SDL_Rect rect{x0, y0, w, h};
        ok = SDL_RenderReadPixels(r_, &rect, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), w * 4) == 0;
        // How deep the stack grows under this picture, so every layer it needs exists first.
        std::uint8_t deepest = 0;
        for (int y = 0; ok && y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (readBack_[static_cast<size_t>(y) * w + x] >> 24)
                    deepest = std::max(deepest, depth_[static_cast<size_t>(y0 + y) * frame_.pixelW + (x0 + x)]);
        ok = ok && growTo(static_cast<size_t>(deepest) + 1);
        // Each pixel goes to the layer above those of the pictures already under it. The
        // locked pixels keep what earlier pictures wrote (the software and GL renderers keep
        // a streaming texture's pixels).
        std::vector<std::uint8_t> touched(levels_.size(), 0);
        std::vector<void*> rows(levels_.size(), nullptr);
        std::vector<int> pitches(levels_.size(), 0);
        for (size_t k = 0; ok && k <= deepest; ++k) {
            if (SDL_LockTexture(levels_[k].tex, &rect, &rows[k], &pitches[k]) != 0) ok = false;
            else touched[k] = 1;
        }
        for (int y = 0; ok && y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::uint32_t px = readBack_[static_cast<size_t>(y) * w + x];
                if (!(px >> 24)) continue;
                std::uint8_t& d = depth_[static_cast<size_t>(y0 + y) * frame_.pixelW + (x0 + x)];
                auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(rows[d]) +
                                                             static_cast<std::ptrdiff_t>(y) * pitches[d]);
                row[x] = px;
                levels_[d].used[static_cast<size_t>((y0 + y) / kTile) * tilesX_ + (x0 + x) / kTile] = 1;
                ++d;
            }
        }
        for (size_t k = 0; k < touched.size(); ++k)
            if (touched[k]) SDL_UnlockTexture(levels_[k].tex);
    }
    SDL_SetRenderTarget(r_, savedTarget_);
    if (ok) drawn_.push_back(p);
    return ok;
}

void RenderLayer::draw() {
    for (const Level& l : levels_) {
        for (int ty = 0; ty < tilesY_; ++ty) {
            const std::uint8_t* row = &l.used[static_cast<size_t>(ty) * tilesX_];
            for (int tx = 0; tx < tilesX_;) {
                if (!row[tx]) {
                    ++tx;
                    continue;
                }
                int end = tx;
                while (end < tilesX_ && row[end]) ++end;
                const int x = tx * kTile, y = ty * kTile;
                const SDL_Rect box{x, y, std::min(end * kTile, frame_.pixelW) - x, std::min(kTile, frame_.pixelH - y)};
                SDL_RenderCopy(r_, l.tex, &box, &box);
                tx = end;
            }
        }
    }
}

}  // namespace eng
