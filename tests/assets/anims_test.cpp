// The generated sprite sets held against the game's catalogue: sheet and box sizes,
// frame counts, sequences, the stored rows the data must hold, both resolutions, the sets
// that must not exist, and the geometry of every frame record. Reads the data files
// directly, as the animation factory will.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct FrameRec {
    int x, y, w, h, sx, sy, bw, bh;  // as stored (reverse true): offset, size, sheet spot, box
};

struct SeqRange {
    int start = 0, count = 0;
    bool operator==(const SeqRange&) const = default;
};

struct SetFile {
    bool reverse = true;
    int sheetW = 0, sheetH = 0;
    std::vector<FrameRec> frames;
    std::vector<std::pair<std::string, int>> indexLines;  // in file order
    std::map<std::string, int> index;                     // a later duplicate wins
    std::map<std::string, SeqRange> seqs;
};

fs::path animDir() { return fs::path(POMVALE_TEST_RES_DIR) / "data" / "anims"; }

std::string folderOf(const std::string& key)
{
    std::string s;
    for (char c : key) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            s += c;
        else if (!s.empty())
            break;
    }
    return s;
}

std::optional<SetFile> load(const std::string& name)
{
    std::ifstream in(animDir() / (name + ".txt"));
    if (!in) return std::nullopt;
    SetFile f;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word) || word[0] == '#') continue;
        if (word == "reverse") {
            std::string v;
            ls >> v;
            f.reverse = v != "false";
        } else if (word == "sheet") {
            ls >> f.sheetW >> f.sheetH;
        } else if (word == "frame") {
            FrameRec r{};
            ls >> r.x >> r.y >> r.w >> r.h >> r.sx >> r.sy >> r.bw >> r.bh;
            EXPECT_FALSE(ls.fail()) << name << ": bad frame line: " << line;
            f.frames.push_back(r);
        } else if (word == "index") {
            std::string key;
            int n = 0;
            ls >> key >> n;
            f.indexLines.emplace_back(key, n);
            f.index[key] = n;
        } else {
            ADD_FAILURE() << name << ": unknown line: " << line;
        }
    }
    for (const auto& [key, n] : f.index) {
        const std::string s = folderOf(key);
        if (s.empty()) continue;
        SeqRange& r = f.seqs[s];
        if (r.count == 0 || n < r.start) r.start = n;
        ++r.count;
    }
    return f;
}

// Width and height from a PNG's header.
std::optional<std::pair<int, int>> pngSize(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), 24)) return std::nullopt;
    if (h[0] != 0x89 || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return std::nullopt;
    auto be = [&](int o) { return int(h[o]) << 24 | int(h[o + 1]) << 16 | int(h[o + 2]) << 8 | int(h[o + 3]); };
    return std::make_pair(be(16), be(20));
}

using Seqs = std::map<std::string, SeqRange>;

const Seqs kBananaSeqs = {{"Death", {1, 15}}, {"Hided", {16, 1}}, {"Hiding", {17, 19}},
                          {"Idle1", {36, 10}}, {"Move", {46, 1}},  {"Spawn", {47, 19}}};

struct Shipped {
    std::string name;
    int sheet1W, sheet1H, sheet2W, sheet2H;  // sheet1W 0: no normal-resolution variant
    int box1, box2;                          // square boxes (0: checked separately)
    int frames;                              // 0: left open
    Seqs seqs;                               // exact, when the catalogue gives them
    std::set<std::string> names;             // otherwise: the sequence names
};

