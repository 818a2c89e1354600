/*
 * Turns a sprite set's name into a playable sprite in three steps: unit() reads and checks the
 * text file once and keeps the outcome, sheetFor() shares one sheet while something still holds
 * it, and buildSequences() works out the timed sequences afresh for the new sprite. getSprite()
 * runs the three in that order; loadSpriteSet() stops after the sheet. Both read g_scale at the
 * time of the call, so the plain and the "-x2" unit of a set are cached under separate names.
 */
#include "anim/CAnimFactory.h"

#include <cctype>
#include <sstream>
#include <unordered_map>

#include "anim/cfgAnimation.h"
#include "engine/Engine.h"
#include "engine/TextureCache.h"
#include "frame/Globals.h"
#include "frame/Log.h"
#include "frame/Startup.h"

// Null until the MakeAnimFactory hook has run and again after the Shutdown hook, so its users must
// run between the two.
std::unique_ptr<CAnimFactory> g_af;

void CAnimFactory::InstallAtStartup() {
    SetStartupHook(StartupHook::MakeAnimFactory, "g_af", [] {
        g_af = std::make_unique<CAnimFactory>();
        g_af->init();
    });
    SetStartupHook(StartupHook::Shutdown, "g_af", [] { g_af.reset(); });
}

namespace {

constexpr const char* kSuffix2x = "-x2";

void warn(const std::string& what) { print(Value("CAnimFactory: " + what), PrintTypes::warning, PrintFilters::sprite); }

std::string withoutSuffix(const std::string& name) {
    const std::string s = kSuffix2x;
    // The length test comes first because the subtraction would wrap for a name shorter than the
    // suffix. "aoBat-x2" gives "aoBat"; "aoBat" comes back unchanged.
    if (name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0)
        return name.substr(0, name.size() - s.size());
    return name;
}

// The folder part of an index key: its first run of letters and digits.
std::string folderOf(const std::string& key) {
    // "Turn/0001.png" gives "Turn", and "Turn_2/a.png" gives "Turn" too, as the underscore ends
    // the run. The cast is needed because isalnum is undefined for negative char values.
    size_t b = 0;
    while (b < key.size() && !std::isalnum(static_cast<unsigned char>(key[b]))) ++b;
    size_t e = b;
    while (e < key.size() && std::isalnum(static_cast<unsigned char>(key[e]))) ++e;
    return key.substr(b, e - b);
}

}  // namespace

std::optional<SpriteSetData> CAnimFactory::parse(const std::string& text, std::string& error) {
    SpriteSetData d;
    bool haveSheet = false;
    // Place of a key in d.frameIndex. A repeated key overwrites its number there and keeps its
    // first position: A 1, B 2, A 3 ends as A 3, B 2. buildSequences() takes its sequence order
    // from this.
    std::unordered_map<std::string, size_t> keyPos;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word) || word[0] == '#') continue;
        std::string extra;
        if (word == "reverse") {
            std::string v;
            if (!(ls >> v) || (v != "true" && v != "false")) return fail("reverse needs true or false");
            d.reverse = v == "true";
        } else if (word == "sheet") {
            if (!(ls >> d.sheetContentWidth >> d.sheetContentHeight) || d.sheetContentWidth <= 0 ||
                d.sheetContentHeight <= 0)
                return fail("sheet needs a positive width and height");
            haveSheet = true;
        } else if (word == "frame") {
            eng::SheetFrame f;
            if (!(ls >> f.x >> f.y >> f.width >> f.height >> f.sourceX >> f.sourceY >> f.sourceWidth >>
                  f.sourceHeight))
                return fail("frame needs eight whole numbers");
            // Positions are left to unit(): `reverse` decides which pair lies on the sheet, and
            // that record may come after the frames.
            if (f.width <= 0 || f.height <= 0 || f.sourceWidth <= 0 || f.sourceHeight <= 0)
                return fail("frame sizes must be positive");
            d.frames.push_back(f);
        } else if (word == "index") {
            std::string key;
            int n = 0;
            if (!(ls >> key >> n)) return fail("index needs a key and a frame number");
            if (auto it = keyPos.find(key); it != keyPos.end()) {
                d.frameIndex[it->second].second = n;  // a later entry of the same key holds
            } else {
                keyPos.emplace(key, d.frameIndex.size());
                d.frameIndex.emplace_back(key, n);
            }
        } else {
            return fail("unknown record '" + word + "'");
        }
        // Reads one word past the record's fields: "sheet 64 64 # note" passes, "sheet 64 64 5"
        // fails. A fraction in a last number is caught here as well, since 2.5 is read as 2 and
        // leaves ".5".
        if (ls >> extra && extra[0] != '#') return fail("unexpected '" + extra + "'");
    }
    if (!haveSheet) {
        error = "has no sheet record";
        return std::nullopt;
    }
    // Waits for the end of the text because an index record may precede the frame it names. With 3
    // frames, 1 to 3 pass while 0 and 4 fail.
    for (const auto& [key, n] : d.frameIndex) {
        if (n < 1 || size_t(n) > d.frames.size()) {
            error = "index " + key + " names frame " + std::to_string(n) + " of " + std::to_string(d.frames.size());
            return std::nullopt;
        }
    }
    return d;
}

