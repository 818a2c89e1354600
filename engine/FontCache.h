#pragma once
// Fonts by name and pixel size. "rolina" is the game's font in <res>/fonts/; the native
// system font is DejaVu Sans. A font that cannot be found falls back to DejaVu Sans with
// one log line; with no font file at all, texts measure by estimate and draw nothing.
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>

struct _TTF_Font;
struct SDL_Surface;

namespace eng {

class FontCache {
public:
    explicit FontCache(std::string resourceDir);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The file a font name resolves to; empty when neither it nor the fallback exists.
    std::string fileFor(const std::string& name);
    // The font exists under that name (no fallback), without a log line when it does not.
    bool has(const std::string& name);
    _TTF_Font* get(const std::string& name, int pixelSize);
    // Size in pixels of a text (lines split at '\n'); false without any font.
    bool measure(const std::string& name, int pixelSize, const std::string& text, int& w, int& h);
    // Bytes of text measured so far: what laying out a page costs, whatever the machine.
    std::size_t measuredBytes() const { return measuredBytes_; }
    // The baseline's distance from the top of a line and the height of the figures ("0")
    // above it, in pixels; false without any font.
    bool metrics(const std::string& name, int pixelSize, int& ascent, int& figureHeight);
    // White-on-transparent is not needed: the text is drawn in its colour (RGB 0..255).
    // The caller frees the surface. Nothing for an empty text or without a font.
    SDL_Surface* render(const std::string& name, int pixelSize, const std::string& text, unsigned char r,
                        unsigned char g, unsigned char b);

private:
    std::string resourceFont(const std::string& name) const;
    std::string res_;
    bool ttfReady_ = false;
    std::size_t measuredBytes_ = 0;
    std::map<std::string, std::string> files_;
    std::map<std::pair<std::string, int>, _TTF_Font*> open_;
};

}  // namespace eng