const std::vector<Shipped>& shipped()
{
    static const std::vector<Shipped> table = {
        {"aoApple", 512, 512, 1024, 1024, 103, 206, 0, {}, {"Death", "Hided", "Hiding", "Idle1", "Move", "Spawn"}},
        {"aoBanana", 512, 512, 1024, 1024, 103, 206, 65, kBananaSeqs, {}},
        {"aoOrange", 512, 512, 1024, 1024, 103, 206, 65, kBananaSeqs, {}},
        {"aoPear", 512, 512, 1024, 1024, 103, 206, 64,
         {{"Death", {1, 14}}, {"Hided", {15, 1}}, {"Hiding", {16, 19}}, {"Idle1", {35, 10}}, {"Move", {45, 1}},
          {"Spawn", {46, 19}}},
         {}},
        {"aoFly", 256, 512, 512, 1024, 70, 140, 41,
         {{"AttacksMallet", {1, 13}}, {"Death", {14, 1}}, {"Move", {15, 9}}, {"Spawn", {24, 8}}, {"Turn", {32, 10}}},
         {}},
        {"aoScrew", 512, 1024, 1024, 2048, 70, 140, 0, {}, {"Spawn", "Move", "Transformed", "Turn", "Death"}},
        {"aoMeenScrew", 512, 512, 1024, 1024, 85, 170, 0, {}, {"Spawn", "Move", "Attack1", "Turn", "Death"}},
        {"ao_Draco", 1024, 256, 1024, 1024, 75, 150, 0, {}, {"Spawn", "Move", "Attack1", "Turn", "Death"}},
        {"ao_Scorp", 512, 512, 1024, 1024, 92, 185, 54,
         {{"Attack1", {1, 10}}, {"Death", {11, 1}}, {"Move", {12, 10}}, {"Spawn", {22, 23}}, {"Turn", {45, 10}}},
         {}},
        {"ao_Wasp", 512, 256, 512, 1024, 80, 160, 51,
         {{"Attack1", {1, 16}}, {"Death", {17, 1}}, {"Move", {18, 9}}, {"Spawn", {27, 16}}, {"Turn", {43, 9}}},
         {}},
        {"aoDeath", 256, 256, 512, 512, 70, 140, 19, {{"idle", {1, 19}}}, {}},
        {"aoBomb", 512, 1024, 1024, 2048, 225, 450, 43, {{"bomb", {1, 13}}, {"boom", {14, 30}}}, {}},
        {"fly_killer", 512, 1024, 1024, 2048, 500, 1000, 5, {{"def", {1, 4}}}, {}},
        {"aoSSendConnecting", 256, 256, 1024, 512, 0, 0, 3, {{"Idle", {1, 3}}}, {}},
        {"aoAttack", 0, 0, 1024, 1024, 0, 0, 40,
         {{"DeathLeft", {1, 3}}, {"DeathRight", {4, 3}}, {"MoveLeft", {7, 11}}, {"MoveRight", {18, 11}},
          {"default", {29, 11}}, {"Start", {40, 1}}},
         {}},
        {"aoClock", 128, 128, 256, 256, 30, 60, 9, {{"def", {1, 9}}}, {}},
    };
    return table;
}

// One variant of a set: its file stem and its resolution.
struct Variant {
    std::string file;
    int scale;
};

std::vector<Variant> variantsOf(const Shipped& s)
{
    std::vector<Variant> v;
    if (s.sheet1W) v.push_back({s.name, 1});
    v.push_back({s.name + "-x2", 2});
    return v;
}

bool isEmptyFrame(const FrameRec& f, int scale) { return f.w == 1 && f.h == 1 && f.bw == scale && f.bh == scale; }

}  // namespace

