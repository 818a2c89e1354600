#include "engine/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/Texture.h"

namespace eng {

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
        if (std::find(h->kept_.begin(), h->kept_.end(), tex) == h->kept_.end()) h->kept_.push_back(tex);
    }
}

SDL_Surface* TextureCache::load(const std::string& key, const std::string& path, Base base) {
    auto full = files_.pathFor(base, path);
    SDL_Surface* loaded = full ? IMG_Load(full->c_str()) : nullptr;
    if (!loaded && !reported_[key]) {
        reported_[key] = true;
        logLine("picture " + path + ": " + (full ? std::string(IMG_GetError()) : std::string("name refused")));
    }
    return loaded;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& path, Base base) {
    const std::string key = (base == Base::Documents ? "doc:" : "res:") + path;
    auto it = byPath_.find(key);
    if (it != byPath_.end())
        if (auto live = it->second.lock()) {
            if (!holds_.empty()) keep(live);
            return live;
        }

    SDL_Surface* loaded = load(key, path, base);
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
    tex->opaque_.emplace(again->opaqueBounds());
    return *tex->opaque_;
}

std::shared_ptr<Texture> TextureCache::adopt(const std::string& name, SDL_Surface* surface) {
    if (!surface) return nullptr;
    const bool opaque = !surface->format->Amask && !SDL_HasColorKey(surface) && !surface->format->palette;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return nullptr;
    }
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_BLEND);
    const std::string shown = name.rfind("res:", 0) == 0 || name.rfind("doc:", 0) == 0 ? name.substr(4) : name;
    auto tex = std::make_shared<Texture>(shown, rgba);
    tex->opaqueFile_ = opaque;
    return tex;
}

std::shared_ptr<Texture> TextureCache::fromPixels(const std::string& name, int w, int h, const std::uint32_t* argb) {
    if (w <= 0 || h <= 0 || !argb) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                    argb + static_cast<std::ptrdiff_t>(y) * w, static_cast<size_t>(w) * 4);
    return adopt(name, s);
}

std::size_t TextureCache::memoryBytes() const {
    std::size_t n = 0;
    for (const auto& [k, w] : byPath_)
        if (auto t = w.lock()) n += t->bytes();
    return n;
}

std::size_t TextureCache::liveCount() const {
    std::size_t n = 0;
    for (const auto& [k, w] : byPath_)
        if (!w.expired()) ++n;
    return n;
}

}  // namespace eng
