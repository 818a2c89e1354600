/*
 * Keeps a per-sample map of how opaque the cracks are over the screen and answers what share of a
 * box, or of the play area, they cover. A call to look() compares the group's children with those
 * already taken in, paints only the new ones into cover_, then rebuilds the summed-area table. The
 * queries read those stored totals, so they reflect the last look() and cost the same however many
 * cracks there are.
 */
#include "devtools/balance/Glass.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/PictureCheck.h"
#include "frame/Startup.h"
#include "gameplay/CWeaponManager.h"

namespace balance {

namespace {

constexpr int kPerPoint = 2;
constexpr int kW = int(eng::kScreenW) * kPerPoint, kH = int(eng::kScreenH) * kPerPoint;
// The top strip reaches down to the clock's dial, centred 18 points down, 31 across.
constexpr float kTopStrip = 34;
constexpr float kWeaponsBottom = CWeaponManager::kGuiY + 3 * CWeaponManager::kButtonSize;

// The centre of a sample, in points.
float at(int i) { return (float(i) + 0.5f) / kPerPoint; }

}  // namespace

bool InPlayArea(float x, float y) {
    if (x < 0 || y < 0 || x >= eng::kScreenW || y >= eng::kScreenH || y < kTopStrip) return false;
    // No right-hand test is needed: x is already known to be less than the screen width.
    if (x >= CWeaponManager::kGuiX && y >= CWeaponManager::kGuiY && y < kWeaponsBottom) return false;
    return !(x >= kAdStripX && x < kAdStripX + kAdStripW && y >= eng::kScreenH - kAdStripH);
}

Glass::Glass() {
    // Counted with the same test at the same sample centres as paint() uses, so playCovered_ /
    // playArea_ stays within 0 to 1 apart from rounding.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) playArea_ += InPlayArea(at(x), at(y));
    clear();
}

void Glass::clear() {
    cover_.assign(size_t(kW) * kH, 0.0f);
    sums_.assign(size_t(kW + 1) * (kH + 1), 0.0);
    known_.clear();
    playCovered_ = 0;
}

// A crack picture's alpha, read from its file once per process: the renderer may have let
// the pixels of the loaded picture go.
const Glass::Alpha& Glass::alphaOf(const std::string& path) {
    static std::map<std::string, Alpha> byPath;
    auto [it, added] = byPath.try_emplace(path);
    // A picture that failed to load stays here as an empty entry: it is not read again, and
    // paint() skips it. References into a std::map survive later insertions, so returning one is
    // fine.
    if (!added) return it->second;
    Alpha& out = it->second;
    std::string why;
    const auto bytes = eng::engine().files().read(eng::Base::Resource, path, eng::kMaxPictureFileBytes);
    SDL_Surface* decoded = bytes ? eng::decodePicture(*bytes, why) : nullptr;
    SDL_Surface* argb = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (decoded) SDL_FreeSurface(decoded);
    if (!argb) return out;
    out.w = argb->w;
    out.h = argb->h;
    out.a.resize(size_t(out.w) * out.h);
    for (int y = 0; y < out.h; ++y) {
        // Rows are stepped by pitch, in bytes, since a surface may pad them beyond width * 4.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < out.w; ++x) out.a[size_t(y) * out.w + x] = float(row[x] >> 24) / 255.0f;
    }
    SDL_FreeSurface(argb);
    return out;
}

// Every sample whose centre falls on the picture takes the alpha of the pixel there.
void Glass::paint(const eng::Image& crack) {
    const Alpha& alpha = alphaOf(crack.path());
    if (alpha.a.empty()) return;
    const eng::DisplayObject::Affine toScreen = crack.screenTransform();
    const eng::DisplayObject::Affine toLocal = toScreen.inverse();
    const eng::Bounds local = crack.localBounds();
    if (local.width() <= 0 || local.height() <= 0) return;
    // The box only narrows the search. A turned picture leaves corners of it empty, which the u, v
    // test below rejects.
    const eng::Bounds box = eng::transformBox(toScreen, local);
    const int x0 = std::max(0, int(std::floor(box.xMin * kPerPoint)));
    const int x1 = std::min(kW, int(std::ceil(box.xMax * kPerPoint)));
    const int y0 = std::max(0, int(std::floor(box.yMin * kPerPoint)));
    const int y1 = std::min(kH, int(std::ceil(box.yMax * kPerPoint)));
    for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
            const eng::Point p = toLocal.apply(at(sx), at(sy));
            const float u = (p.x - local.xMin) / local.width(), v = (p.y - local.yMin) / local.height();
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            const int px = std::min(alpha.w - 1, int(u * alpha.w)), py = std::min(alpha.h - 1, int(v * alpha.h));
            const float a = alpha.a[size_t(py) * alpha.w + px] * std::clamp(crack.alpha, 0.0f, 1.0f);
            if (a <= 0) continue;
            float& c = cover_[size_t(sy) * kW + sx];
            const float before = c;
            // Two cracks of alpha 0.5 give 0.5, then 1 - 0.5 * 0.5 = 0.75; playCovered_ gains 0.5,
            // then only 0.25, so overlaps aren't counted twice.
            c = 1 - (1 - c) * (1 - a);
            if (InPlayArea(at(sx), at(sy))) playCovered_ += c - before;
        }
}