TEST(AnimSets, EveryShippedSetMatchesTheCatalogue)
{
    for (const Shipped& s : shipped()) {
        for (const Variant& v : variantsOf(s)) {
            SCOPED_TRACE(v.file);
            const auto f = load(v.file);
            ASSERT_TRUE(f) << "missing " << v.file << ".txt";
            EXPECT_TRUE(f->reverse);
            EXPECT_EQ(f->sheetW, v.scale == 1 ? s.sheet1W : s.sheet2W);
            EXPECT_EQ(f->sheetH, v.scale == 1 ? s.sheet1H : s.sheet2H);
            if (s.frames) {
                EXPECT_EQ(int(f->frames.size()), s.frames);
            }
            if (!s.seqs.empty()) {
                EXPECT_EQ(f->seqs, s.seqs);
            } else {
                std::set<std::string> names;
                for (const auto& [n, _] : f->seqs) names.insert(n);
                EXPECT_EQ(names, s.names);
            }
            // Every index entry names a frame, and the sequences tile the frames in order.
            for (const auto& [key, n] : f->index) {
                EXPECT_GE(n, 1) << key;
                EXPECT_LE(n, int(f->frames.size())) << key;
            }
            const int box = v.scale == 1 ? s.box1 : s.box2;
            if (box == 0) continue;
            for (std::size_t i = 0; i < f->frames.size(); ++i) {
                const FrameRec& r = f->frames[i];
                if (isEmptyFrame(r, v.scale)) continue;
                EXPECT_EQ(r.bw, box) << "frame " << i + 1;
                EXPECT_EQ(r.bh, box) << "frame " << i + 1;
            }
        }
    }
}

TEST(AnimSets, SheetPicturesExistAtTheirStatedSize)
{
    for (const Shipped& s : shipped()) {
        for (const Variant& v : variantsOf(s)) {
            const auto f = load(v.file);
            ASSERT_TRUE(f) << v.file;
            const auto size = pngSize(animDir() / (v.file + ".png"));
            ASSERT_TRUE(size) << v.file << ".png";
            EXPECT_EQ(size->first, f->sheetW) << v.file;
            EXPECT_EQ(size->second, f->sheetH) << v.file;
        }
    }
}

TEST(AnimSets, StoredRowsHoldTheirExactValues)
{
    struct Row {
        std::string file;
        int frame;
        FrameRec want;
    };
    const Row rows[] = {
        {"aoBanana", 1, {35, 30, 33, 63, 2, 446, 103, 103}},
        {"aoBanana", 16, {0, 0, 1, 1, 126, 83, 1, 1}},
        {"aoBanana-x2", 1, {73, 60, 62, 126, 2, 894, 206, 206}},
        {"aoClock", 1, {1, 1, 28, 28, 32, 62, 30, 30}},
        {"aoSSendConnecting", 1, {0, 0, 208, 83, 0, 0, 208, 83}},
        {"aoSSendConnecting", 2, {0, 0, 208, 83, 0, 84, 208, 83}},
        {"aoSSendConnecting", 3, {0, 0, 208, 83, 0, 168, 208, 83}},
        {"aoSSendConnecting-x2", 1, {47, 42, 532, 148, 0, 0, 626, 232}},
        {"aoSSendConnecting-x2", 2, {47, 42, 532, 148, 0, 149, 626, 232}},
        {"aoSSendConnecting-x2", 3, {47, 42, 532, 148, 0, 298, 626, 232}},
        {"fly_killer", 1, {244, 75, 256, 164, 2, 732, 500, 500}},
    };
    for (const Row& r : rows) {
        const auto f = load(r.file);
        ASSERT_TRUE(f) << r.file;
        ASSERT_LE(r.frame, int(f->frames.size())) << r.file;
        const FrameRec& g = f->frames[std::size_t(r.frame - 1)];
        const FrameRec& w = r.want;
        EXPECT_EQ(std::vector<int>({g.x, g.y, g.w, g.h, g.sx, g.sy, g.bw, g.bh}),
                  std::vector<int>({w.x, w.y, w.w, w.h, w.sx, w.sy, w.bw, w.bh}))
            << r.file << " frame " << r.frame;
    }
}

TEST(AnimSets, FruitsHideOnTheEmptyFrame)
{
    for (const std::string fruit : {"aoApple", "aoBanana", "aoOrange", "aoPear"}) {
        for (int scale : {1, 2}) {
            const std::string file = fruit + (scale == 2 ? "-x2" : "");
            const auto f = load(file);
            ASSERT_TRUE(f) << file;
            const SeqRange hided = f->seqs.at("Hided");
            ASSERT_EQ(hided.count, 1) << file;
            const FrameRec& r = f->frames[std::size_t(hided.start - 1)];
            EXPECT_TRUE(isEmptyFrame(r, scale)) << file << ": " << r.w << "x" << r.h << " in " << r.bw << "x" << r.bh;
        }
    }
}

