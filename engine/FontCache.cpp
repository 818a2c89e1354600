/*
 * Turns font names into files, opens them through SDL_ttf at a pixel size, and measures or draws
 * text with them. measure, metrics and render all go through get, which asks fileFor for the path
 * on a miss; files_ remembers the paths and open_ the fonts. The cache owns the fonts, and a
 * pointer from get lasts only until a later miss finds the cache full and closes them all.
 */
#include "engine/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <sys/stat.h>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

namespace {

bool isFile(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Always gives at least one line, so measure can subtract one from the count: an empty text gives
// one empty line, and "a\n" gives "a" and an empty one.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

constexpr size_t kMaxOpenFonts = 48;
const char* const kSystemFontFile = "DejaVuSans.ttf";
const char* const kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";

}  // namespace

FontCache::FontCache(std::string resourceDir) : res_(std::move(resourceDir)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) logLine(std::string("fonts unavailable: ") + TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [k, f] : open_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

// The answer is stored even when it is empty or the fallback, so the disk is searched and the log
// line written once per name. A font file added later in the run is not noticed for a name already
// asked for.
std::string FontCache::fileFor(const std::string& name) {
    auto it = files_.find(name);
    if (it != files_.end()) return it->second;

    std::string found;
    auto systemFont = [&]() -> std::string {
        const std::string inRes = res_ + "/fonts/" + kSystemFontFile;
        if (isFile(inRes)) return inRes;
        const std::string inSys = std::string(kSystemFontDir) + kSystemFontFile;
        return isFile(inSys) ? inSys : std::string();
    };
    if (name == display::nativeSystemFont()) found = systemFont();
    else found = resourceFont(name);
    if (found.empty()) {
        found = systemFont();
        if (name != display::nativeSystemFont())
            logLine("font \"" + name + "\" not found, using " + display::nativeSystemFont());
    }
    if (found.empty()) logLine("no font file at all: texts are not drawn");
    files_[name] = found;
    return found;
}

// The empty last extension lets a name carry its own, as in "x.ttf". Names with a slash or ".."
// are refused, which keeps the search inside the fonts folder.
std::string FontCache::resourceFont(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return "";
    for (const char* ext : {".ttf", ".otf", ""}) {
        const std::string p = res_ + "/fonts/" + name + ext;
        if (isFile(p)) return p;
    }
    return "";
}

bool FontCache::has(const std::string& name) {
    if (name == display::nativeSystemFont()) return !fileFor(name).empty();
    return !resourceFont(name).empty();
}

// The size is clamped before the key is made, so 0 and 1 share one font. A failed open is stored
// as null too, so it is neither retried nor logged again until the cache is emptied.
TTF_Font* FontCache::get(const std::string& name, int pixelSize) {
    if (!ttfReady_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const auto key = std::make_pair(name, pixelSize);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    // A text whose size is tweened would open a font for every size it passes.
    if (open_.size() >= kMaxOpenFonts) {
        for (auto& [k, f] : open_)
            if (f) TTF_CloseFont(f);
        open_.clear();
    }
    const std::string file = fileFor(name);
    TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!f && !file.empty()) logLine("font " + file + ": " + TTF_GetError());
    open_[key] = f;
    return f;
}

bool FontCache::measure(const std::string& name, int pixelSize, const std::string& text, int& w, int& h) {
    TTF_Font* f = get(name, pixelSize);
    if (!f) return false;
    measuredBytes_ += text.size();
    const auto lines = splitLines(text);
    w = 0;
    for (const auto& l : lines) {
        int lw = 0, lh = 0;
        if (!l.empty() && TTF_SizeUTF8(f, l.c_str(), &lw, &lh) == 0) w = std::max(w, lw);
    }
    // The last line counts with its full height, the others with the line skip: three lines with a
    // skip of 20 and a height of 18 give 58.
    h = TTF_FontLineSkip(f) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(f);
    return true;
}

bool FontCache::metrics(const std::string& name, int pixelSize, int& ascent, int& figureHeight) {
    TTF_Font* f = get(name, pixelSize);
    if (!f) return false;
    ascent = TTF_FontAscent(f);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    figureHeight = TTF_GlyphMetrics(f, '0', &minx, &maxx, &miny, &maxy, &advance) == 0 ? maxy : ascent;
    return true;
}

SDL_Surface* FontCache::render(const std::string& name, int pixelSize, const std::string& text, unsigned char r,
                               unsigned char g, unsigned char b) {
    TTF_Font* f = get(name, pixelSize);
    if (!f || text.empty()) return nullptr;
    int w = 0, h = 0;
    // measure asks get for the same key, which is now cached, so f stays valid.
    if (!measure(name, pixelSize, text, w, h) || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Transparent pixels get the text's colour too, so that smoothing at the edges when the
    // picture is scaled does not mix in black.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, r, g, b, 0));
    const SDL_Color col{r, g, b, 255};
    int y = 0;
    for (const auto& l : splitLines(text)) {
        if (!l.empty()) {
            if (SDL_Surface* line = TTF_RenderUTF8_Blended(f, l.c_str(), col)) {
                // Copies colour and alpha as they are; blending here would apply the alpha once
                // now and again when the finished surface is drawn.
                SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
                SDL_Rect dst{0, y, line->w, line->h};
                SDL_BlitSurface(line, nullptr, out, &dst);
                SDL_FreeSurface(line);
            }
        }
        y += TTF_FontLineSkip(f);
    }
    SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
    return out;
}

}  // namespace eng
