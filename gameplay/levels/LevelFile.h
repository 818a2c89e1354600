#pragma once
// Reads level files (TOML; the format is data/levels/README.md) into typed rows. A file
// that does not say a level exactly stops the reading with one line naming the file, the
// line and the key: a key the form does not know, a required key left out, a value of the
// wrong type or out of its choices, or a file that is not TOML at all.
#include <stdexcept>
#include <string>
#include <vector>

#include "gameplay/levels/LevelRow.h"

namespace levels {

class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One level file.
LevelRow ReadLevelFile(const std::string& path);
// Every "*.toml" of a folder in file-name order, which is the playing order; a folder
// without one is an error too.
std::vector<LevelRow> ReadLevelFolder(const std::string& folder);

}  // namespace levels