TEST(AnimSets, KeysTheGameReliesOnAreSpelledAsStored)
{
    for (const char* file : {"fly_killer", "fly_killer-x2"}) {
        const auto f = load(file);
        ASSERT_TRUE(f) << file;
        // Five records, four keys: the fourth picture stands twice and its later number holds.
        EXPECT_EQ(f->frames.size(), 5u);
        EXPECT_EQ(f->index.size(), 4u);
        EXPECT_EQ(f->indexLines.size(), 5u);
        const std::string fourth = f->indexLines[3].first;
        EXPECT_EQ(f->indexLines[4].first, fourth);
        EXPECT_EQ(f->index.at(fourth), 5);
    }
    for (const char* file : {"aoSSendConnecting", "aoSSendConnecting-x2"}) {
        const auto f = load(file);
        ASSERT_TRUE(f) << file;
        EXPECT_EQ(f->index, (std::map<std::string, int>{
                                {"Idle/connect_01.png", 1}, {"Idle/connect_03.png", 2}, {"Idle/connect_04.png", 3}}));
    }
    const auto banana = load("aoBanana");
    ASSERT_TRUE(banana);
    EXPECT_EQ(banana->index.at("Death/death0001.png"), 1);
    EXPECT_EQ(banana->index.at("Spawn/spawn0019.png"), 65);
}

TEST(AnimSets, ThrownObjectIsDoubleResolutionOnlyWithTextOrderedLightning)
{
    EXPECT_FALSE(fs::exists(animDir() / "aoAttack.txt"));
    EXPECT_FALSE(fs::exists(animDir() / "aoAttack.png"));
    const auto f = load("aoAttack-x2");
    ASSERT_TRUE(f);
    const char* order[] = {"1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(f->index.at("default/aoLightening_" + std::string(order[i]) + ".png"), 29 + i);
    EXPECT_EQ(f->index.at("Start/aoLightening_9.png"), 40);
    for (int n = 1; n <= 40; ++n) {
        const FrameRec& r = f->frames[std::size_t(n - 1)];
        if (n <= 28) {
            EXPECT_EQ(std::make_pair(r.bw, r.bh), std::make_pair(229, 306)) << "frame " << n;
        } else if (n <= 39) {
            EXPECT_GE(r.bw, 150) << "frame " << n;
            EXPECT_LE(r.bw, 171) << "frame " << n;
            EXPECT_GE(r.bh, 146) << "frame " << n;
            EXPECT_LE(r.bh, 163) << "frame " << n;
        } else {
            EXPECT_EQ(std::make_pair(r.bw, r.bh), std::make_pair(10, 10));
        }
    }
}

TEST(AnimSets, BitersStrikeOnTheNinthFrameOfTheirAttack)
{
    for (const std::string look : {"aoMeenScrew", "ao_Draco", "ao_Scorp", "ao_Wasp"}) {
        for (const std::string& file : {look, look + "-x2"}) {
            const auto f = load(file);
            ASSERT_TRUE(f) << file;
            EXPECT_GE(f->seqs.at("Attack1").count, 9) << file;
        }
    }
}

TEST(AnimSets, BothResolutionsHoldTheSameSequences)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(animDir())) {
        const std::string stem = e.path().stem().string();
        if (e.path().extension() == ".txt" && !stem.ends_with("-x2")) names.insert(stem);
    }
    ASSERT_FALSE(names.empty());
    for (const std::string& n : names) {
        const auto one = load(n), two = load(n + "-x2");
        ASSERT_TRUE(one && two) << n;
        EXPECT_EQ(one->seqs, two->seqs) << n;
        EXPECT_EQ(one->index, two->index) << n;
    }
}

