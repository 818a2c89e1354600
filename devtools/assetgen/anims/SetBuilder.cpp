/*
 * Turns one set definition into a sheet picture and a text file of frame and index lines. The set
 * is first flattened into a list whose order fixes the frame numbers, then each picture is drawn
 * into its own box, trimmed to its visible pixels and packed. If the packing fails, the unpinned
 * pictures are drawn again a little smaller. The list, the rendered frames and the packed
 * rectangles share one index, with repeated frames after the end of the list, so none of them may
 * be reordered alone. Pins override the trimming, the sheet position and the shrinking.
 */
#include "SetBuilder.h"

#include "Packer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace animgen {
namespace {

constexpr int kGap = 2;  // transparent pixels between frames, against filtering bleed

// Owns its cairo surface and destroys it once; a copy would destroy it a second time, hence the
// deleted copies. Frames that show the same picture share one through a shared_ptr.
struct Surface {
    cairo_surface_t* s = nullptr;
    explicit Surface(int w, int h) : s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
    ~Surface() { cairo_surface_destroy(s); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

// Its place in the list plus one is its frame number. The pointer leads into the SetDef's own
// sequences, so that set must outlive the list.
struct Entry {
    std::string key;
    const SeqDef* seq = nullptr;
    int picture = 0;  // which picture of the sequence (drawing order)
};

// The defaults describe one pixel at (0, 0), which is what a picture with nothing visible is
// recorded as.
struct Rendered {
    std::shared_ptr<Surface> box;  // the whole untrimmed box
    int boxW = 1, boxH = 1;
    int x = 0, y = 0, w = 1, h = 1;  // trimmed rectangle inside the box
};

// Maps box pixels to box pixels, x to sx * x + tx, after the art has been scaled and centred.
struct Affine {
    double sx = 1, sy = 1, tx = 0, ty = 0;  // pixel-space pre-transform
};

// Finds the inclusive edges of all pixels that are not fully transparent; alpha is the top byte of
// an ARGB32 word. A blank picture leaves x1 at -1, which the caller tests before it uses the other
// values.
void bounds(cairo_surface_t* s, int& x0, int& y0, int& x1, int& y1)
{
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(d + y * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
}

Rendered render(const Entry& e, int scale, Size box, const Affine& fit, double shrink,
                const Pin* pin)
{
    Rendered r;
    if (!e.seq->draw) {  // the empty frame: one clear pixel in a one-point box
        r.boxW = r.boxH = scale;
        r.box = std::make_shared<Surface>(r.boxW, r.boxH);
        return r;
    }
    // A sequence's own box replaces the set's, and it already comes in pixels for this scale.
    if (e.seq->boxOf) box = e.seq->boxOf(e.picture, scale);
    r.boxW = box.w;
    r.boxH = box.h;
    r.box = std::make_shared<Surface>(box.w, box.h);
    cairo_t* cr = cairo_create(r.box->s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    // The clip is set before any transform, so the pin's rectangle is taken in plain box pixels.
    if (pin) {
        cairo_rectangle(cr, pin->x, pin->y, pin->w, pin->h);
        cairo_clip(cr);
    }
    // Cairo applies the last transform to the points first: scale the logical units, move the
    // origin to the box's centre, then apply the fit. In a 140 pixel box at scale 2, with no fit
    // or shrink, the point (-14, 6) lands on pixel (42, 82).
    cairo_translate(cr, fit.tx, fit.ty);
    cairo_scale(cr, fit.sx, fit.sy);
    cairo_translate(cr, box.w / 2.0, box.h / 2.0);
    cairo_scale(cr, scale * shrink, scale * shrink);
    Frame f;
    f.i = e.picture;
    f.n = e.seq->count;
    f.t = f.n > 1 ? double(f.i) / (f.n - 1) : 0.0;
    f.loopT = double(f.i) / f.n;
    f.k = scale;
    f.boxW = box.w / double(scale);
    f.boxH = box.h / double(scale);
    e.seq->draw(cr, f);
    cairo_destroy(cr);

    // A pinned frame reports the pin's rectangle whatever was drawn, so its record never depends
    // on the art's real outline.
    if (pin) {
        r.x = pin->x, r.y = pin->y, r.w = pin->w, r.h = pin->h;
        return r;
    }
    int x0, y0, x1, y1;
    bounds(r.box->s, x0, y0, x1, y1);
    if (x1 < 0) return r;  // nothing visible: keep a single clear pixel
    r.x = x0, r.y = y0, r.w = x1 - x0 + 1, r.h = y1 - y0 + 1;
    return r;
}

// Keys are sorted inside each sequence only; the sequences keep the set's order. The picture
// number travels with the key, so files {b.png, a.png} give a.png first, still drawn as picture 1.
// A files list shorter than count makes at() throw.
std::vector<Entry> entries(const SetDef& set)
{
    std::vector<Entry> out;
    for (const SeqDef& s : set.seqs) {
        const std::size_t first = out.size();
        for (int i = 0; i < s.count; ++i) {
            std::string file;
            if (!s.files.empty()) {
                file = s.files.at(i);
            } else {
                char num[16];
                std::snprintf(num, sizeof num, "%04d", i + 1);
                file = s.stem + num + ".png";
            }
            out.push_back({s.folder + "/" + file, &s, i});
        }
        std::stable_sort(out.begin() + std::ptrdiff_t(first), out.end(),
                         [](const Entry& a, const Entry& b) { return a.key < b.key; });
    }
    return out;
}

// The placement that makes the set's first pinned picture fill its pinned rectangle.
Affine fitFor(const SetDef& set, const std::vector<Entry>& list, int scale)
{
    const Size box = scale == 1 ? set.box1 : set.box2;
    for (const Pin& p : scale == 1 ? set.pins1 : set.pins2) {
        // A pin can number a repeated frame, which lies beyond this list, or an empty one; neither
        // has art here to measure.
        if (p.w <= 1 || p.frame < 1 || p.frame > int(list.size())) continue;
        const Entry& e = list[std::size_t(p.frame - 1)];
        if (!e.seq->draw) continue;
        Rendered natural = render(e, scale, box, Affine{}, 1.0, nullptr);
        if (natural.w <= 1) continue;
        // If the art naturally starts at x 10 and is 40 wide, and the pin wants x 5 and width 60,
        // then sx is 1.5 and tx is 5 - 15 = -10, which takes the left edge to 1.5 * 10 - 10 = 5.
        Affine fit;
        fit.sx = double(p.w) / natural.w;
        fit.sy = double(p.h) / natural.h;
        fit.tx = p.x - natural.x * fit.sx;
        fit.ty = p.y - natural.y * fit.sy;
        return fit;
    }
    return {};
}

}  // namespace

std::string buildSet(const SetDef& set, int scale, const std::string& outDir)
{
    const Size sheet = scale == 1 ? set.sheet1 : set.sheet2;
    // A set without this resolution counts as success and writes nothing.
    if (sheet.w == 0) return {};
    const Size box = scale == 1 ? set.box1 : set.box2;
    const std::vector<Pin>& pins = scale == 1 ? set.pins1 : set.pins2;
    const std::vector<Entry> list = entries(set);
    auto pinOf = [&](int frame) -> const Pin* {
        for (const Pin& p : pins)
            if (p.frame == frame) return &p;
        return nullptr;
    };

    // A pinned picture decides the placement of the art for the whole set, so that the
    // pinned record holds its values and the other frames stay consistent with it.
    // When only the other resolution has pinned rows, its placement is carried over (same
    // scale, offsets in this resolution's pixels), so both variants show the same art.
    Affine fit = fitFor(set, list, scale);
    if (pins.empty() && scale == 2 && !set.pins1.empty() && set.box2.w == 2 * set.box1.w) {
        fit = fitFor(set, list, 1);
        fit.tx *= 2;
        fit.ty *= 2;
    }
    if (std::getenv("ANIMGEN_FIT") && (fit.sx != 1 || fit.sy != 1))
        std::fprintf(stderr, "%s x%d fit %.3f %.3f\n", set.name.c_str(), scale, fit.sx, fit.sy);

    std::vector<Rendered> frames;
    std::vector<PackRect> rects;
    double shrink = 1.0;
    // Pinned frames stay at full size while the others lose 6% per round. The eleventh failure
    // gives up, with the art at about 0.54 of its size. Frames are rendered afresh each round
    // because their trimmed sizes change.
    for (int attempt = 0;; ++attempt) {
        frames.clear();
        rects.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Pin* pin = pinOf(int(i) + 1);
            frames.push_back(render(list[i], scale, box, fit, pin ? 1.0 : shrink, pin));
            if (pin && !list[i].seq->draw) {  // a pinned empty frame: only its sheet spot
                frames.back().x = pin->x, frames.back().y = pin->y;
                frames.back().w = pin->w, frames.back().h = pin->h;
            }
        }
        for (const std::string& k : set.repeatKeys) {
            auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.key == k; });
            if (it == list.end()) return set.name + ": repeated key " + k + " names no picture";
            // The copy shares the pixels but gets its own rectangle, and so its own place on the
            // sheet and its own frame number.
            frames.push_back(frames[std::size_t(it - list.begin())]);
        }
        for (std::size_t i = 0; i < frames.size(); ++i) {
            PackRect pr{frames[i].w, frames[i].h, false, 0, 0};
            if (const Pin* p = pinOf(int(i) + 1)) pr.pinned = true, pr.x = p->sheetX, pr.y = p->sheetY;
            rects.push_back(pr);
        }
        if (pack(rects, sheet.w, sheet.h, kGap)) break;
        if (attempt == 10) return set.name + ": frames do not fit the sheet";
        shrink *= 0.94;
    }
    // The game uploads only the part of a sheet its frames use, from the top left corner:
    // the frames go into the smallest such corner they fit in (for each width, the least
    // height), so the uploaded part holds little besides them.
    int pinW = 1, pinH = 1;
    for (const PackRect& r : rects)
        if (r.pinned) pinW = std::max(pinW, r.x + r.w), pinH = std::max(pinH, r.y + r.h);
    // Packs a copy, so that probing a size leaves the real rectangles alone.
    auto fits = [&](int w, int h) {
        std::vector<PackRect> trial = rects;
        return pack(trial, w, h, kGap);
    };
    int bestW = sheet.w, bestH = sheet.h;
    // Widths go down in steps of 1/32 of the sheet, 16 pixels for a sheet 512 wide, and stop at
    // the first that fails at full height. The halving search relies on a taller corner fitting
    // whenever a shorter one does. Neither side goes below the pinned rectangles' far edges.
    for (int w = sheet.w; w >= pinW; w -= std::max(1, sheet.w / 32)) {
        if (!fits(w, sheet.h)) break;
        int low = pinH, high = sheet.h;
        while (low < high) {
            const int mid = (low + high) / 2;
            if (fits(w, mid))
                high = mid;
            else
                low = mid + 1;
        }
        // The strict comparison keeps the wider corner when two areas are equal.
        if (std::int64_t(w) * high < std::int64_t(bestW) * bestH) bestW = w, bestH = high;
    }
    // The trials threw their positions away, so the chosen corner is packed once more into the
    // real rectangles.
    if (!pack(rects, bestW, bestH, kGap)) return set.name + ": frames do not fit their corner";
    if (shrink < 1.0)
        std::fprintf(stderr, "animgen: %s x%d drawn at %.2f of its size to fit its sheet\n",
                     set.name.c_str(), scale, shrink);

