/*
 * Finds a data set's frame table, makes and caches its sheet, and builds sprites whose sequences
 * follow the frame names. provide() has to register a table before the set can be used.
 * initSprite() then joins two results for the same name: the sheet from getSpriteSheet() and the
 * runs from parseSpriteSheetData(), whose positions serve as the sequences' start frames. Both
 * resolve the name by the host's resolution setting, so they read the same table.
 */
#include "toolkit/tools/SpriteSheetLoader.h"

#include "engine/Engine.h"
#include "frame/Log.h"
#include "toolkit/tools/Game.h"

namespace tools {

namespace {

std::map<std::string, SpriteSheetLoader::SheetDataSource>& provided() {
    static std::map<std::string, SpriteSheetLoader::SheetDataSource> sources;
    return sources;
}

// Only an explicit "not low resolution" counts. Without a host, or with the setting unknown, the
// plain names and a scale of 1 apply.
bool fullResolution() {
    Game* host = Game::inst();
    auto low = host ? host->lowRes() : std::nullopt;
    return low.has_value() && !*low;
}

}  // namespace

std::string SpriteSheetLoader::resolvedName(const std::string& name) { return fullResolution() ? name + "-x2" : name; }

std::optional<SpriteSheetLoader::SheetData> SpriteSheetLoader::dataOf(const std::string& resolved) {
    auto it = provided().find(resolved);
    if (it == provided().end() || !it->second) return std::nullopt;
    return it->second();
}

std::string SpriteSheetLoader::stemOf(const std::string& frameName) {
    std::string n = frameName;
    // The search resumes where the mark was erased, so repeated marks go too.
    // "fly_idle-x2_001.png" becomes "fly_idle_001.png", then "fly_idle_001", and the cut at the
    // last separator leaves "fly_idle".
    for (size_t at = n.find("-x2"); at != std::string::npos; at = n.find("-x2", at)) n.erase(at, 3);
    static const std::string png = ".png";
    if (n.size() >= png.size() && n.compare(n.size() - png.size(), png.size(), png) == 0) n.resize(n.size() - png.size());
    const size_t cut = n.find_last_of("_-");
    // A name without a separator has no stem; it stands for itself.
    return cut == std::string::npos ? n : n.substr(0, cut);
}

std::shared_ptr<eng::SpriteSheet> SpriteSheetLoader::getSpriteSheet(const std::string& name, const std::string& folder) {
    const std::string resolved = resolvedName(name);
    clean = false;
    // The key is the resolved name, so the "-x2" sheet and the plain one are cached apart.
    if (auto it = sheets.find(resolved); it != sheets.end()) return it->second;
    auto data = dataOf(resolved);
    if (!data) {
        print("SpriteSheetLoader: no frame table for \"" + resolved + "\"", PrintTypes::warning);
        return nullptr;
    }
    std::vector<eng::SheetFrame> frames;
    frames.reserve(data->frames.size());
    for (const auto& f : data->frames) frames.push_back(f.rect);
    auto sheet = eng::display::newImageSheet(folder + resolved + ".png", std::move(frames), data->sheetW, data->sheetH);
    if (!sheet) return nullptr;
    // Only a sheet that was made is cached; after a failure the next call tries again and can
    // succeed once the table has been provided.
    sheets[resolved] = sheet;
    return sheet;
}

std::vector<SpriteSheetLoader::Run> SpriteSheetLoader::parseSpriteSheetData(const std::string& name,
                                                                             const std::string& /*folder*/) {
    std::vector<Run> runs;
    auto data = dataOf(resolvedName(name));
    if (!data) return runs;
    std::optional<std::string> previous;
    int position = 0;
    for (const auto& f : data->frames) {
        ++position;
        std::string stem = stemOf(f.name);
        // Only the previous stem is compared, because a run must be an unbroken stretch of frames.
        // Stems a, a, b, a give a from 1 with 2 frames, b from 3 with 1, and a from 4 with 1.
        if (!previous || *previous != stem) runs.push_back({stem, position, 0});
        ++runs.back().frame_count;
        previous = std::move(stem);
    }
    return runs;
}

eng::SpritePtr SpriteSheetLoader::initSprite(const std::string& name, const std::vector<SequenceDesc>& sequences,
                                             std::optional<float> xScale, std::optional<float> yScale,
                                             eng::Group* parent) {
    Game* host = Game::inst();
    // The host's loader is preferred so that sprites made through different loaders share one
    // cache.
    SpriteSheetLoader* loader = host && host->spriteSheetLoader() ? host->spriteSheetLoader() : this;
    auto sheet = loader->getSpriteSheet(name);
    const auto runs = parseSpriteSheetData(name);
    if (!sheet || runs.empty()) {
        print("SpriteSheetLoader: no sprite for \"" + name + "\" without its sheet", PrintTypes::warning);
        return nullptr;
    }
    std::vector<eng::SpriteSequence> made;
    for (const auto& run : runs) {
        bool matched = false;
        // The search does not stop at a match, so one run can yield several sequences, for example
        // one under its own name and another renamed through orygin_name.
        for (const auto& d : sequences) {
            if (d.orygin_name && *d.orygin_name == run.name) {
                made.push_back({d.name, run.start_frame, run.frame_count, d.duration, d.loop});
                matched = true;
            }
            if (d.name == run.name) {
                made.push_back({run.name, run.start_frame, run.frame_count, d.duration, d.loop});
                matched = true;
            }
        }
        // A run nobody asked for still gets a sequence under its own name, with a duration of 1000
        // and a loop value of 1.
        if (!matched) made.push_back({run.name, run.start_frame, run.frame_count, 1000, 1});
    }
    auto sprite = eng::display::newSprite(parent, sheet, std::move(made));
    if (!sprite) return nullptr;
    // Halving offsets the doubled "-x2" pictures. Each axis falls back on its own, so giving only
    // xScale leaves yScale at this default.
    const float fallback = fullResolution() ? 0.5f : 1.0f;
    sprite->xScale = xScale.value_or(fallback);
    sprite->yScale = yScale.value_or(fallback);
    return sprite;
}

void SpriteSheetLoader::cleansSpriteSheets() {
    // Sheets are freed with their last sprite; the cache lets go of them here.
    sheets.clear();
    clean = true;
}

void SpriteSheetLoader::provide(const std::string& dataSetName, SheetDataSource source) {
    provided()[dataSetName] = std::move(source);
}

void SpriteSheetLoader::clearProvided() { provided().clear(); }

}  // namespace tools
