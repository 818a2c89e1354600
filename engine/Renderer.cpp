/*
 * Walks the two scene trees and turns each visible object into quads in output pixels. Quads
 * collect in one batch as long as their texture stays the same; whatever changes the texture,
 * clip, target or blend mode has to flush first, or queued quads are drawn under the wrong state.
 * A software renderer sends textured quads as SDL copies instead, past the batch. Uploaded
 * pictures, rendered texts and layered groups are cached with weak owners, and each draw ends by
 * sweeping out entries whose owner is gone.
 */
#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/FontCache.h"
#include "engine/Log.h"
#include "engine/Placement.h"
#include "engine/PngFile.h"
#include "engine/RenderLayer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace eng {

namespace {

// The bars beside a picture of another shape than the window: the dark wood of the frames.
constexpr SDL_Color kBars{0x2A, 0x1C, 0x13, 0xFF};

// Clamps first, so values out of range cannot wrap around; 0.5 gives 127.5, which rounds to 128.
Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The colour is copied as bytes, so r, g, b, a lie in memory in that order on any endianness. The
// two alphas are multiplied before rounding: 0.5 * 0.5 gives 64.
std::uint32_t packColor(const Color& c, float alpha) {
    const SDL_Color sc{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a * alpha)};
    std::uint32_t out;
    std::memcpy(&out, &sc, sizeof out);
    return out;
}

}  // namespace

// Tries hardware with vsync, then software with vsync, then software without it; null when all
// three fail.
std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* window) {
    bool software = false;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
        if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        software = true;
    }
    if (!r) {
        logLine(std::string("cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) == 0) {
        // What SDL reports replaces the guess made above, because software_ decides how quads are
        // drawn and how textures are filtered.
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        logLine(std::string("drawing with ") + info.name + (software ? " (software)" : ""));
    }
    // Without a surface, present() shows the window and savePNG() has to read the pixels back.
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr, software));
}

// Draws into a surface of at least 1x1 pixels. The Renderer takes over both the surface and the
// SDL renderer that writes into it.
std::unique_ptr<Renderer> Renderer::offscreen(int pixelW, int pixelH) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, pixelW), std::max(1, pixelH), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        logLine(std::string("cannot make the offscreen picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        logLine(std::string("cannot make the offscreen renderer: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, s, true));
}

Renderer::Renderer(SDL_Renderer* r, SDL_Surface* surface, bool software)
    : r_(r), surface_(surface), software_(software) {
    // Applies to drawing without a texture, so that translucent fills and lines blend; textures
    // carry their own blend mode.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

// Textures go before the renderer, which would free them itself and leave these pointers dangling;
// the layers own textures too. The surface goes last, since the software renderer draws into it.
Renderer::~Renderer() {
    layers_.clear();
    for (auto& [k, c] : textures_) SDL_DestroyTexture(c.tex);
    for (auto& [k, c] : texts_) SDL_DestroyTexture(c.tex);
    SDL_DestroyRenderer(r_);
    if (surface_) SDL_FreeSurface(surface_);
}

int Renderer::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    return w;
}

int Renderer::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    return h;
}

// One whole frame: the stage, the overlay over it, then the bars. The result stays unshown until
// present().
void Renderer::draw(const Group& stage, const Group& overlay, FontCache& fonts) {
    ++drawCount_;
    batches_ = 0;
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(r_, &pw, &ph);
    // Kept for the rest of the frame, as the text size and the bars are worked out from it.
    picture_ = placePicture(pw, ph);
    // Logical units to output pixels. For 1280x720 the picture is 1080x720 at x = 100, so the
    // scale is 2.25 and the centre (240, 160) lands on (640, 360).
    const Affine toPixels{static_cast<float>(picture_.w) / kScreenW, 0, 0, static_cast<float>(picture_.h) / kScreenH,
                          static_cast<float>(picture_.x), static_cast<float>(picture_.y)};
    clips_.clear();
    drawNode(stage, toPixels, 1.0f, fonts);
    drawNode(overlay, toPixels, 1.0f, fonts);
    // The last batch must be out before the bars, which have to cover it, and before evictStale()
    // may destroy a texture it uses.
    flush();
    drawBars(pw, ph);
    evictStale();
}

