#pragma once
// The toolkit's sprite-sheet loader (a developer service the game's flow never loads; the
// game's sprites come from its animation factory). It caches sheets per data set, groups a
// data set's frames into runs by their file names (fly_idle_001.png, fly_idle_002.png, ...
// make the run "fly_idle") and builds a sprite with one sequence per run.
//
// A data set for this loader is a frame table supplied under the set's name (the sets that
// offer it register with provide()); the picture is the folder, the name and ".png". When the
// host says low resolution is off, every name takes "-x2" and sprites are halved.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Sprite.h"
#include "frame/Object.h"

namespace tools {

class SpriteSheetLoader : public Object {
public:
    struct Frame {
        std::string name;  // the frame picture's file name: stem, separator, number, ".png"
        eng::SheetFrame rect;
    };
    struct SheetData {
        std::vector<Frame> frames;
        int sheetW = 0, sheetH = 0;
    };
    using SheetDataSource = std::function<SheetData()>;

    // A stem shared by consecutive frames: its first frame (from 1) and its frame count.
    struct Run {
        std::string name;
        int start_frame = 1;
        int frame_count = 0;
        bool operator==(const Run&) const = default;
    };
    // A sequence asked of initSprite: named after a run, or renaming the run orygin_name.
    struct SequenceDesc {
        std::string name;
        std::optional<std::string> orygin_name;
        double duration = 1000;
        int loop = 0;
    };

    const char* className() const override { return "SpriteSheetLoader"; }

    // The cached sheet, made on first ask from folder + name + ".png"; nullptr (logged) when
    // the data set or its picture is missing.
    std::shared_ptr<eng::SpriteSheet> getSpriteSheet(const std::string& name, const std::string& folder = "data/anims/");
    // The runs of a data set's frames, in order; a stem that comes back makes a second run.
    static std::vector<Run> parseSpriteSheetData(const std::string& name, const std::string& folder = {});
    // A sprite with one sequence per run, scaled (by default 0.5 with low resolution off,
    // else 1); nullptr (logged) without a sheet.
    eng::SpritePtr initSprite(const std::string& name, const std::vector<SequenceDesc>& sequences,
                              std::optional<float> xScale = {}, std::optional<float> yScale = {},
                              eng::Group* parent = nullptr);
    void cleansSpriteSheets();

    // The frame table of a data set, supplied by the application (module "data.anims." + name).
    static void provide(const std::string& dataSetName, SheetDataSource source);
    static void clearProvided();

    // The stem of a frame's file name ("-x2" dropped, then cut at the last separator).
    static std::string stemOf(const std::string& frameName);

    std::map<std::string, std::shared_ptr<eng::SpriteSheet>> sheets;
    bool clean = true;

private:
    static std::string resolvedName(const std::string& name);
    static std::optional<SheetData> dataOf(const std::string& resolved);
};

}  // namespace tools