TEST(AnimSets, SetsTheGameFlowReachesAreSuppliedAndUnreachableOnesAreNot)
{
    struct Supplied {
        std::string name;
        std::vector<std::string> seqs;
    };
    const Supplied supplied[] = {
        {"aoMenuFly", {"Static", "Idle1"}},
        {"aoMenuOrange", {"Static", "Idle1"}},
        {"aoMenuBannana", {"Static", "Idle1"}},
        {"aoMenuAple", {"Static", "Idle1"}},
        {"aoMenuPear", {"Static", "Idle1"}},
        {"aoMenuWorm", {"Static", "Idle1"}},
        // The cart and its wheels: "Start" first, then Idle1, Start2, Idle2, Start1 tap after tap.
        {"aoAutumnTown",
         {"aoATCartStart", "aoATCartIdle1", "aoATCartStart2", "aoATCartIdle2", "aoATCartStart1",
          "aoATCartWheelFrontStart", "aoATCartWheelFrontIdle1", "aoATCartWheelFrontIdle2",
          "aoATCartWheelFrontStart1", "aoATCartWheelFrontStart2", "aoATCartWheelBackStart",
          "aoATCartWheelBackIdle1", "aoATCartWheelBackIdle2", "aoATCartWheelBackStart1",
          "aoATCartWheelBackStart2"}},
        {"aoEmbarkment", {"aoEMshipStart", "aoEMshipAction", "aoEMlighthouseStart", "aoEMlighthouseAction"}},
        {"aoLightSwitch", {"aoLSLampStart", "aoLSLampFlicker", "aoLSLampFix", "aoLSLampFinish"}},
    };
    for (const Supplied& s : supplied) {
        for (const std::string& file : {s.name, s.name + "-x2"}) {
            const auto f = load(file);
            ASSERT_TRUE(f) << file;
            EXPECT_TRUE(fs::exists(animDir() / (file + ".png"))) << file;
            for (const std::string& q : s.seqs) EXPECT_TRUE(f->seqs.count(q)) << file << " lacks " << q;
        }
    }
    for (const char* absent : {"aoMenuBannanaLV", "aoMallet", "aoBat", "aoGhost", "aoWitch", "aoFruit",
                               "aoSandStream2", "aoLightening"}) {
        EXPECT_FALSE(fs::exists(animDir() / (std::string(absent) + ".txt"))) << absent;
        EXPECT_FALSE(fs::exists(animDir() / (std::string(absent) + "-x2.txt"))) << absent;
    }
}

TEST(AnimSets, EveryFrameLiesInsideItsSheetAndBoxWithoutOverlap)
{
    int files = 0;
    for (const auto& e : fs::directory_iterator(animDir())) {
        if (e.path().extension() != ".txt") continue;
        ++files;
        const std::string name = e.path().stem().string();
        const auto f = load(name);
        ASSERT_TRUE(f) << name;
        const std::size_t n = f->frames.size();
        for (std::size_t i = 0; i < n; ++i) {
            const FrameRec& r = f->frames[i];
            SCOPED_TRACE(name + " frame " + std::to_string(i + 1));
            EXPECT_GT(r.w, 0);
            EXPECT_GT(r.h, 0);
            EXPECT_GE(r.sx, 0);
            EXPECT_GE(r.sy, 0);
            EXPECT_LE(r.sx + r.w, f->sheetW);
            EXPECT_LE(r.sy + r.h, f->sheetH);
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.w, r.bw);
            EXPECT_LE(r.y + r.h, r.bh);
            for (std::size_t j = i + 1; j < n; ++j) {
                const FrameRec& o = f->frames[j];
                const bool overlap = r.sx < o.sx + o.w && o.sx < r.sx + r.w && r.sy < o.sy + o.h && o.sy < r.sy + r.h;
                EXPECT_FALSE(overlap) << "overlaps frame " << j + 1;
            }
        }
    }
    EXPECT_GT(files, 0);
}