void Renderer::drawBars(int pw, int ph) {
    // Last, over whatever the game has out of the picture's edges.
    if (picture_.w == pw && picture_.h == ph) return;
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawColor(r_, kBars.r, kBars.g, kBars.b, 255);
    // Bars at left and right when the picture is narrower than the output, otherwise at top and
    // bottom. The second takes the odd pixel: an output 1281 wide with a picture 1080 wide gets
    // 100 and 101.
    const SDL_Rect bars[2] = {picture_.w < pw ? SDL_Rect{0, 0, picture_.x, ph} : SDL_Rect{0, 0, pw, picture_.y},
                              picture_.w < pw ? SDL_Rect{picture_.x + picture_.w, 0, pw - picture_.x - picture_.w, ph}
                                              : SDL_Rect{0, picture_.y + picture_.h, pw, ph - picture_.y - picture_.h}};
    SDL_RenderFillRects(r_, bars, 2);
}

PixelBox Renderer::picture() const { return placePicture(pixelWidth(), pixelHeight()); }

void Renderer::present() {
    if (!surface_) SDL_RenderPresent(r_);
}

// For a window, call it between draw() and present(): SDL does not promise what the back buffer
// holds after presenting.
bool Renderer::savePNG(const std::string& path) const {
    if (surface_) {
        // SDL queues its drawing, so the surface may lack the latest commands until they are
        // flushed.
        SDL_RenderFlush(r_);
        return writePng(path, surface_);
    }
    const int w = pixelWidth(), h = pixelHeight();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!ok) logLine(std::string("cannot read the window back: ") + SDL_GetError());
    ok = ok && writePng(path, s);
    SDL_FreeSurface(s);
    return ok;
}

