/*
 * Turns picture files and raw pixels into shared textures, all of which pass through adopt to
 * become ARGB8888. The path map keeps weak pointers, so a texture lives only as long as a caller
 * or a Hold owns it. Pictures from outside take a slower route: requests queue up, pump starts one
 * decode at a time, and the finished picture goes to the request's callback if somebody still
 * holds the request.
 */
#include "engine/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/Limits.h"
#include "engine/Log.h"
#include "engine/PictureCheck.h"
#include "engine/Texture.h"

namespace eng {

// The caller owns the hold. The cache keeps a weak pointer, so dropping the hold releases its
// pictures without a call back here; dead entries are swept when the next hold is made.
std::shared_ptr<TextureCache::Hold> TextureCache::hold() {
    auto h = std::make_shared<Hold>();
    std::erase_if(holds_, [](const std::weak_ptr<Hold>& w) { return w.expired(); });
    holds_.push_back(h);
    return h;
}

void TextureCache::keep(const std::shared_ptr<Texture>& tex) {
    for (const auto& w : holds_) {
        auto h = w.lock();
        if (!h) continue;
        // A picture asked for many times is stored once per hold, so Hold::size counts distinct
        // textures.
        if (std::find(h->kept_.begin(), h->kept_.end(), tex) == h->kept_.end()) h->kept_.push_back(tex);
    }
}

SDL_Surface* TextureCache::load(const std::string& key, const std::string& path, Base base) {
    // Read like any other file (never waiting on a pipe), and checked before it is decoded.
    std::string why = "missing";
    // When the read gives nothing, the decoder is skipped and the log line says "missing".
    auto bytes = files_.read(base, path, kMaxPictureFileBytes);
    SDL_Surface* loaded = bytes ? decodePicture(*bytes, why) : nullptr;
    if (!loaded) reportOnce(key, "picture " + path + ": " + why);
    return loaded;
}

void TextureCache::reportOnce(const std::string& key, const std::string& line) {
    // The lookup inserts false for a new key. Keys carry the folder prefix, so the same name in
    // both folders is reported once for each.
    if (reported_[key]) return;
    reported_[key] = true;
    logLine(line);
}

TextureCache::Request TextureCache::requestOutside(const std::string& path, int maxW, int maxH,
                                                   std::function<void(std::shared_ptr<Texture>)> ready) {
    // Sizes below 1 become 1, so the budget estimate is never zero or negative. The queue holds
    // only a weak pointer, which makes the returned one the sole owner until decoding starts.
    auto request = std::make_shared<Outside>(Outside{path, std::max(maxW, 1), std::max(maxH, 1), std::move(ready)});
    outsideQueue_.push_back(request);
    return request;
}

std::size_t TextureCache::outsideBytes() const {
    std::size_t n = 0;
    for (const auto& w : outside_)
        if (auto t = w.lock()) n += t->bytes();
    return n;
}

// Refused and dropped requests are passed over in the same call, until a decode starts or the
// queue is empty.
void TextureCache::startNextOutside() {
    while (!decoder_.busy() && !outsideQueue_.empty()) {
        std::shared_ptr<Outside> next = outsideQueue_.front().lock();
        outsideQueue_.pop_front();
        if (!next) continue;  // nobody waits for it any more
        const std::string key = "doc:" + next->path;
        auto refuse = [&](const std::string& why) {
            reportOnce(key, "picture " + next->path + ": " + why);
            if (next->ready) next->ready(nullptr);
        };
        std::erase_if(outside_, [](const std::weak_ptr<Texture>& w) { return w.expired(); });
        // The worst case at four bytes a pixel, since the real size is unknown before decoding:
        // 200 by 100 reserves 80,000 bytes. The casts come first so that the product is not
        // computed in int.
        const std::size_t most = static_cast<std::size_t>(next->maxW) * static_cast<std::size_t>(next->maxH) * 4;
        if (outsideBytes() + most > kOutsidePicturesBudget) {
            refuse("over the " + std::to_string(kOutsidePicturesBudget >> 20) +
                   " MiB that pictures from outside may take");
            continue;
        }
        // Read here, one file at a time: only the file being decoded is ever held.
        auto bytes = files_.read(Base::Documents, next->path, kMaxDownloadedPictureBytes);
        if (!bytes) {
            refuse("missing");
            continue;
        }
        // From here decoding_ keeps the request alive for finishOutside; next is empty, so refuse
        // must not be called after this.
        decoding_ = std::move(next);
        decoder_.start({std::move(*bytes), decoding_->maxW, decoding_->maxH});
    }
}

void TextureCache::finishOutside(PictureDecoder::Result result) {
    std::shared_ptr<Outside> done = std::move(decoding_);
    std::shared_ptr<Texture> tex;
    if (result.surface) {
        tex = adopt("doc:" + done->path, result.surface);
        // Tracked weakly for the budget; if nobody takes the texture below, it stops counting.
        if (tex) outside_.push_back(tex);
    } else {
        reportOnce("doc:" + done->path, "picture " + done->path + ": " + result.why);
    }
    // Dropped while it was decoded: the picture goes with the request.
    if (done.use_count() > 1 && done->ready) done->ready(std::move(tex));
}

void TextureCache::pump(bool drain) {
    while (true) {
        // A finished result is taken before the next start, because startNextOutside does nothing
        // while the decoder is busy.
        if (auto result = decoder_.take(drain)) finishOutside(std::move(*result));
        startNextOutside();
        // An idle decoder here also means an empty queue, so a drain ends only when no request is
        // left.
        if (!drain || !decoder_.busy()) return;
    }
}

std::shared_ptr<Texture> TextureCache::get(const std::string& path, Base base) {
    const std::string key = (base == Base::Documents ? "doc:" : "res:") + path;
    auto it = byPath_.find(key);
    if (it != byPath_.end())
        if (auto live = it->second.lock()) {
            // Cache hits are kept too, so a hold made after the picture was loaded still retains
            // it.
            if (!holds_.empty()) keep(live);
            return live;
        }

    SDL_Surface* loaded = load(key, path, base);
    // A failure is not cached: the next call tries the file again, though the log stays quiet.
    if (!loaded) return nullptr;
    auto tex = adopt(key, loaded);
    byPath_[key] = tex;
    if (!holds_.empty()) keep(tex);
    return tex;
}

std::optional<Bounds> TextureCache::opaqueBounds(const std::string& path, Base base) {
    auto tex = get(path, base);
    if (!tex) return std::nullopt;
    if (tex->surface() || tex->opaque_) return tex->opaqueBounds();
    const std::string key = (base == Base::Documents ? "doc:" : "res:") + path;
    auto again = adopt(key, load(key, path, base));
    if (!again) return std::nullopt;
    // Stored on the live texture, so the file is read again at most once for it; the second
    // texture goes at return.
    tex->opaque_.emplace(again->opaqueBounds());
    return *tex->opaque_;
}

// Owns the surface from the call on: it is either freed here or handed to the texture.
std::shared_ptr<Texture> TextureCache::adopt(const std::string& name, SDL_Surface* surface) {
    if (!surface) return nullptr;
    // Must be worked out before the conversion, since ARGB8888 always has an alpha mask. A 24-bit
    // RGB surface without a colour key counts as opaque; a paletted one never does.
    const bool opaque = !surface->format->Amask && !SDL_HasColorKey(surface) && !surface->format->palette;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // Freed before the check, so a failed conversion does not leak the source.
        SDL_FreeSurface(surface);
        if (!rgba) return nullptr;
    }
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_BLEND);
    // Only the key prefix is cut: "res:ui/a.png" becomes "ui/a.png".
    const std::string shown = name.rfind("res:", 0) == 0 || name.rfind("doc:", 0) == 0 ? name.substr(4) : name;
    auto tex = std::make_shared<Texture>(shown, rgba);
    tex->opaqueFile_ = opaque;
    return tex;
}

std::shared_ptr<Texture> TextureCache::fromPixels(const std::string& name, int w, int h, const std::uint32_t* argb) {
    if (w <= 0 || h <= 0 || !argb) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    // Copied by rows because the surface's pitch may be larger than w * 4.
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                    argb + static_cast<std::ptrdiff_t>(y) * w, static_cast<size_t>(w) * 4);
    return adopt(name, s);
}

// Counts pictures loaded through get; those from outside or from pixels are not in this map.
std::size_t TextureCache::memoryBytes() const {
    std::size_t n = 0;
    for (const auto& [k, w] : byPath_)
        if (auto t = w.lock()) n += t->bytes();
    return n;
}

// Expired entries stay in the map until their path is loaded again, so its size would count too
// many.
std::size_t TextureCache::liveCount() const {
    std::size_t n = 0;
    for (const auto& [k, w] : byPath_)
        if (!w.expired()) ++n;
    return n;
}

}  // namespace eng
