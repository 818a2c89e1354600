#pragma once
// A picture loaded once from a file and shared by every image and sprite sheet showing it.
// It keeps its pixels until the engine's renderer has its own copy on the graphics side;
// then it lets them go, so that each picture is held once.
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
    // nullptr once the pixels were let go.
    SDL_Surface* surface() const { return surface_; }
    void releasePixels();
    std::uint64_t serial() const { return serial_; }
    // Every pixel is opaque (the file had no alpha): drawn at full alpha it is a plain copy.
    bool isOpaque() const { return opaqueFile_; }
    std::size_t bytes() const;
    // The box of the pixels that are not fully transparent, centred like an image's box
    // (origin at the picture's centre); nothing when the picture is fully transparent or its
    // pixels are gone (TextureCache::opaqueBounds reads the file again then).
    std::optional<Bounds> opaqueBounds() const;

private:
    friend class TextureCache;
    std::string path_;
    SDL_Surface* surface_;
    int w_ = 0, h_ = 0;
    std::uint64_t serial_;
    bool opaqueFile_ = false;
    mutable std::optional<std::optional<Bounds>> opaque_;  // worked out once
};

}  // namespace eng
