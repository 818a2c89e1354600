// What a sprite set is made of before it is rendered: its sequences (a folder of the
// packer's frame index each), the frame-drawing functions, box and sheet sizes, and the
// frame records whose values are fixed in advance ("pins").
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace animgen {

// What a drawing function is told about the frame it draws.
struct Frame {
    int i = 0;         // frame within the sequence, from 0
    int n = 1;         // frames in the sequence
    double t = 0;      // i / (n - 1), 0 for a single frame
    double loopT = 0;  // i / n: for cycles whose last frame leads back into the first
    double k = 1;      // resolution factor (pixels per logical unit)
    double boxW = 0;   // the box in logical units
    double boxH = 0;
};

// Draws one frame in logical units, origin at the box's centre, y down.
using DrawFn = std::function<void(cairo_t*, const Frame&)>;

struct Size {
    int w = 0, h = 0;
};

struct SeqDef {
    std::string folder;              // sequence name: letters and digits
    int count = 1;                   // frames
    std::string stem;                // file names stem + 4-digit number + ".png"
    DrawFn draw;                     // empty: the empty (hidden) frame
    std::vector<std::string> files;  // explicit file names instead of the stem (any order)
    // Per-frame box in pixels for one resolution (sets whose box changes within a sequence).
    std::function<Size(int frame, int scale)> boxOf;
};

// A frame record fixed in advance, in the packer's field order: offset in the box,
// trimmed size, position on the sheet.
struct Pin {
    int frame = 1;  // frame number, from 1
    int x = 0, y = 0, w = 0, h = 0, sheetX = 0, sheetY = 0;
};

struct SetDef {
    std::string name{};
    Size sheet1{}, sheet2{};  // sheet sizes; w == 0: no variant at that resolution
    Size box1{}, box2{};      // untrimmed box of every frame, in pixels
    std::vector<SeqDef> seqs{};
    std::vector<Pin> pins1{}, pins2{};
    // Extra frame records repeating an earlier picture, appended after the regular ones,
    // each with an index line naming that picture again (the later entry wins).
    std::vector<std::string> repeatKeys{};
};

// A set whose double-resolution sheet and box are twice the normal ones.
inline SetDef doubledSet(std::string name, Size sheet1, Size box1, std::vector<SeqDef> seqs)
{
    SetDef s;
    s.name = std::move(name);
    s.sheet1 = sheet1;
    s.sheet2 = {sheet1.w * 2, sheet1.h * 2};
    s.box1 = box1;
    s.box2 = {box1.w * 2, box1.h * 2};
    s.seqs = std::move(seqs);
    return s;
}

// A sequence with a box of its own, given at the normal resolution (the objects of one set
// differ in size).
inline SeqDef boxed(SeqDef s, Size box1)
{
    s.boxOf = [box1](int, int scale) { return Size{box1.w * scale, box1.h * scale}; };
    return s;
}

// Every set the game needs, in a stable order (Catalogue.cpp lists the families).
std::vector<SetDef> catalogue();

void addFruitSets(std::vector<SetDef>& out);
void addFlySet(std::vector<SetDef>& out);
void addWormSet(std::vector<SetDef>& out);
void addBiterSets(std::vector<SetDef>& out);
void addEffectSets(std::vector<SetDef>& out);
// Scenery, one file a backdrop (Scenery<Backdrop>.cpp). A scenery object plays its own name
// followed by the sequence it asks for, so a backdrop's set holds the sequences of all its
// objects under those names; scenery is shown as drawn (never mirrored).
void addOrchardScenery(std::vector<SetDef>& out);
void addTownScenery(std::vector<SetDef>& out);
void addEmbankmentScenery(std::vector<SetDef>& out);
void addNightGardenScenery(std::vector<SetDef>& out);
void addFarmyardScenery(std::vector<SetDef>& out);
void addGreenhouseScenery(std::vector<SetDef>& out);
void addMenuSets(std::vector<SetDef>& out);

// Figures shared with the menu characters, drawn as in their game sets (facing left).
// fruit: 0 apple, 1 banana, 2 orange, 3 pear; stands on (0, 41.5); a face when `face`.
void fruitFigure(cairo_t* cr, int fruit, double sx, double sy, double rot, double dy, bool face, double blink);
void flyFigure(cairo_t* cr, double phase, double scale, double dy, double rot);
void wormFigure(cairo_t* cr, double phase, double scale, double dy, double headUp);

}  // namespace animgen
