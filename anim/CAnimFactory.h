#pragma once
// The animation factory `g_af`: turns a sprite set's name into a ready sprite with one named
// sequence per folder of the set's frame index, timed from the table in cfgAnimation.h.
//
// A set's data unit is the text file "data/anims/<set>.txt" (at picture scale 2
// "<set>-x2.txt") beside its sheet picture "<set>.png" ("<set>-x2.png"):
//     reverse true|false           (missing: true; frame position pairs in the packer's order)
//     sheet <width> <height>
//     frame <x> <y> <w> <h> <sourceX> <sourceY> <sourceW> <sourceH>    (numbered from 1)
//     index <Folder/file.png> <frame>                                  (a later key wins)
// Blank lines and lines starting with '#' are ignored.
#include <map>
#include <optional>
#include <set>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Sprite.h"

// One sprite set at one resolution, as read from its file; loaded once and kept.
struct SpriteSetData {
    bool reverse = true;
    int sheetContentWidth = 0;
    int sheetContentHeight = 0;
    std::vector<eng::SheetFrame> frames;                  // frame n is frames[n - 1]
    std::vector<std::pair<std::string, int>> frameIndex;  // key -> frame, in first-seen order
};

class CAnimFactory {
public:
    static constexpr double defaultTime = 1000;  // ms of one pass without a timing entry
    static constexpr int defaultLoop = 0;        // endless
    static constexpr double timeFactor = 1.5;    // every pass is played this much slower

    CAnimFactory() = default;
    CAnimFactory(const CAnimFactory&) = delete;
    CAnimFactory& operator=(const CAnimFactory&) = delete;

    void init() {}
    // A new sprite (on the stage, owned by the caller) for the set `name`, given without
    // "-x2"; at picture scale 2 the "-x2" unit is used and the sprite is scaled by 0.5.
    // Nothing, with a logged reason, when the set cannot be built.
    eng::SpritePtr getSprite(const std::string& name);
    // Decodes the set `name` now (its unit and its sheet picture, at the picture scale's
    // resolution), so that the first object of the set does not wait for it mid-play; the
    // picture stays as long as the caller's texture hold (or anything showing it) lasts, so
    // callers preload under a hold (the level's, the menu characters').
    // `picturePath` is the scale-1 picture the callers name; the set's name decides.
    void loadSpriteSet(const std::string& name, const std::string& picturePath);
    // The sheets are the texture cache's and the callers' holds'; nothing to release here.
    void dispose() {}

    // The data unit of `unitName` ("aoBanana", "aoBanana-x2"), loaded on the first request and
    // converted to the sheet's order; nullptr when missing or malformed. Kept for the run.
    const SpriteSetData* unit(const std::string& unitName);

    // One record per folder of the index: start = its smallest frame, count = its entries;
    // timings of `setName` (any "-x2" removed), times multiplied by timeFactor.
    static std::vector<eng::SpriteSequence> buildSequences(const std::string& setName,
                                                           const SpriteSetData& data);
    // Reads a unit from its text; nullopt with `error` set when it is malformed.
    static std::optional<SpriteSetData> parse(const std::string& text, std::string& error);

    // Has the game's start-up make `g_af` at its step for the factory (and drop it at
    // shut-down). The program calls this once before it boots the game.
    static void InstallAtStartup();

    // How often a unit file was read (the benchmark checks a build reads nothing).
    int unitReads() const { return unitReads_; }

private:
    // One sheet per set while any sprite of it lives: its frames are not copied per sprite.
    std::shared_ptr<eng::SpriteSheet> sheetFor(const std::string& unitName, const SpriteSetData& data);
    std::map<std::string, std::unique_ptr<SpriteSetData>, std::less<>> units_;  // null: missing
    std::map<std::string, std::weak_ptr<eng::SpriteSheet>, std::less<>> sheets_;
    std::set<std::string, std::less<>> missingPictures_;  // reported once each
    int unitReads_ = 0;
};

// Made at start-up and kept for the run.
extern std::unique_ptr<CAnimFactory> g_af;
