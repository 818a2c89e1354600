#pragma once
// Pictures by file: each file is loaded once while anything shows it and shared.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Files.h"

struct SDL_Surface;

namespace eng {

class Texture;

class TextureCache {
public:
    explicit TextureCache(const Files& files) : files_(files) {}

    // A picture of the resource folder (or of the documents folder); nothing when the file
    // is missing, refused or not a picture (the reason is logged once per name).
    std::shared_ptr<Texture> get(const std::string& path, Base base = Base::Resource);
    // A picture made in memory (tests, benchmarks, generated art). Takes the surface.
    std::shared_ptr<Texture> adopt(const std::string& name, SDL_Surface* surface);
    // A picture from pixels in memory, 0xAARRGGBB each, row by row.
    std::shared_ptr<Texture> fromPixels(const std::string& name, int w, int h, const std::uint32_t* argb);

    // Pixel memory of the pictures still alive, in bytes.
    std::size_t memoryBytes() const;
    std::size_t liveCount() const;

private:
    const Files& files_;
    std::unordered_map<std::string, std::weak_ptr<Texture>> byPath_;
    std::unordered_map<std::string, bool> reported_;
};

}  // namespace eng
