#pragma once
// Pictures by file: each file is loaded once while anything shows it and shared. A hold
// keeps every picture loaded while it lives, so that a level decodes each of its pictures
// once, however often the last object showing one goes.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Files.h"
#include "engine/PictureDecoder.h"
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

    // A picture from outside the game (a file of the documents folder that a server sent):
    // decoded away from the frame loop at no more than maxW by maxH pixels, the size it is
    // shown at, and only while all such pictures alive stay within kOutsidePicturesBudget.
    // `ready` gets it on the frame loop, or nothing when it is missing or refused (the reason
    // logged). Dropping the answer drops the request.
    using Request = std::shared_ptr<void>;
    Request requestOutside(const std::string& path, int maxW, int maxH,
                           std::function<void(std::shared_ptr<Texture>)> ready);
    // Hands over decoded pictures and starts the next decode; called by the engine every
    // frame. With `drain` (the fake clock) every request asked for so far is decoded first.
    void pump(bool drain);
    // Pixel memory of the pictures from outside still alive, in bytes.
    std::size_t outsideBytes() const;

    // The opaque box of a picture (Texture::opaqueBounds), read from its file again when its
    // pixels have gone to the renderer.
    std::optional<Bounds> opaqueBounds(const std::string& path, Base base = Base::Resource);

    // Pixel memory of the pictures still alive, in bytes.
    std::size_t memoryBytes() const;
    std::size_t liveCount() const;

private:
    struct Outside {
        std::string path;
        int maxW = 0, maxH = 0;
        std::function<void(std::shared_ptr<Texture>)> ready;
    };
    SDL_Surface* load(const std::string& key, const std::string& path, Base base);
    void startNextOutside();
    void finishOutside(PictureDecoder::Result result);
    void reportOnce(const std::string& key, const std::string& line);
    void keep(const std::shared_ptr<Texture>& tex);
    const Files& files_;
    std::vector<std::weak_ptr<Hold>> holds_;
    std::unordered_map<std::string, std::weak_ptr<Texture>> byPath_;
    std::unordered_map<std::string, bool> reported_;
    std::deque<std::weak_ptr<Outside>> outsideQueue_;
    std::shared_ptr<Outside> decoding_;
    std::vector<std::weak_ptr<Texture>> outside_;
    PictureDecoder decoder_;
};

}  // namespace eng
