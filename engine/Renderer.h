#pragma once
// Draws the display list with SDL: into a window (accelerated where the machine has it,
// software otherwise), or into a memory surface with the software renderer, which is how
// screenshots work without a display. One drawing path for both: every picture, sprite
// frame, text, rectangle and line becomes textured or plain triangles carrying the full
// transform, with alpha and tint as vertex colour; runs of the same texture go to SDL in
// one call. The software renderer alone copies pictures instead (turned, scaled and mirrored
// by SDL's copy), because it fills triangles several times slower than it copies.
// Masks are clip rectangles; nested masks intersect. A group marked drawAsLayer is drawn
// through a RenderLayer: its pictures are drawn once and shown from a few layers.
//
// The renderer that owns the pictures (the engine's one) lets a picture's pixels go once it
// holds its own copy, so that each picture is held once.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Display.h"
#include "engine/Geometry.h"
#include "engine/Placement.h"
#include "engine/RenderLayer.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class FontCache;
class SpriteSheet;
class Texture;

class Renderer {
public:
    // vsync on; nullptr (with the reason logged) when SDL cannot draw into the window.
    static std::unique_ptr<Renderer> forWindow(SDL_Window* window);
    static std::unique_ptr<Renderer> offscreen(int pixelW, int pixelH);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears and draws the stage, then the overlay above it, into the largest box of the
    // screen's shape that the output holds (placePicture), with bars beside it.
    void draw(const Group& stage, const Group& overlay, FontCache& fonts);
    void present();
    // The drawn pixels as a PNG file (written beside it, then renamed); from a window, what
    // the last draw put into it.
    bool savePNG(const std::string& path) const;
    // Set on the engine's own renderer: pictures let their pixels go once uploaded.
    void setOwnsPictures(bool owns) { ownsPictures_ = owns; }
    // Uploads a picture before its first draw (`sheet`: as textureFor), so that its decoded
    // pixels go at once instead of waiting beside the others for the next frame.
    void upload(const std::shared_ptr<Texture>& tex, const SpriteSheet* sheet = nullptr) { textureFor(tex, sheet); }

    SDL_Renderer* sdl() const { return r_; }
    SDL_Surface* surface() const { return surface_; }
    bool isSoftware() const { return software_; }
    int pixelWidth() const;
    int pixelHeight() const;
    // Where the picture lies in the output now.
    PixelBox picture() const;
    // Calls into SDL of the last draw (a run of one texture counts once).
    std::size_t lastBatches() const { return batches_; }

private:
    Renderer(SDL_Renderer* r, SDL_Surface* surface, bool software);
    using Affine = DisplayObject::Affine;
    struct ClipBox { float x0, y0, x1, y1; bool any; };

    void drawNode(const DisplayObject& obj, const Affine& parent, float alpha, FontCache& fonts);
    // `opaque`: the picture has no transparent pixel, so at full alpha it needs no blending.
    void quad(SDL_Texture* tex, float u0, float v0, float u1, float v1, const Bounds& box, const Affine& m,
              const Color& c, float alpha, bool opaque = false);
    // One picture as an SDL copy (software renderer); false when the transform skews it.
    bool copy(SDL_Texture* tex, float u0, float v0, float u1, float v1, const Bounds& box, const Affine& m,
              const Color& c, float alpha, bool opaque);
    void segment(const Point& a, const Point& b, float width, const Affine& m, const Color& c, float alpha);
    void flush();
    void drawBars(int pw, int ph);
    void applyClip();
    // `sheet`: the picture is that sheet's, and only the part its frames use is needed.
    SDL_Texture* textureFor(const std::shared_ptr<Texture>& tex, const SpriteSheet* sheet = nullptr);
    SDL_Texture* textTexture(const Text& text, int pixelSize, FontCache& fonts);
    void evictStale();
    // A group marked drawAsLayer; false when it has to be drawn picture by picture.
    bool drawLayer(const Group& g, const Affine& m, float alpha);
    int scaleMode() const;  // SDL_ScaleMode for new textures

    SDL_Renderer* r_;
    SDL_Surface* surface_;  // offscreen only
    bool software_;
    bool ownsPictures_ = false;

    struct CachedTexture { std::weak_ptr<Texture> owner; SDL_Texture* tex; };
    std::unordered_map<std::uint64_t, CachedTexture> textures_;
    struct CachedText {
        std::weak_ptr<const DisplayObject> owner;
        unsigned revision;
        int pixelSize;
        SDL_Texture* tex;
        unsigned long lastDraw;
    };
    std::unordered_map<const Text*, CachedText> texts_;
    struct CachedLayer { std::weak_ptr<const DisplayObject> owner; std::unique_ptr<RenderLayer> layer; };
    std::unordered_map<const Group*, CachedLayer> layers_;
    unsigned long drawCount_ = 0;
    PixelBox picture_;  // of the draw in progress

    // The batch being built.
    SDL_Texture* batchTex_ = nullptr;
    Geometry batch_;
    std::vector<ClipBox> clips_;
    std::vector<RenderLayer::Picture> pictureScratch_;
    std::size_t batches_ = 0;
};

}  // namespace eng