// Draws a group through its cached RenderLayer. False means that nothing of the group has reached
// the output, so the caller can draw the children one by one without drawing anything twice.
bool Renderer::drawLayer(const Group& g, const Affine& m, float alpha) {
    // Only still pictures drawn as they are can be layered to the bit: a fade or tint is
    // applied by another blend than the one the layers use.
    if (alpha != 1) return false;
    // All children are checked before any state is touched; one unsuitable visible child rules out
    // the whole group.
    for (const auto& c : g.children()) {
        if (c->kind() != DisplayObject::Kind::Image) return false;
        const auto& img = static_cast<const Image&>(*c);
        if (!img.isVisible) continue;
        if (img.alpha != 1 || img.tint.r != 1 || img.tint.g != 1 || img.tint.b != 1 || img.tint.a != 1 || !img.texture())
            return false;
    }
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(r_, &pw, &ph);
    const RenderLayer::Frame frame{m, alpha, pw, ph};
    auto& cached = layers_[&g];
    if (!cached.layer) {
        // The map's key is a bare address and does not keep the group alive; the weak owner lets
        // evictStale() notice when it is gone.
        cached.owner = g.weak_from_this();
        cached.layer = std::make_unique<RenderLayer>(r_);
        cached.layer->reset(frame);
    }
    RenderLayer& layer = *cached.layer;
    // A member, so that its memory is reused from frame to frame.
    std::vector<RenderLayer::Picture>& seen = pictureScratch_;
    seen.clear();
    for (const auto& c : g.children()) {
        const auto& img = static_cast<const Image&>(*c);
        seen.push_back({&img, img.x, img.y, img.xScale, img.yScale, img.rotation, img.alpha, img.isVisible,
                        img.texture()->serial(), img.localBounds(), img.tint});
    }
    // Pictures added on top are drawn in; any other change starts the layers again.
    const auto& drawn = layer.drawn();
    // What is drawn must be the beginning of what is wanted. With A, B drawn, A, B, C adds only C,
    // while A, C starts again with both. The size test comes before std::equal, which would
    // otherwise read past the end of seen.
    if (!(layer.frame() == frame) || drawn.size() > seen.size() || !std::equal(drawn.begin(), drawn.end(), seen.begin()))
        layer.reset(frame);
    // Queued quads belong beneath this group and to the present target, and add() switches
    // targets.
    flush();
    for (size_t i = layer.drawn().size(); i < seen.size(); ++i) {
        // Entry i of seen was made from child i, so the same index serves both.
        const auto& img = static_cast<const Image&>(*g.children()[i]);
        const Affine im = m.then(img.localTransform());
        SDL_Texture* t = textureFor(img.texture());
        const Bounds b = img.localBounds();
        const Bounds box = transformBox(im, b);
        // A margin for the renderers' rounding and filtering at the edge.
        const int x0 = static_cast<int>(std::floor(box.xMin)) - 2, y0 = static_cast<int>(std::floor(box.yMin)) - 2;
        // An edge at 20.2 becomes 21 + 2 = 23. The box may reach outside the output, since add()
        // cuts it to size.
        const int x1 = static_cast<int>(std::ceil(box.xMax)) + 2, y1 = static_cast<int>(std::ceil(box.yMax)) + 2;
        // Without blending, the scratch target receives the texture's own values, alpha included,
        // and the blending happens once, when the layers are drawn. The flush inside is needed
        // because quad() may only queue: the quad must be drawn while the scratch target and this
        // blend mode are set.
        const bool added = t && layer.add(seen[i], x0, y0, x1, y1, [&] {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
            quad(t, 0, 0, 1, 1, b, im, img.tint, alpha);
            flush();
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        });
        if (!added) {
            // Layers missing a picture must not be reused, so the entry goes and a later frame
            // starts afresh. The reference layer is dead from here on.
            layers_.erase(&g);
            return false;
        }
    }
    batches_ += layer.draw();
    return true;
}