    Surface sheetPic(sheet.w, sheet.h);
    cairo_t* cr = cairo_create(sheetPic.s);
    // SOURCE copies colour and alpha as they are. It also writes the clear area around a box, so
    // without the clip below each paint would wipe the frames already placed.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Rendered& f = frames[i];
        cairo_save(cr);
        cairo_rectangle(cr, rects[i].x, rects[i].y, f.w, f.h);
        cairo_clip(cr);
        // The whole box is shifted so that its trimmed corner meets the packed spot: a corner at
        // (12, 9) going to (100, 40) puts the box's origin at (88, 31).
        cairo_set_source_surface(cr, f.box->s, rects[i].x - f.x, rects[i].y - f.y);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);

    const std::string base = outDir + "/" + set.name + (scale == 2 ? "-x2" : "");
    if (cairo_surface_write_to_png(sheetPic.s, (base + ".png").c_str()) != CAIRO_STATUS_SUCCESS)
        return base + ".png: cannot be written";

    std::ostringstream txt;
    txt << "# Sprite set " << set.name << (scale == 2 ? " (double resolution)" : " (normal resolution)")
        << ", made by devtools/assetgen/anims.\n"
        << "# frame: offset in the box (x y), trimmed size, position on the sheet, box size.\n"
        << "reverse true\n"
        << "sheet " << sheet.w << " " << sheet.h << "\n";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Rendered& f = frames[i];
        txt << "frame " << f.x << " " << f.y << " " << f.w << " " << f.h << " " << rects[i].x << " "
            << rects[i].y << " " << f.boxW << " " << f.boxH << "\n";
    }
    // Index numbers count from 1 in the order of the frame lines above; repeats continue after the
    // list, as they do in frames.
    for (std::size_t i = 0; i < list.size(); ++i) txt << "index " << list[i].key << " " << (i + 1) << "\n";
    for (std::size_t j = 0; j < set.repeatKeys.size(); ++j)
        txt << "index " << set.repeatKeys[j] << " " << (list.size() + j + 1) << "\n";
    std::ofstream out(base + ".txt", std::ios::binary);
    out << txt.str();
    if (!out) return base + ".txt: cannot be written";
    return {};
}

}  // namespace animgen
