#pragma once
// A plain per-level value store: "scores.dat" in the documents folder, line N holding the
// value of level N as text. The game's flow keeps its results in the level records instead;
// this store stays for the modules that load it.
#include <string>
#include <vector>

#include "frame/Value.h"

class CHSSaver {
public:
    static constexpr const char* kFileName = "scores.dat";
    // Lines read from the file; a later save drops the rest.
    static constexpr size_t kMaxLines = 100;

    CHSSaver() = delete;

    // The values, entry i for level i + 1; empty when the file is missing.
    static std::vector<std::string> Load();
    // Replaces the file with the values, one a line. False when the file could not be
    // written, or a value would break the one-value-a-line form (nothing is written then).
    static bool Save(const std::vector<std::string>& list);
    // Stores one level's value (levels from 1), padding levels below it that have none with
    // 0. False, and nothing stored, for a level the file cannot hold or a failed save.
    static bool SaveLevel(int level, const Value& value);
    static bool ClearLevelsStat();

    // The class-wide busy flag: true while an operation works on the file.
    static bool lock;
};