// Goes depth first in child order, so later children cover earlier ones. Alpha multiplies on the
// way down: a child at 0.5 in a group at 0.5 is drawn at 0.25.
void Renderer::drawNode(const DisplayObject& obj, const Affine& parent, float alpha, FontCache& fonts) {
    if (!obj.isVisible) return;
    alpha *= obj.alpha;
    // Nothing below a fully transparent object can show, so the whole subtree is skipped.
    if (alpha <= 0.0f) return;
    // Takes the object's own coordinates straight to output pixels.
    const Affine m = parent.then(obj.localTransform());

    switch (obj.kind()) {
        case DisplayObject::Kind::Group: {
            const auto& g = static_cast<const Group&>(obj);
            // A group that has a mask, or lies inside one, never becomes a layer. When drawLayer()
            // refuses, control falls through to the ordinary loop over the children.
            if (g.drawAsLayer && !g.mask() && clips_.empty() && drawLayer(g, m, alpha)) break;
            bool clipped = false;
            if (g.mask()) {
                const Bounds box = transformBox(m, *g.mask());
                ClipBox c{box.xMin, box.yMin, box.xMax, box.yMax, true};
                // The enclosing clip already contains all those outside it, so cutting with the
                // top one is enough: 250..400 inside 100..300 leaves 250..300.
                if (!clips_.empty()) {
                    const ClipBox& o = clips_.back();
                    c.x0 = std::max(c.x0, o.x0);
                    c.y0 = std::max(c.y0, o.y0);
                    c.x1 = std::min(c.x1, o.x1);
                    c.y1 = std::min(c.y1, o.y1);
                }
                // Leaves before anything is pushed, so the clip stack stays balanced.
                if (c.x1 <= c.x0 || c.y1 <= c.y0) return;  // nothing of it can show
                // Quads queued so far were meant for the old clip.
                flush();
                clips_.push_back(c);
                applyClip();
                clipped = true;
            }
            for (const auto& child : g.children()) drawNode(*child, m, alpha, fonts);
            if (clipped) {
                // The children's quads must be drawn before their clip is taken away.
                flush();
                clips_.pop_back();
                applyClip();
            }
            break;
        }
        case DisplayObject::Kind::Image: {
            const auto& img = static_cast<const Image&>(obj);
            if (SDL_Texture* t = textureFor(img.texture()))
                quad(t, 0, 0, 1, 1, img.localBounds(), m, img.tint, alpha, img.texture()->isOpaque());
            break;
        }
        case DisplayObject::Kind::Sprite: {
            const auto& s = static_cast<const Sprite&>(obj);
            const auto& sheet = s.sheet();
            // An empty frame list has to stop here, because the clamp below needs an upper bound
            // of at least 1.
            if (!sheet || sheet->frames().empty() || !sheet->texture()) break;
            SDL_Texture* t = textureFor(sheet->texture(), sheet.get());
            if (!t) break;
            // Frames count from 1 and are held in range: with 8 frames, 0 shows the first and 99
            // the last.
            const int i = std::clamp(s.sheetFrame(), 1, static_cast<int>(sheet->frames().size())) - 1;
            const SheetFrame& f = sheet->frames()[static_cast<size_t>(i)];
            // Frame records are in pixels of the sheet as described; the loaded picture may
            // differ, and only the part of it that the frames use was uploaded.
            const float tw = static_cast<float>(sheet->texture()->width());
            const float th = static_cast<float>(sheet->texture()->height());
            const float kx = sheet->sheetWidth() > 0 ? tw / static_cast<float>(sheet->sheetWidth()) : 1;
            const float ky = sheet->sheetHeight() > 0 ? th / static_cast<float>(sheet->sheetHeight()) : 1;
            int uw = 0, uh = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &uw, &uh);
            // The uploaded size in the sheet's described pixels. If a sheet described as 1024 wide
            // was loaded at 512, kx is 0.5; an uploaded part 200 wide then stands for 400, and a
            // frame at x = 100 starts at u = 0.25.
            const float sw = static_cast<float>(uw) / kx, sh = static_cast<float>(uh) / ky;
            // The origin is the centre of the untrimmed source frame, so trimmed frames do not
            // jump about: with sourceWidth 100 and sourceX 10, the left edge is -50 + 10 = -40.
            const float left = -static_cast<float>(f.sourceWidth) / 2 + static_cast<float>(f.sourceX);
            const float top = -static_cast<float>(f.sourceHeight) / 2 + static_cast<float>(f.sourceY);
            const Bounds box{left, top, left + static_cast<float>(f.width), top + static_cast<float>(f.height)};
            quad(t, static_cast<float>(f.x) / sw, static_cast<float>(f.y) / sh,
                 static_cast<float>(f.x + f.width) / sw, static_cast<float>(f.y + f.height) / sh, box, m, Color{},
                 alpha);
            break;
        }
        case DisplayObject::Kind::Rect: {
            const auto& r = static_cast<const Rect&>(obj);
            const Bounds b = r.localBounds();
            if (r.fill.a > 0) quad(nullptr, 0, 0, 0, 0, b, m, r.fill, alpha);
            if (r.strokeWidth > 0 && r.stroke.a > 0) {
                // The stroke lies half inside and half outside the edge. The top and bottom bars
                // include the corners and the side bars fit between them, so a translucent stroke
                // is not blended twice there. For width 4 on a height of 100, the sides run from 2
                // to 98.
                const float h = r.strokeWidth / 2;
                quad(nullptr, 0, 0, 0, 0, {b.xMin - h, b.yMin - h, b.xMax + h, b.yMin + h}, m, r.stroke, alpha);
                quad(nullptr, 0, 0, 0, 0, {b.xMin - h, b.yMax - h, b.xMax + h, b.yMax + h}, m, r.stroke, alpha);
                quad(nullptr, 0, 0, 0, 0, {b.xMin - h, b.yMin + h, b.xMin + h, b.yMax - h}, m, r.stroke, alpha);
                quad(nullptr, 0, 0, 0, 0, {b.xMax - h, b.yMin + h, b.xMax + h, b.yMax - h}, m, r.stroke, alpha);
            }
            break;
        }
        case DisplayObject::Kind::Text: {
            const auto& t = static_cast<const Text&>(obj);
            if (t.text().empty()) break;
            // Rendered at the text's size times the picture's scale, so it is sharp in the window.
            const int pixelSize =
                std::max(1, static_cast<int>(std::lround(t.size() * static_cast<float>(picture_.h) / kScreenH)));
            // Size 16 in a picture 720 high is rendered at 16 * 720 / 320 = 36 pixels, while the
            // quad keeps its logical bounds.
            if (SDL_Texture* tex = textTexture(t, pixelSize, fonts)) {
                const Color c = t.color();
                // The letters already have their colour in the texture, so the tint is white and
                // only alpha is passed on.
                quad(tex, 0, 0, 1, 1, t.localBounds(), m, Color{1, 1, 1, c.a}, alpha);
            }
            break;
        }
        case DisplayObject::Kind::Line: {
            const auto& l = static_cast<const Line&>(obj);
            // Joins each point to the one before; fewer than two points draw nothing.
            for (size_t i = 1; i < l.points.size(); ++i)
                segment(l.points[i - 1], l.points[i], l.lineWidth, m, l.color, alpha);
            break;
        }
    }
}

