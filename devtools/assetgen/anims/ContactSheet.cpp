// anim_contact_sheet: one picture showing every sprite set's sequences frame by frame, as
// the animation factory will play them, each frame in its untrimmed box.
//
//   anim_contact_sheet <res> <out.png> [set ...]
//
// Without set names every data file of <res>/data/anims/ is shown ("aoFly" and "aoFly-x2"
// are separate sets). Reads the data files itself (format: see AnimGen.cpp).
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One "frame" line of the data file, with the fields in the order load reads them. w and h are the
// size of the trimmed picture, bw and bh that of the box it was trimmed from.
struct FrameRec {
    int x, y, w, h, sx, sy, bw, bh;
};

struct Seq {
    std::string name;
    // start is the lowest frame number, counted from 1; main assumes that the other count - 1
    // frames follow it without a gap.
    int start = 0, count = 0;
};

struct SetData {
    std::string name;
    std::vector<FrameRec> frames;
    std::vector<Seq> seqs;
    // Raw owning pointer with no destructor behind it: moving a SetData just copies it, so main
    // must destroy each sheet once, after the last drawing.
    cairo_surface_t* sheet = nullptr;
};

bool load(const std::filesystem::path& txt, SetData& out)
{
    std::ifstream in(txt);
    if (!in) return false;
    out.name = txt.stem().string();
    std::map<std::string, int> index;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word) || word[0] == '#') continue;
        if (word == "frame") {
            // Zeroed first, so numbers missing from the end of a line read as 0.
            FrameRec f{};
            ls >> f.x >> f.y >> f.w >> f.h >> f.sx >> f.sy >> f.bw >> f.bh;
            out.frames.push_back(f);
        } else if (word == "index") {
            std::string key;
            int n = 0;
            ls >> key >> n;
            index[key] = n;
        }
    }
    std::map<std::string, Seq> seqs;
    for (const auto& [key, n] : index) {
        std::string folder;
        for (char c : key) {
            // Takes the first run of letters and digits as the sequence name: a key such as
            // /Move/3 gives Move. The cast is needed because isalnum is undefined for negative
            // char values.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                if (!folder.empty()) break;
                continue;
            }
            folder += c;
        }
        Seq& s = seqs[folder];
        s.name = folder;
        // The map visits keys in text order, where move10 comes before move2, so the first key
        // seen need not hold the lowest number.
        if (s.count == 0 || n < s.start) s.start = n;
        ++s.count;
    }
    for (auto& [_, s] : seqs) out.seqs.push_back(s);
    std::sort(out.seqs.begin(), out.seqs.end(), [](const Seq& a, const Seq& b) { return a.start < b.start; });
    out.sheet = cairo_image_surface_create_from_png((txt.parent_path() / (out.name + ".png")).c_str());
    // Cairo returns an error surface, not null, when the PNG can't be read, hence the status test.
    return cairo_surface_status(out.sheet) == CAIRO_STATUS_SUCCESS;
}

constexpr int kCell = 84, kPad = 4, kLabel = 120, kPerRow = 20, kHeader = 22;

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: anim_contact_sheet <res> <out.png> [set ...]\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "data" / "anims";
    std::vector<std::filesystem::path> files;
    if (argc > 3) {
        for (int i = 3; i < argc; ++i) files.push_back(dir / (std::string(argv[i]) + ".txt"));
    } else {
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().extension() == ".txt") files.push_back(e.path());
        // Directory order is unspecified; sorting makes the picture repeatable.
        std::sort(files.begin(), files.end());
    }
    std::vector<SetData> sets;
    for (const auto& f : files) {
        SetData s;
        if (!load(f, s)) {
            std::fprintf(stderr, "anim_contact_sheet: cannot read %s\n", f.c_str());
            return 1;
        }
        sets.push_back(std::move(s));
    }

    // This pass must add up what the drawing loop below adds to y, or the last sets are cut off.
    // Rows round up: 23 frames give (23 + 19) / 20 = 2 rows.
    int height = kPad;
    for (const auto& s : sets) {
        height += kHeader;
        for (const auto& q : s.seqs) height += ((q.count + kPerRow - 1) / kPerRow) * (kCell + kPad);
        height += kPad * 2;
    }
    const int width = kLabel + kPerRow * (kCell + kPad) + kPad;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.93, 0.95, 0.9);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);

    int y = kPad;
    for (const auto& s : sets) {
        cairo_set_source_rgb(cr, 0.24, 0.15, 0.14);
        cairo_set_font_size(cr, 15);
        cairo_move_to(cr, kPad, y + 16);
        cairo_show_text(cr, s.name.c_str());
        y += kHeader;
        int maxBox = 1;
        for (const auto& f : s.frames) maxBox = std::max({maxBox, f.bw, f.bh});
        // One scale serves the whole set, so frames keep their relative sizes. Boxes of 140 shrink
        // to 84 / 140 = 0.6, while boxes of 70 stay at 1. Starting maxBox at 1 avoids dividing by
        // zero for a set without frames.
        const double scale = std::min(1.0, double(kCell) / maxBox);
        for (const auto& q : s.seqs) {
            cairo_set_source_rgb(cr, 0.24, 0.15, 0.14);
            cairo_set_font_size(cr, 12);
            char label[96];
            std::snprintf(label, sizeof label, "%s %d+%d", q.name.c_str(), q.start, q.count);
            cairo_move_to(cr, kPad, y + 16);
            cairo_show_text(cr, label);
            for (int i = 0; i < q.count; ++i) {
                const int cx = kLabel + (i % kPerRow) * (kCell + kPad);
                const int cy = y + (i / kPerRow) * (kCell + kPad);
                cairo_set_source_rgb(cr, 0.8, 0.88, 0.95);
                cairo_rectangle(cr, cx, cy, kCell, kCell);
                cairo_fill(cr);
                const int n = q.start + i;
                // The cell is already painted, so a number with no frame record shows as an empty
                // cell.
                if (n < 1 || n > int(s.frames.size())) continue;
                const FrameRec& f = s.frames[n - 1];
                cairo_save(cr);
                cairo_translate(cr, cx + (kCell - f.bw * scale) / 2, cy + (kCell - f.bh * scale) / 2);
                cairo_scale(cr, scale, scale);
                cairo_set_source_rgba(cr, 0.3, 0.3, 0.3, 0.25);
                // Dividing by the scale keeps this line one pixel wide on the finished sheet.
                cairo_set_line_width(cr, 1 / scale);
                cairo_rectangle(cr, 0, 0, f.bw, f.bh);
                cairo_stroke(cr);
                // Stored in the packer's order: (x, y) the offset in the box, (sx, sy) the sheet spot.
                cairo_rectangle(cr, f.x, f.y, f.w, f.h);
                cairo_clip(cr);
                // Shifts the sheet so that its pixel (sx, sy) lands on (x, y): with x = 5 and sx =
                // 200 its left edge goes to -195. The clip hides the neighbouring frames.
                cairo_set_source_surface(cr, s.sheet, f.x - f.sx, f.y - f.sy);
                cairo_paint(cr);
                cairo_restore(cr);
            }
            y += ((q.count + kPerRow - 1) / kPerRow) * (kCell + kPad);
        }
        y += kPad * 2;
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(out, argv[2]) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(out);
    for (auto& s : sets) cairo_surface_destroy(s.sheet);
    if (!ok) std::fprintf(stderr, "anim_contact_sheet: cannot write %s\n", argv[2]);
    return ok ? 0 : 1;
}
