#pragma once
// Pictures by file: each file is loaded once while anything shows it and shared. A hold
// keeps every picture loaded while it lives, so that a level decodes each of its pictures
// once, however often the last object showing one goes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Files.h"
#include "engine/Types.h"

struct SDL_Surface;

namespace eng {

class Texture;

class TextureCache {
public:
    explicit TextureCache(const Files& files) : files_(files) {}

    // Keeps the pictures loaded (or asked for) while it lives; dropping it lets them go
    // once nothing else shows them.
    class Hold {
    public:
        std::size_t size() const { return kept_.size(); }

    private:
        friend class TextureCache;
        std::vector<std::shared_ptr<Texture>> kept_;
    };
    std::shared_ptr<Hold> hold();

    // A picture of the resource folder (or of the documents folder); nothing when the file
    // is missing, refused or not a picture (the reason is logged once per name).
    std::shared_ptr<Texture> get(const std::string& path, Base base = Base::Resource);
    // A picture made in memory (tests, benchmarks, generated art). Takes the surface.
    std::shared_ptr<Texture> adopt(const std::string& name, SDL_Surface* surface);
    // A picture from pixels in memory, 0xAARRGGBB each, row by row.
    std::shared_ptr<Texture> fromPixels(const std::string& name, int w, int h, const std::uint32_t* argb);

    // The opaque box of a picture (Texture::opaqueBounds), read from its file again when its
    // pixels have gone to the renderer.
    std::optional<Bounds> opaqueBounds(const std::string& path, Base base = Base::Resource);

    // Pixel memory of the pictures still alive, in bytes.
    std::size_t memoryBytes() const;
    std::size_t liveCount() const;

private:
    SDL_Surface* load(const std::string& key, const std::string& path, Base base);
    void keep(const std::shared_ptr<Texture>& tex);
    const Files& files_;
    std::vector<std::weak_ptr<Hold>> holds_;
    std::unordered_map<std::string, std::weak_ptr<Texture>> byPath_;
    std::unordered_map<std::string, bool> reported_;
};

}  // namespace eng
