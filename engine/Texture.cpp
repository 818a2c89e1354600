/*
 * Holds a decoded picture's surface, which it frees itself, along with facts that outlast it. Size
 * and serial are fixed at construction, and the opaque box is kept once found, so these still
 * answer after releasePixels has dropped the surface.
 */
#include "engine/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

namespace eng {

namespace {
std::atomic<std::uint64_t> g_nextSerial{1};
}

Texture::Texture(std::string path, SDL_Surface* surface)
    : path_(std::move(path)), surface_(surface), serial_(g_nextSerial++) {
    if (surface_) {
        w_ = surface_->w;
        h_ = surface_->h;
    }
}

Texture::~Texture() {
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture::releasePixels() {
    if (!surface_) return;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

std::size_t Texture::bytes() const { return static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_) * 4; }

std::optional<Bounds> Texture::opaqueBounds() const {
    // The outer optional says whether the scan has run, the inner one whether it found a visible
    // pixel, so a fully transparent picture is scanned only once.
    if (opaque_) return *opaque_;
    if (!surface_ || surface_->format->BytesPerPixel != 4) return std::nullopt;
    int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    SDL_LockSurface(surface_);
    const auto* base = static_cast<const std::uint8_t*>(surface_->pixels);
    for (int y = 0; y < h_; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond the width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * surface_->pitch);
        for (int x = 0; x < w_; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], surface_->format, &r, &g, &b, &a);
            if (a == 0) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    SDL_UnlockSurface(surface_);
    if (x1 < 0) {
        opaque_.emplace(std::nullopt);
        return std::nullopt;
    }
    const float hw = static_cast<float>(w_) / 2, hh = static_cast<float>(h_) / 2;
    // The +1 takes in the last pixel's far edge: in a picture 10 wide, visible columns 2 to 4 give
    // -3 to 0.
    opaque_.emplace(Bounds{static_cast<float>(x0) - hw, static_cast<float>(y0) - hh, static_cast<float>(x1 + 1) - hw,
                           static_cast<float>(y1 + 1) - hh});
    return *opaque_;
}

}  // namespace eng
