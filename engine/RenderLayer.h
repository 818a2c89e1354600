#pragma once
// A group of still pictures drawn at the cost of a few: each picture is drawn once, alone,
// into a scratch target of the output's size and read back; its pixels are then sorted into
// layers by how many earlier pictures of the group cover them. Drawing the layers in order
// blends every pixel with the same values, in the same order, as drawing the pictures one by
// one, so the result is the same to the bit on every renderer; usually one layer covers
// nearly everything and the others hold only the overlaps.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Display.h"
#include "engine/Geometry.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class RenderLayer {
public:
    // What of a picture, and of the group, the layers depend on.
    struct Picture {
        const DisplayObject* object;
        float x, y, xScale, yScale, rotation, alpha;
        bool visible;
        std::uint64_t texture;
        Bounds box;
        Color tint;
        bool operator==(const Picture& o) const {
            return object == o.object && x == o.x && y == o.y && xScale == o.xScale && yScale == o.yScale &&
                   rotation == o.rotation && alpha == o.alpha && visible == o.visible && texture == o.texture &&
                   box.xMin == o.box.xMin && box.yMin == o.box.yMin && box.xMax == o.box.xMax &&
                   box.yMax == o.box.yMax && tint.r == o.tint.r && tint.g == o.tint.g && tint.b == o.tint.b &&
                   tint.a == o.tint.a;
        }
    };
    struct Frame {
        DisplayObject::Affine m;
        float alpha;
        int pixelW, pixelH;
        bool operator==(const Frame& o) const {
            return m.a == o.m.a && m.b == o.m.b && m.c == o.m.c && m.d == o.m.d && m.tx == o.m.tx && m.ty == o.m.ty &&
                   alpha == o.alpha && pixelW == o.pixelW && pixelH == o.pixelH;
        }
    };

    explicit RenderLayer(SDL_Renderer* r) : r_(r) {}
    ~RenderLayer();
    RenderLayer(const RenderLayer&) = delete;
    RenderLayer& operator=(const RenderLayer&) = delete;

    // The pictures already in the layers and the frame they were drawn for.
    const std::vector<Picture>& drawn() const { return drawn_; }
    const Frame& frame() const { return frame_; }
    // Forgets every picture, for a group that changed in any other way than growing.
    void reset(const Frame& f);
    // Adds one picture whose pixels all lie in [x0, x1) x [y0, y1) of the output: `drawAlone`
    // draws it, without blending, into the current target. False when the renderer cannot do
    // this; the caller then draws the group as usual.
    template <class DrawAlone>
    bool add(const Picture& p, int x0, int y0, int x1, int y1, DrawAlone&& drawAlone);
    // Draws the layers into the current target; answers the calls into SDL it took.
    size_t draw();
    std::size_t layers() const { return levels_.size(); }
    std::size_t tiles() const { return slots_; }

private:
    // A layer holds only the tiles it uses, in slots of a few shared pages, so that layers
    // cost about what their pictures cover. Tiles and slots are kTile pixels square; a page
    // is a row of kPageW slots as wide as the output, kPageH rows high. The tiles a picture
    // brings get the next free slots, layer by layer in the output's order, so that a run
    // of them in a row of the output has following slots in a row of a page and is drawn
    // in one copy.
    static constexpr int kTile = 32;
    static constexpr int kPageW = 32, kPageH = 8;
    static constexpr int kPageSlots = kPageW * kPageH;
    struct Tile { int tile, slot; };
    struct Level {
        std::vector<int> slotOf;  // per tile of the output; -1: none yet
        std::vector<Tile> tiles;  // in slot order
    };
    bool beginAdd();
    bool endAdd(const Picture& p, int x0, int y0, int w, int h);
    // Gives a layer's tile a slot (pages start clear); false when no page can be made. The
    // current target is then undefined.
    bool makeSlot(size_t level, int tile);
    static SDL_Rect slotRect(int slot);  // on its page
    void clearTiles();

    SDL_Renderer* r_;
    Frame frame_{};
    std::vector<Picture> drawn_;
    std::vector<Level> levels_;
    std::vector<SDL_Texture*> pages_;  // render targets
    size_t slots_ = 0;
    std::vector<std::uint8_t> depth_;      // pictures stacked on each pixel so far
    std::vector<std::uint32_t> readBack_;  // one picture's pixels, as drawn alone
    std::vector<std::uint8_t> needed_;     // per layer and tile of its box: the picture has pixels there
    std::vector<int> staged_;              // the slots the picture writes into
    std::vector<int> stageOf_;             // per slot: its place in staged_, or -1
    std::vector<std::uint32_t> stage_;     // the staged slots' pixels, a tile each
    Geometry runs_;                        // one layer's runs on one page, being drawn
    int tilesX_ = 0, tilesY_ = 0;
    SDL_Texture* scratch_ = nullptr;
    SDL_Texture* savedTarget_ = nullptr;
};

template <class DrawAlone>
bool RenderLayer::add(const Picture& p, int x0, int y0, int x1, int y1, DrawAlone&& drawAlone) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, frame_.pixelW);
    y1 = std::min(y1, frame_.pixelH);
    if (!p.visible || x1 <= x0 || y1 <= y0) {  // nothing of it shows
        drawn_.push_back(p);
        return true;
    }
    if (!beginAdd()) return false;
    drawAlone();
    return endAdd(p, x0, y0, x1 - x0, y1 - y0);
}

}  // namespace eng
