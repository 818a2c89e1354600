#pragma once
// The frame's globals: made at start-up and kept for the run.
#include <string>

#include "engine/Display.h"
#include "frame/Value.h"

// Display layers, bottom to top. The six game layers live in sg_def.
extern eng::GroupPtr sg_root;
extern eng::GroupPtr sg_def;
extern eng::GroupPtr sg_popup;
extern eng::GroupPtr sg_debug;
extern eng::GroupPtr sg_background;
extern eng::GroupPtr sg_shadows;
extern eng::GroupPtr sg_enemy;
extern eng::GroupPtr sg_bullet;
extern eng::GroupPtr sg_cracks;
extern eng::GroupPtr sg_gui;
extern eng::GroupPtr sg_debugMenu;
extern eng::GroupPtr sg_debugIndicators;

extern const std::string dataPath;     // "data/"
extern const std::string spritesPath;  // "data/sprites/"
extern const std::string animsPath;    // "data/anims/"
extern std::string version;            // build variant, "standart"
extern std::string serverLink;         // score server base address (a build setting)
extern std::string flurryKey;          // analytics key (a build setting)

extern Value MainSettings;             // the user's settings ("MainSettings.cfg")
extern Value levelsDetailed;           // per-level results of the current difficulty
extern int g_scale;                    // picture scale, 1 or 2
extern std::string g_font;             // "rolina", or the platform's default font
extern std::string curDialogOnTop;
extern double g_avFps;
extern bool GameIsPaused;

// The results file of the current difficulty: "levelsDetailedEasy.cfg" or "levelsDetailed.cfg".
std::string CurrentResultsFileName();