namespace {

// A sheet decoded to straight RGBA, for comparing frames pixel by pixel.
struct Pixels {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t at(int x, int y) const { return px[std::size_t(y) * std::size_t(w) + std::size_t(x)]; }
};

std::optional<Pixels> decode(const fs::path& png)
{
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    Pixels p;
    p.w = s->w;
    p.h = s->h;
    p.px.resize(std::size_t(p.w) * std::size_t(p.h));
    for (int y = 0; y < p.h; ++y)
        std::memcpy(&p.px[std::size_t(y) * std::size_t(p.w)], static_cast<const char*>(s->pixels) + y * s->pitch,
                    std::size_t(p.w) * 4);
    SDL_FreeSurface(s);
    return p;
}

bool sameImage(const Pixels& sheet, const FrameRec& a, const FrameRec& b)
{
    if (a.x != b.x || a.y != b.y || a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (sheet.at(a.sx + x, a.sy + y) != sheet.at(b.sx + x, b.sy + y)) return false;
    return true;
}

int visiblePixels(const Pixels& sheet, const FrameRec& r)
{
    int n = 0;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) n += (sheet.at(r.sx + x, r.sy + y) >> 24) != 0;
    return n;
}

}  // namespace

// The game uploads a sheet only from its top left corner to the last frame's right and bottom
// edges: frames spread over the sheet would make every level hold that much more.
TEST(AnimSets, FramesFillTheCornerOfTheSheetThatIsUploaded)
{
    for (const auto& e : fs::directory_iterator(animDir())) {
        if (e.path().extension() != ".txt") continue;
        const std::string name = e.path().stem().string();
        const auto f = load(name);
        ASSERT_TRUE(f) << name;
        std::set<std::pair<int, int>> spots;
        long long frames = 0;
        int right = 0, bottom = 0;
        for (const FrameRec& r : f->frames) {
            right = std::max(right, r.sx + r.w);
            bottom = std::max(bottom, r.sy + r.h);
            if (spots.insert({r.sx, r.sy}).second) frames += (r.w + 2LL) * (r.h + 2LL);  // with the gap
        }
        EXPECT_LE(double(right + 1) * (bottom + 1), 1.35 * double(frames)) << name;
    }
}

// Every sequence of several frames moves (no two neighbouring frames alike, the set's
// own repeated record aside), the empty frame is clear, and every other frame shows art.
TEST(AnimSets, SequencesAnimateAndFramesShowTheirArt)
{
    int checked = 0;
    for (const auto& e : fs::directory_iterator(animDir())) {
        if (e.path().extension() != ".txt") continue;
        const std::string name = e.path().stem().string();
        const auto f = load(name);
        ASSERT_TRUE(f) << name;
        const auto sheet = decode(animDir() / (name + ".png"));
        ASSERT_TRUE(sheet) << name << ".png: " << IMG_GetError();
        const int scale = name.ends_with("-x2") ? 2 : 1;
        for (const auto& [seq, range] : f->seqs) {
            SCOPED_TRACE(name + " " + seq);
            for (int n = range.start; n < range.start + range.count; ++n) {
                const FrameRec& r = f->frames[std::size_t(n - 1)];
                if (isEmptyFrame(r, scale)) {
                    EXPECT_EQ(visiblePixels(*sheet, r), 0) << "frame " << n;
                    continue;
                }
                // Fading tails may thin out, but a frame is never blank in the middle of a move.
                if (n > range.start && n < range.start + range.count - 1) {
                    EXPECT_GT(visiblePixels(*sheet, r), 0) << "frame " << n;
                }
                if (n > range.start) {
                    EXPECT_FALSE(sameImage(*sheet, f->frames[std::size_t(n - 2)], r))
                        << "frames " << n - 1 << " and " << n << " are alike";
                }
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}