const SpriteSetData* CAnimFactory::unit(const std::string& unitName) {
    if (auto it = units_.find(unitName); it != units_.end()) return it->second.get();

    // A missing or broken unit is remembered too, so it is reported once, not per request.
    auto& slot = units_[unitName];
    const std::string file = animsPath + unitName + ".txt";
    // Counted before the read, so an attempt on a missing file counts too; a request answered from
    // units_ does not.
    ++unitReads_;
    auto text = eng::engine().files().read(eng::Base::Resource, file);
    if (!text) {
        warn("no sprite set \"" + unitName + "\" (" + file + " is missing)");
        return nullptr;
    }
    std::string error;
    auto data = parse(*text, error);
    if (!data) {
        warn("sprite set \"" + unitName + "\" is unusable: " + file + " " + error);
        return nullptr;
    }
    // Frame position pairs come in the packer's order; swap them into the sheet's once.
    if (data->reverse) {
        // Only the positions trade places, not the sizes: x 5, y 7 with source 100, 200 becomes
        // sheet position 100, 200 with source 5, 7. This must come before the bounds check, which
        // tests x and y against the sheet.
        for (auto& f : data->frames) {
            std::swap(f.x, f.sourceX);
            std::swap(f.y, f.sourceY);
        }
        data->reverse = false;
    }
    for (size_t i = 0; i < data->frames.size(); ++i) {
        const auto& f = data->frames[i];
        // The far edge may touch the sheet's border: on a sheet 100 wide, a frame 40 wide fits at
        // x 60 but not at 61.
        if (f.x < 0 || f.y < 0 || f.x + f.width > data->sheetContentWidth ||
            f.y + f.height > data->sheetContentHeight) {
            warn("sprite set \"" + unitName + "\" is unusable: frame " + std::to_string(i + 1) +
                 " lies outside its " + std::to_string(data->sheetContentWidth) + "x" +
                 std::to_string(data->sheetContentHeight) + " sheet");
            return nullptr;
        }
    }
    // Filled only now, so the early returns above leave the null that marks a failed unit. The
    // pointer handed out stays good while the factory lives, as nothing here erases or replaces a
    // filled slot.
    slot = std::make_unique<SpriteSetData>(std::move(*data));
    return slot.get();
}

std::vector<eng::SpriteSequence> CAnimFactory::buildSequences(const std::string& setName,
                                                              const SpriteSetData& data) {
    const auto* timings = cfgAnimation::animations.entry(withoutSuffix(setName));
    std::vector<eng::SpriteSequence> seqs;
    std::unordered_map<std::string, size_t> byName;
    // Turn/a 4, Turn/b 3, Idle/a 5 give Turn with start 3, count 2 and Idle with start 5, count 1.
    // Start and count are all that is kept, so a folder's frame numbers must form one run without
    // gaps.
    for (const auto& [key, n] : data.frameIndex) {
        std::string folder = folderOf(key);
        if (folder.empty()) continue;
        // seqs.size() is the position the new sequence is about to take, so byName leads later
        // keys of the folder to it.
        auto [it, added] = byName.try_emplace(folder, seqs.size());
        if (added) {
            eng::SpriteSequence s;
            s.name = folder;
            double time = defaultTime;
            int loop = defaultLoop;
            if (timings) {
                if (auto t = timings->find(folder); t != timings->end()) {
                    if (t->second.time) time = *t->second.time;
                    if (t->second.loop) loop = *t->second.loop;
                }
            }
            // An entry of 300 ms plays in 450 ms, and a folder without an entry in 1500 ms.
            s.time = time * timeFactor;
            s.loop = loop;
            s.start = n;
            s.count = 0;
            seqs.push_back(std::move(s));
        }
        auto& s = seqs[it->second];
        if (n < s.start) s.start = n;
        ++s.count;
    }
    return seqs;
}

std::shared_ptr<eng::SpriteSheet> CAnimFactory::sheetFor(const std::string& unitName, const SpriteSetData& data) {
    const std::string picture = animsPath + unitName + ".png";
    // The map holds weak pointers, so an entry whose sheet has died fails to lock and falls
    // through to a fresh load, which overwrites it.
    if (auto it = sheets_.find(unitName); it != sheets_.end())
        if (auto sheet = it->second.lock()) {
            // Asked again, so a texture hold made since keeps the picture too.
            (void)eng::engine().textures().get(picture);
            return sheet;
        }
    auto sheet = eng::display::newImageSheet(picture, data.frames, data.sheetContentWidth, data.sheetContentHeight);
    if (!sheet) {
        // insert() reports true for the first failure only, which limits the warning to one; the
        // load itself is tried again at the next request.
        if (missingPictures_.insert(unitName).second) warn("no sheet picture for sprite set \"" + unitName + "\"");
        return nullptr;
    }
    sheets_[unitName] = sheet;
    return sheet;
}

void CAnimFactory::loadSpriteSet(const std::string& name, const std::string& picturePath) {
    (void)picturePath;
    if (name.empty()) return;
    const std::string unitName = g_scale == 2 ? name + kSuffix2x : name;
    if (const SpriteSetData* data = unit(unitName)) (void)sheetFor(unitName, *data);
}

eng::SpritePtr CAnimFactory::getSprite(const std::string& setName) {
    if (setName.empty()) return nullptr;
    const bool x2 = g_scale == 2;
    const std::string name = x2 ? setName + kSuffix2x : setName;

    const SpriteSetData* data = unit(name);
    if (!data) return nullptr;
    auto sheet = sheetFor(name, *data);
    if (!sheet) return nullptr;
    auto sprite = eng::display::newSprite(nullptr, std::move(sheet), buildSequences(name, *data));
    if (!sprite) return nullptr;
    sprite->name = setName;
    // Art 200 pixels wide shows at 100, like its plain version. CAnimObject later writes xScale
    // and yScale outright, so the two scalings do not multiply.
    if (x2) sprite->scale(0.5f, 0.5f);
    return sprite;
}