// Draws a quad as a single SDL copy. False means the transform is skewed and the caller must use
// triangles; a collapsed quad counts as done.
bool Renderer::copy(SDL_Texture* tex, float u0, float v0, float u1, float v1, const Bounds& box, const Affine& m,
                    const Color& c, float alpha, bool opaque) {
    // The transform as rotation, scale and a left-right mirror, which is what SDL's copy can do
    // (a skew it cannot). The angle comes from the vertical axis, so that a mirrored sprite is
    // a flipped copy rather than a half turn.
    const float sy = std::sqrt(m.c * m.c + m.d * m.d);
    if (sy <= 0) return true;  // collapsed: nothing to draw
    // The turn is read from where the vertical axis goes. A mirror with a = -2, d = 2 gives cs = 1
    // and sx = -2, hence no turn and a flip; a quarter turn with b = 1, c = -1 gives sn = 1, hence
    // 90 degrees.
    const float cs = m.d / sy, sn = -m.c / sy;
    const float sx = cs * m.a + sn * m.b;
    // After undoing the turn, the horizontal axis should have no vertical part. The tolerance is a
    // thousandth of its length, with a tiny floor for when sx is 0.
    if (std::fabs(-sn * m.a + cs * m.b) > 1e-3f * (std::fabs(sx) + 1e-6f)) return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                       static_cast<int>(std::lround(v0 * static_cast<float>(th))),
                       static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw))),
                       static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th)))};
    const Point centre = m.apply((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    const float w = box.width() * std::fabs(sx), h = box.height() * sy;
    // The box before turning, placed around its transformed centre, because SDL_RenderCopyExF
    // turns about the middle of dst when given no other point.
    const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    const double angle = std::atan2(static_cast<double>(sn), static_cast<double>(cs)) * 180.0 / 3.14159265358979323846;
    // Colour and alpha stay set on the texture, which other objects may share, so both are set
    // again for each copy.
    SDL_SetTextureColorMod(tex, toByte(c.r), toByte(c.g), toByte(c.b));
    const Uint8 a = toByte(c.a * alpha);
    SDL_SetTextureAlphaMod(tex, a);
    // A full-screen backdrop blended pixel by pixel costs as much as all the rest of a frame.
    if (opaque) SDL_SetTextureBlendMode(tex, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_RendererFlip flip = sx < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    if (std::fabs(angle) < 1e-4 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(r_, tex, &src, &dst);
    else
        SDL_RenderCopyExF(r_, tex, &src, &dst, angle, nullptr, flip);
    ++batches_;
    return true;
}

void Renderer::quad(SDL_Texture* tex, float u0, float v0, float u1, float v1, const Bounds& box, const Affine& m,
                    const Color& c, float alpha, bool opaque) {
    // The software renderer rasterises triangles slowly, but copies (turned or not) quickly.
    if (software_ && tex) {
        // A copy is issued at once, so what is queued must go first to stay beneath it.
        flush();
        if (copy(tex, u0, v0, u1, v1, box, m, c, alpha, opaque)) return;
        // An earlier solid copy may have left blending off, and the triangles below need it.
        if (opaque) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    // A batch has one texture, so a change of texture ends it; null stands for plain colour.
    if (tex != batchTex_) {
        flush();
        batchTex_ = tex;
    }
    // Clockwise from the top left; addQuad() takes the corners in this order.
    const Point p[4] = {m.apply(box.xMin, box.yMin), m.apply(box.xMax, box.yMin), m.apply(box.xMax, box.yMax),
                        m.apply(box.xMin, box.yMax)};
    batch_.addQuad(p, u0, v0, u1, v1, packColor(c, alpha));
}

void Renderer::segment(const Point& a, const Point& b, float width, const Affine& m, const Color& c, float alpha) {
    // The segment as a thin quad along its direction, in local coordinates.
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Two equal points have no direction, and the division below would be by zero.
    if (len <= 0) return;
    // Half the width, at right angles to the segment: from (0, 0) to (10, 0) with width 4 this is
    // (0, 2), so the quad spans y from -2 to 2.
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    if (batchTex_ != nullptr) {
        flush();
        batchTex_ = nullptr;
    }
    const Point p[4] = {m.apply(a.x + nx, a.y + ny), m.apply(b.x + nx, b.y + ny), m.apply(b.x - nx, b.y - ny),
                        m.apply(a.x - nx, a.y - ny)};
    batch_.addQuad(p, 0, 0, 0, 0, packColor(c, alpha));
}

// Sends the queued quads to SDL with the texture they were queued for. Every change of state that
// would affect them has to come after this call.
void Renderer::flush() {
    if (batch_.drawAndClear(r_, batchTex_)) ++batches_;
}

// Makes SDL's clip match the top of clips_. Callers flush first and then change the stack.
void Renderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    const ClipBox& c = clips_.back();
    // Rounded outwards, so that partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21.
    const int x0 = static_cast<int>(std::floor(c.x0)), y0 = static_cast<int>(std::floor(c.y0));
    const int x1 = static_cast<int>(std::ceil(c.x1)), y1 = static_cast<int>(std::ceil(c.y1));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(r_, &r);
}

int Renderer::scaleMode() const {
    // Filtering is free on the graphics card; in software it halves the speed of every scaled
    // copy, and at picture scale 2 the pictures are drawn one to one anyway.
    return software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// Gives the uploaded texture for a picture, uploading it at first use. Null means there is nothing
// to draw, and callers have to check for it.
SDL_Texture* Renderer::textureFor(const std::shared_ptr<Texture>& tex, const SpriteSheet* sheet) {
    if (!tex) return nullptr;
    auto it = textures_.find(tex->serial());
    if (it != textures_.end()) return it->second.tex;
    SDL_Surface* s = tex->surface();
    if (!s) {
        logLine("cannot upload " + tex->path() + ": its pixels went to another renderer");
        // The failure is cached too, so it is logged once and not in every frame.
        textures_.emplace(tex->serial(), CachedTexture{tex, nullptr});
        return nullptr;
    }
    // A sheet is made to a fixed size, often far larger than its frames need: only the part
    // they use is uploaded, with a column and a row of its margin so that filtering at the
    // edge still reads the sheet's own transparent pixels. (A sheet's picture is shown only
    // through its sheet, so no image needs the rest.)
    SDL_Surface* part = nullptr;
    if (sheet && sheet->sheetWidth() > 0 && sheet->sheetHeight() > 0 && !sheet->frames().empty()) {
        int right = 0, bottom = 0;
        for (const SheetFrame& f : sheet->frames()) {
            right = std::max(right, f.x + f.width);
            bottom = std::max(bottom, f.y + f.height);
        }
        // With frames ending at 399 in a sheet described as 1024 wide but loaded at 512, this is
        // ceil(400 * 512 / 1024) = 200. The minimum keeps the part within the surface.
        const int w = std::min(s->w, static_cast<int>(std::ceil(static_cast<double>(right + 1) * s->w / sheet->sheetWidth())));
        const int h = std::min(s->h, static_cast<int>(std::ceil(static_cast<double>(bottom + 1) * s->h / sheet->sheetHeight())));
        // The part borrows the surface's pixels and keeps its full pitch, so nothing is copied.
        // The pixels must therefore outlive it, and freeing the part leaves them alone.
        if (w > 0 && h > 0 && (w < s->w || h < s->h))
            part = SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, w, h, 32, s->pitch, s->format->format);
        if (part) {
            SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_BLEND);
            s = part;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
    if (part) SDL_FreeSurface(part);
    if (!t) {
        logLine("cannot upload " + tex->path() + ": " + SDL_GetError());
        // Unlike the missing surface above, this is not cached, so the upload is tried again at
        // the next draw.
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, static_cast<SDL_ScaleMode>(scaleMode()));
    textures_.emplace(tex->serial(), CachedTexture{tex, t});
    // Only after a successful upload, since the texture is made from these pixels.
    if (ownsPictures_) tex->releasePixels();
    return t;
}

// Gives the rendered text, made anew when its revision or pixel size has changed. The key is an
// address that a later Text may be given again, so the weak owner is checked as well.
SDL_Texture* Renderer::textTexture(const Text& text, int pixelSize, FontCache& fonts) {
    auto it = texts_.find(&text);
    if (it != texts_.end()) {
        CachedText& c = it->second;
        if (!c.owner.expired() && c.revision == text.revision() && c.pixelSize == pixelSize) {
            c.lastDraw = drawCount_;
            return c.tex;
        }
        SDL_DestroyTexture(c.tex);
        texts_.erase(it);
    }
    const Color col = text.color();
    // Only red, green and blue go into the rendering; alpha is applied when the texture is drawn.
    SDL_Surface* s = fonts.render(text.font(), pixelSize, text.text(), toByte(col.r), toByte(col.g), toByte(col.b));
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, static_cast<SDL_ScaleMode>(scaleMode()));
    // The current draw count marks the entry as just used, which evictStale() measures its age
    // from.
    texts_.emplace(&text, CachedText{text.weak_from_this(), text.revision(), pixelSize, t, drawCount_});
    return t;
}

// Must run after the frame's last flush, as it destroys textures.
void Renderer::evictStale() {
    // Pictures go as soon as nothing shows them: a headless run draws only for screenshots.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    // Erasing an entry destroys its RenderLayer, and with it that group's textures.
    std::erase_if(layers_, [](const auto& kv) { return kv.second.owner.expired(); });
    // Texts are swept only on every 120th draw, and go when their owner is gone or they have not
    // been drawn for more than 240 draws. One last drawn at 100 survives the sweep at 240 and goes
    // at 360.
    if (drawCount_ % 120 != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.owner.expired() || drawCount_ - it->second.lastDraw > 240) {
            SDL_DestroyTexture(it->second.tex);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