void Glass::sum() {
    for (int y = 0; y < kH; ++y) {
        double row = 0;
        for (int x = 0; x < kW; ++x) {
            row += cover_[size_t(y) * kW + x];
            // Entry (x + 1, y + 1) totals all samples up to and including (x, y). Row 0 and column
            // 0 stay zero, so covered() needs no special case at the screen's edge.
            sums_[size_t(y + 1) * (kW + 1) + x + 1] = sums_[size_t(y) * (kW + 1) + x + 1] + row;
        }
    }
}

void Glass::look(const eng::Group& cracks) {
    const auto& children = cracks.children();
    bool same = children.size() >= known_.size();
    // A freed crack locks to null and so fails to match, even if a new object has its old address.
    for (size_t i = 0; same && i < known_.size(); ++i) same = known_[i].lock() == children[i];
    if (!same) clear();
    if (children.size() == known_.size()) return;
    for (size_t i = known_.size(); i < children.size(); ++i) {
        // Children that aren't pictures are recorded too, keeping known_ in step with the group's
        // indices.
        known_.push_back(children[i]);
        if (children[i]->kind() == eng::DisplayObject::Kind::Image && children[i]->isVisible)
            paint(static_cast<const eng::Image&>(*children[i]));
    }
    sum();
}

double Glass::covered(const eng::Bounds& box) const {
    // Taken from the whole box, before clamping to the screen: a box half off it and fully cracked
    // on it gives about 0.5.
    const double area = double(box.width()) * box.height() * kPerPoint * kPerPoint;
    if (area <= 0) return 0;
    const int x0 = std::clamp(int(std::lround(box.xMin * kPerPoint)), 0, kW);
    const int x1 = std::clamp(int(std::lround(box.xMax * kPerPoint)), 0, kW);
    const int y0 = std::clamp(int(std::lround(box.yMin * kPerPoint)), 0, kH);
    const int y1 = std::clamp(int(std::lround(box.yMax * kPerPoint)), 0, kH);
    if (x1 <= x0 || y1 <= y0) return 0;
    auto s = [&](int x, int y) { return sums_[size_t(y) * (kW + 1) + x]; };
    const double inside = s(x1, y1) - s(x0, y1) - s(x1, y0) + s(x0, y0);
    // Edges are rounded to whole samples while area is not, so the ratio can pass 1 slightly.
    return std::clamp(inside / area, 0.0, 1.0);
}

double Glass::playAreaShare() const { return playArea_ > 0 ? playCovered_ / playArea_ : 0; }

}  // namespace balance
