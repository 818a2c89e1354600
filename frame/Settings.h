#pragma once
// The user's settings ("MainSettings.cfg"), the build variant's globals and the per-level
// results file of the current difficulty.
#include <string>

#include "frame/Value.h"

inline constexpr const char* kMainSettingsFile = "MainSettings.cfg";
inline constexpr const char* kLevelsDetailedFile = "levelsDetailed.cfg";
inline constexpr const char* kLevelsDetailedEasyFile = "levelsDetailedEasy.cfg";

// A new table with the eleven defaults of a fresh settings file.
Value DefaultMainSettings();

// Start-up: reads the settings (writing the defaults when the file is missing or holds no
// table), counts this run and saves, then fills LowResAsk and FrameLimit in memory.
void LoadMainSettingsAtStartup();

// Sets serverLink and flurryKey from `version` and the device model; an unknown variant
// leaves both empty.
void SelectBuildVariant(const std::string& variant, const std::string& deviceModel);

// Reads levelsDetailed from the results file of the current difficulty; when the file is
// missing (or holds no table) an empty table is used and saved. Screens call it again after
// the difficulty changes.
void LoadLevelsDetailed();

// Empties levelsDetailed and both results files.
void ResetAllLevels();
