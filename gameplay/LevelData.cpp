/*
 * Keeps the level rows of the last successful load and builds script tables from them on request.
 * A load reads into a local list first, so a bad file leaves the earlier rows and music speeds as
 * they were.
 */
#include "gameplay/LevelData.h"

#include <vector>

#include "frame/SoundData.h"
#include "gameplay/levels/LevelFile.h"

namespace {

// A function-local static is built at first use, so it exists whoever asks first.
std::vector<levels::LevelRow>& loaded() {
    static std::vector<levels::LevelRow> rows;
    return rows;
}

}  // namespace

bool LoadLevels(const std::string& folder, std::string& error) {
    std::vector<levels::LevelRow> rows;
    try {
        rows = levels::ReadLevelFolder(folder);
    } catch (const levels::LevelFileError& e) {
        error = e.what();
        return false;
    }
    std::vector<double> speeds;
    for (const levels::LevelRow& l : rows) speeds.push_back(l.musicSpeed);
    SetLevelMusic(speeds);
    loaded() = std::move(rows);
    return true;
}

bool LevelsLoaded() { return !loaded().empty(); }

int LevelCount() { return int(loaded().size()); }

Value getLevelData() {
    // The table names sound entries; tools and tests may ask before start-up made them.
    if (!SoundData.isTable()) MakeSoundData();
    const levels::SharedTables shared = levels::SharedTables::make();
    Value list = Value::table();
    int number = 0;
    for (const levels::LevelRow& level : loaded()) {
        // Counted up before use, so the first row gets key 1 and sound entry "Level1".
        ++number;
        list.set(number, level.entry(shared, SoundData["Level" + std::to_string(number)]));
    }
    return list;
}
