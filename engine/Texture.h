#pragma once
// A picture loaded once from a file and shared by every image and sprite sheet showing it.
// It keeps its pixels so that any renderer (the window's, or the offscreen one that takes
// screenshots) can make its own copy on the graphics side.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Types.h"

struct SDL_Surface;

namespace eng {

class Texture {
public:
    // Takes ownership of the surface (converted to 32-bit RGBA by the cache).
    Texture(std::string path, SDL_Surface* surface);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& path() const { return path_; }
    int width() const { return w_; }
    int height() const { return h_; }
    SDL_Surface* surface() const { return surface_; }
    std::uint64_t serial() const { return serial_; }
    std::size_t bytes() const;
    // The box of the pixels that are not fully transparent (or at least minAlpha opaque), in
    // pixels, centred like an image's box (origin at the picture's centre); nothing when no
    // pixel is.
    std::optional<Bounds> opaqueBounds(std::uint8_t minAlpha = 1) const;

private:
    std::string path_;
    SDL_Surface* surface_;
    int w_ = 0, h_ = 0;
    std::uint64_t serial_;
};

}  // namespace eng
